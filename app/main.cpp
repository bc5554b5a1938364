/*
 * Starts the program. Requests that need no window go to the command-line runner before any
 * QApplication exists. Otherwise it builds the window, opens at most one file named on the command
 * line, and runs the event loop.
 */
#include <QApplication>

#include <cstdio>

#include "app/kommandozeile.h"
#include "ui/window/app_setup.h"
#include "ui/window/bench_probe.h"
#include "ui/files/file_handling.h"
#include "ui/window/frm_strangwerk.h"

int main(int argc, char* argv[]) {
  // Help, version and the report need no display.
  if (OhneFenster(argc, argv)) return OhneFensterAusfuehren(argc, argv);

  QApplication application(argc, argv);
  setupApplication(application);
  Kommandozeile Zeile;
  Zeile.Parser.process(application);
  const QStringList Dateien = Zeile.Parser.positionalArguments();
  // Two or more files end the program with status 1 before any window is created.
  if (Dateien.size() > 1) {
    std::fputs("Bitte höchstens eine Datei angeben.\n", stderr);
    return 1;
  }

  TFrm_Strangwerk Frm_Strangwerk;
  installBenchProbe(Frm_Strangwerk);
  Frm_Strangwerk.show();
  if (!Dateien.isEmpty()) Frm_Strangwerk.fileHandling().oeffnenDatei(Dateien.front());
  return QApplication::exec();
}
