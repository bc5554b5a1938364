#include <QApplication>

#include "ui/app_setup.h"
#include "ui/bench_probe.h"
#include "ui/frm_strangwerk.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  setupApplication(application);
  TFrm_Strangwerk Frm_Strangwerk;
  installBenchProbe(Frm_Strangwerk);
  Frm_Strangwerk.show();
  return QApplication::exec();
}
