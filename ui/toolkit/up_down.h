#pragma once

#include <QWidget>

class QAbstractButton;
class QToolButton;

// A vertical pair of arrow buttons (up on top) that steps a position between
// a minimum and a maximum, without wrap-around. Neither the control nor its
// buttons take the keyboard focus.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  enum class Button { Up, Down };
  Q_ENUM(Button)

  UpDown(int minimum, int maximum, int step, int position, QWidget* parent = nullptr);

  // 25 x 33 px; the arrow buttons share whatever size the control gets.
  QSize sizeHint() const override;

  int position() const;
  // Program change: silent, clamped to minimum..maximum.
  void setPosition(int position);

  QAbstractButton* upButton() const;
  QAbstractButton* downButton() const;

 signals:
  // A user's arrow click (or auto-repeat step) that changed the position;
  // not emitted at the limits.
  void clicked(UpDown::Button button);

 private:
  void advance(Button button);

  int minimum_;
  int maximum_;
  int step_;
  int position_;
  QToolButton* up_;
  QToolButton* down_;
};
