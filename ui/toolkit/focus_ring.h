#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QPainter;

// The window's keyboard focus indication: a ring of FocusRingWidth pixels in
// a dark blue that stands out at least 3:1 against the window's light grey,
// the white of edits and lists and the silver of "Anzahl der Leitungen".
inline constexpr int FocusRingWidth = 2;
QColor focusRingColour();

// Draws the ring just inside rect.
void drawFocusRing(QPainter& painter, const QRect& rect);

// Follows the keyboard focus within one window and draws the ring on top of
// the focused control, inside its edges, so that it covers no neighbour and
// never moves anything. It takes no mouse events and no focus. A grid draws
// the ring around its current cell as well.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  // Watches the focus inside window; the ring lives as long as the window.
  explicit FocusRing(QWidget* window);

  // The control the ring surrounds now; null while the focus is elsewhere.
  QWidget* target() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focused);
  void placeOnTarget();

  QWidget* window_;
  QPointer<QWidget> target_;
};
