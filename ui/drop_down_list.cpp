#include "ui/drop_down_list.h"

#include <QTimer>

#include "ui/fixed_height_delegate.h"

DropDownList::DropDownList(int entryHeight, QWidget* parent) : QComboBox(parent), entryHeight_(entryHeight) {}

void DropDownList::showPopup() {
  buildPopup();
  QComboBox::showPopup();
}

void DropDownList::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  if (popupBuilt_ || popupScheduled_) return;
  // Queued behind the paint pass, so the picture reaches the screen first.
  popupScheduled_ = true;
  QTimer::singleShot(0, this, &DropDownList::buildPopup);
}

// Setting the delegate makes the combo box build its popup.
void DropDownList::buildPopup() {
  if (popupBuilt_) return;
  popupBuilt_ = true;
  setItemDelegate(new FixedHeightDelegate(entryHeight_, this));
}
