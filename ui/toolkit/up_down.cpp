/*
 * Two auto-repeating arrow buttons in a zero-margin column; each click steps the stored position
 * by step within the range and signals only when the position really moved, while setPosition
 * clamps without a signal.
 */
#include "ui/toolkit/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize NaturalSize{25, 33};

QToolButton* makeArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  return button;
}

}  // namespace

// A maximum below the minimum is raised to it, so clamp always gets a valid range; the start
// position is clamped into that range.
UpDown::UpDown(int minimum, int maximum, int step, int position, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(std::max(minimum, maximum)),
      step_(step),
      position_(std::clamp(position, minimum_, maximum_)),
      up_(makeArrowButton(Qt::UpArrow, this)),
      down_(makeArrowButton(Qt::DownArrow, this)) {
  setFocusPolicy(Qt::NoFocus);
  auto* pair = new QVBoxLayout(this);
  pair->setContentsMargins(0, 0, 0, 0);
  pair->setSpacing(0);
  pair->addWidget(up_);
  pair->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, [this] { advance(Button::Up); });
  connect(down_, &QToolButton::clicked, this, [this] { advance(Button::Down); });
}

QSize UpDown::sizeHint() const { return NaturalSize; }

int UpDown::position() const { return position_; }

void UpDown::setPosition(int position) { position_ = std::clamp(position, minimum_, maximum_); }

QAbstractButton* UpDown::upButton() const { return up_; }

QAbstractButton* UpDown::downButton() const { return down_; }

void UpDown::advance(Button button) {
  const int wanted = position_ + (button == Button::Up ? step_ : -step_);
  const int next = std::clamp(wanted, minimum_, maximum_);
  // Example: minimum 0, maximum 10, step 3, position 9: Up wants 12, clamps to 10 and emits; the
  // next Up gives 10 again and returns without a signal.
  if (next == position_) return;
  position_ = next;
  emit clicked(button);
}
