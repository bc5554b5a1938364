/*
 * Paints a mouse-transparent overlay ring over whichever descendant of one window has the focus:
 * the application's focusChanged signal picks the target, an event filter on it repositions the
 * ring whenever it moves, resizes, shows, hides or changes stacking, and paintEvent draws the ring
 * inside the overlay's own rect.
 */
#include "ui/toolkit/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

QColor focusRingColour() { return QColor(0x00, 0x3a, 0x80); }

void drawFocusRing(QPainter& painter, const QRect& rect) {
  painter.save();
  QPen pen(focusRingColour(), FocusRingWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // A pen of width 2 centred on a line one pixel in fills exactly the two
  // outermost pixel rows and columns of the rectangle.
  painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
  painter.restore();
}

FocusRing::FocusRing(QWidget* window) : QWidget(window), window_(window) {
  setObjectName("Fokusrahmen");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused) {
  if (target_) target_->removeEventFilter(this);
  // Focus on the window itself or outside it leaves no target, so the ring hides.
  target_ = focused != nullptr && focused != window_ && window_->isAncestorOf(focused) ? focused : nullptr;
  if (!target_) {
    hide();
    return;
  }
  target_->installEventFilter(this);
  placeOnTarget();
}

void FocusRing::placeOnTarget() {
  QWidget* parent = target_ ? target_->parentWidget() : nullptr;
  if (parent == nullptr || !target_->isVisible()) {
    hide();
    return;
  }
  // Sharing the target's parent puts both in the same coordinates, so the target's geometry can be
  // used directly as the ring's.
  if (parentWidget() != parent) setParent(parent);
  setGeometry(target_->geometry());
  show();
  // Raising after each placement keeps the ring above its siblings, including the target after a
  // ZOrderChange.
  raise();
  update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ZOrderChange:
        placeOnTarget();
        break;
      default:
        break;
    }
  }
  return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFocusRing(painter, rect());
}
