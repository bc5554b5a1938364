#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

// Keeps a fixed-size window usable on a screen whose available area is
// smaller than the window (a small display, or a large one at scale 2): a
// scroll area stands between the window's central area and the fixed client
// area, the window shrinks to the available area with its title bar on the
// screen, and the client area scrolls inside it; the control with the focus is
// scrolled into view. Where the window fits, nothing changes: same size, same
// place, no scroll bars.
class ScreenFit : public QObject {
  Q_OBJECT

 public:
  // window: the top-level window with its fixed size already set; central:
  // the widget whose layout holds client.
  ScreenFit(QWidget& window, QWidget& central, QWidget& client);

  QScrollArea* scrollArea() const { return scroll_; }

  // Fits the window to its screen's available area now.
  void fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void keepFocusVisible(QWidget* focused);

  QWidget& window_;
  QWidget& client_;
  QScrollArea* scroll_;
  QSize fullSize_;  // the window's own fixed size, kept for a large screen
};
