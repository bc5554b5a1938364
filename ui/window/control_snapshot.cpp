/*
 * Takes, at construction, the current value of each supported control under the root widget and
 * keeps, per control, a closure that writes that value back. wiederherstellen runs the closures in
 * the order they were taken: line edits, drop-downs, radio groups, up-downs, grids, list boxes,
 * notebooks, and scroll bars last. Each closure holds a QPointer, so a control destroyed after the
 * snapshot is passed over. Only the controls that exist when the snapshot is taken are captured;
 * one created later keeps whatever it holds.
 */
#include "ui/window/control_snapshot.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>

#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid.h"
#include "ui/grids/string_grid_model.h"
#include "ui/toolkit/up_down.h"

namespace {

// Each control restores itself through its own program setter, its signals
// blocked; a control destroyed meanwhile is skipped.
template <class Control, class Restore>
std::function<void()> step(Control* control, Restore restore) {
  // The QPointer turns null once the control is destroyed, so the closure can tell whether it may
  // still touch the control.
  QPointer<Control> guard(control);
  return [guard, restore] {
    if (!guard) return;
    // The blocker lasts only while restore runs and unblocks the control's signals when it goes
    // out of scope.
    const QSignalBlocker blocker(guard.data());
    restore(*guard);
  };
}

// Captures a grid's row count, its cell texts and its current cell; the restore puts the row count
// back first and then writes the cells.
std::function<void()> gridStep(StringGrid* grid) {
  const int rows = grid->rowCount();
  QList<QStringList> cells;
  // Always the first StringGridModel::MinimumStoredRows rows, whatever the row count is at
  // capture, across every column the grid has at that moment.
  for (int row = 0; row < StringGridModel::MinimumStoredRows; ++row) {
    QStringList line;
    for (int column = 0; column < grid->columnCount(); ++column) line << grid->cell(column, row);
    cells << line;
  }
  const QModelIndex current = grid->currentIndex();
  const int currentRow = current.row();
  const int currentColumn = current.column();
  return step(grid, [rows, cells, currentRow, currentColumn](StringGrid& g) {
    g.setRowCount(rows);
    for (int row = 0; row < cells.size(); ++row)
      for (int column = 0; column < cells[row].size(); ++column)
        if (g.cell(column, row) != cells[row][column]) g.setCell(column, row, cells[row][column]);
    // The selection is cleared before the current cell is set, so the grid is left with the
    // current cell alone and no selection carried over from before.
    g.selectionModel()->clearSelection();
    g.setCurrentIndex(g.model()->index(currentRow, currentColumn));
  });
}

}  // namespace

ControlSnapshot::ControlSnapshot(QWidget& Wurzel) {
  for (auto* edit : Wurzel.findChildren<QLineEdit*>()) {
    // The edit inside an editable drop-down belongs to the drop-down.
    if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;
    const QString text = edit->text();
    // The text is copied into the closure at capture, so later typing does not change what is
    // restored.
    Schritte.push_back(step(edit, [text](QLineEdit& e) { e.setText(text); }));
  }
  for (auto* list : Wurzel.findChildren<QComboBox*>()) {
    const int index = list->currentIndex();
    Schritte.push_back(step(list, [index](QComboBox& l) { l.setCurrentIndex(index); }));
  }
  for (auto* group : Wurzel.findChildren<RadioGroup*>()) {
    const int index = group->itemIndex();
    Schritte.push_back(step(group, [index](RadioGroup& g) { g.setItemIndex(index); }));
  }
  for (auto* upDown : Wurzel.findChildren<UpDown*>()) {
    const int position = upDown->position();
    Schritte.push_back(step(upDown, [position](UpDown& u) { u.setPosition(position); }));
  }
  // A grid's whole state is restored by one closure; gridStep captures its values.
  for (auto* grid : Wurzel.findChildren<StringGrid*>()) Schritte.push_back(gridStep(grid));
  for (auto* list : Wurzel.findChildren<QListWidget*>()) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    // Only the texts of the items are kept; the list is emptied and refilled in the captured
    // order.
    Schritte.push_back(step(list, [lines](QListWidget& l) {
      l.clear();
      l.addItems(lines);
    }));
  }
  for (auto* notebook : Wurzel.findChildren<QTabWidget*>()) {
    const int page = notebook->currentIndex();
    Schritte.push_back(step(notebook, [page](QTabWidget& n) { n.setCurrentIndex(page); }));
  }
  // Scroll bars last, after the contents they scroll; not blocked, since
  // their areas follow them through their signals.
  for (auto* slider : Wurzel.findChildren<QAbstractSlider*>()) {
    const int value = slider->value();
    QPointer<QAbstractSlider> guard(slider);
    Schritte.push_back([guard, value] {
      if (guard) guard->setValue(value);
    });
  }
}

void ControlSnapshot::wiederherstellen() const {
  for (const auto& Schritt : Schritte) Schritt();
}
