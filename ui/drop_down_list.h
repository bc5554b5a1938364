#pragma once

#include <QComboBox>

// A list to pick from, nothing typed, whose popup entries stand on lines of
// one fixed height. The popup (a window of its own with a list view) is
// built once the list has been painted, after the window's first picture is
// on the screen, or when the list is first opened if that comes sooner; the
// start does not wait for it.
class DropDownList : public QComboBox {
 public:
  DropDownList(int entryHeight, QWidget* parent);

  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void buildPopup();

  int entryHeight_;
  bool popupBuilt_ = false;
  bool popupScheduled_ = false;
};
