// The floors the program's start is measured against: the least a Qt
// window of the same size costs, empty or with one line of text in the
// window's font (the text floor: the font system's start is in it).
//
//   qt_floor empty [WIDTH HEIGHT]    an empty window, 882 x 594 by default
//   qt_floor label [WIDTH HEIGHT]    the same with one label

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "ui/bench_probe.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: qt_floor empty|label [WIDTH HEIGHT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc != 2 && argc != 4) || (std::strcmp(argv[1], "empty") != 0 && std::strcmp(argv[1], "label") != 0))
    return usage();
  int width = 882, height = 594;
  if (argc == 4) {
    width = QByteArray(argv[2]).toInt();
    height = QByteArray(argv[3]).toInt();
    if (width <= 0 || height <= 0 || width > 10000 || height > 10000) return usage();
  }
  const bool withLabel = std::strcmp(argv[1], "label") == 0;

  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(width, height);
  if (withLabel) {
    auto* label = new QLabel("Für die Richtigkeit der Lösungen übernimmt der Autor keine Garantie.", &window);
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    label->setFont(font);
    label->move(8, 8);
  }
  installBenchProbe(window);  // profiles end after the first paint, as the program's do
  window.show();
  return QApplication::exec();
}
