#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled box of radio buttons in one column, spread evenly over the height
// below the caption. Starts with no item selected (index -1), so the owner can
// set the start index before connecting selectionChanged.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

  // Index of the selected item, -1 when none.
  int itemIndex() const;
  // Selects an item from the program; an index outside the items clears the
  // selection. Emits selectionChanged only when the index changes.
  void setItemIndex(int index);

  QRadioButton* button(int index) const;
  int count() const;

 signals:
  // A user's click on another item, or setItemIndex with another index.
  // Never when the selected item is selected again.
  void selectionChanged(int index);

 private:
  void clearSelection();

  QButtonGroup* group_;
  QList<QRadioButton*> buttons_;
};
