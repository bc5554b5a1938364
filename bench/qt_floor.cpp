// The floors the program's start is measured against: the least a Qt
// window of the same size costs, empty or with one line of text in the
// window's font (the text floor: the font system's start is in it).
//
//   qt_floor empty [WIDTH HEIGHT]    an empty window, 882 x 594 by default
//   qt_floor label [WIDTH HEIGHT]    the same with one label
//   qt_floor click WIDTH HEIGHT B1 B2 LIST TABLE
//                                    the click floor: two buttons at B1 and B2
//                                    whose click fills nine lines of a list at
//                                    LIST and sixteen cells of a table at TABLE,
//                                    as much as a small report and output table;
//                                    each place is X,Y,W,H in window coordinates

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "ui/window/bench_probe.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: qt_floor empty|label [WIDTH HEIGHT]\n"
               "       qt_floor click WIDTH HEIGHT X,Y,W,H X,Y,W,H X,Y,W,H X,Y,W,H\n");
  return 2;
}

bool readRect(const char* text, QRect& rect) {
  const QList<QByteArray> parts = QByteArray(text).split(',');
  if (parts.size() != 4) return false;
  int v[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    v[i] = parts[i].toInt(&ok);
    if (!ok || v[i] < 0 || v[i] > 10000) return false;
  }
  rect = QRect(v[0], v[1], v[2], v[3]);
  return true;
}

// A click writes what a calculation of a small task writes: nine report
// lines and sixteen cells, different for each button so each click repaints.
void fill(QListWidget* list, QTableWidget* table, int task) {
  list->clear();
  for (int line = 1; line <= 9; ++line)
    list->addItem(QString("Zeile %1 der Aufgabe %2 = %3,1428571428571").arg(line).arg(task).arg(line * task));
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 4; ++column)
      table->setItem(row, column, new QTableWidgetItem(QString("%1 A").arg(row * column + task)));
}

int clickFloor(int argc, char** argv) {
  QRect b1, b2, listRect, tableRect;
  const int width = QByteArray(argv[2]).toInt(), height = QByteArray(argv[3]).toInt();
  if (width <= 0 || height <= 0 || width > 10000 || height > 10000 || !readRect(argv[4], b1) ||
      !readRect(argv[5], b2) || !readRect(argv[6], listRect) || !readRect(argv[7], tableRect))
    return usage();
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(width, height);
  auto* list = new QListWidget(&window);
  list->setGeometry(listRect);
  auto* table = new QTableWidget(5, 5, &window);
  table->setGeometry(tableRect);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  auto* first = new QPushButton("Aufgabe: 1", &window);
  first->setGeometry(b1);
  auto* second = new QPushButton("Aufgabe: 2", &window);
  second->setGeometry(b2);
  QObject::connect(first, &QPushButton::clicked, &window, [=] { fill(list, table, 1); });
  QObject::connect(second, &QPushButton::clicked, &window, [=] { fill(list, table, 2); });
  installBenchProbe(window);
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 8 && std::strcmp(argv[1], "click") == 0) return clickFloor(argc, argv);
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
