#include "ui/toolkit/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSizePolicy>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  auto* column = new QVBoxLayout(this);
  // With the frame's own margin the buttons start about 8 px from the left
  // edge and use the full width after that, so short boxes fit their texts.
  column->setContentsMargins(5, 0, 0, 0);
  column->setSpacing(0);
  for (int index = 0; index < items.size(); ++index) {
    auto* button = new QRadioButton(items[index], this);
    // Equal slots: each button takes its share of the height below the caption.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    column->addWidget(button, 1);
    group_->addButton(button, index);
    buttons_.append(button);
  }
  // idToggled reports the newly checked button for clicks and program
  // changes alike, and stays silent when the checked button is clicked again.
  connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) emit selectionChanged(id);
  });
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (index == itemIndex()) return;
  if (index >= 0 && index < count())
    buttons_[index]->setChecked(true);
  else
    clearSelection();
}

QRadioButton* RadioGroup::button(int index) const {
  return index >= 0 && index < count() ? buttons_[index] : nullptr;
}

int RadioGroup::count() const { return static_cast<int>(buttons_.size()); }

void RadioGroup::clearSelection() {
  // An exclusive group cannot uncheck its last button.
  QAbstractButton* checked = group_->checkedButton();
  if (!checked) return;
  group_->setExclusive(false);
  checked->setChecked(false);
  group_->setExclusive(true);
  emit selectionChanged(-1);
}
