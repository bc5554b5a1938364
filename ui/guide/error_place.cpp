/*
 * Maps the input field of a failed calculation to the object name of its control and finds that
 * control in window. It turns every tab page containing the control to the front, then gives it
 * the focus. A grid opens the cell editor; a line edit selects its text. A name that window does
 * not hold is ignored.
 */
#include "ui/guide/error_place.h"

#include <QLineEdit>
#include <QTabWidget>

#include "ui/grids/string_grid.h"

namespace {

const char* controlName(TEingabeFeld Feld) {
  switch (Feld) {
    case TEingabeFeld::Temperatur:
      return "Temperatur_txt";
    case TEingabeFeld::Verlust:
      return "Edit_Verluste";
    case TEingabeFeld::Spannung:
      return "Edit_U";
    case TEingabeFeld::Zelle:
      // Zelle, like any value no case names, falls to the input grid's name below.
      break;
  }
  return "StringGrid1";
}

void bringPageToFront(QWidget& window, const QWidget& control) {
  // Every notebook is visited, so nested tab widgets each switch to the page that holds the
  // control.
  for (auto* notebook : window.findChildren<QTabWidget*>())
    for (int page = 0; page < notebook->count(); ++page)
      if (notebook->widget(page)->isAncestorOf(&control)) notebook->setCurrentIndex(page);
}

}  // namespace

void showInputErrorPlace(QWidget& window, const TEingabeOrt& Ort) {
  auto* control = window.findChild<QWidget*>(QString::fromLatin1(controlName(Ort.Feld)));
  if (control == nullptr) return;
  bringPageToFront(window, *control);
  if (auto* grid = qobject_cast<StringGrid*>(control)) {
    grid->setFocus(Qt::OtherFocusReason);
    // editCell returns false for a cell that is not shown; the grid keeps the focus then.
    grid->editCell(Ort.Spalte, Ort.Zeile);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}
