#include "ui/toolkit/screen_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>

ScreenFit::ScreenFit(QWidget& window, QWidget& central, QWidget& client)
    : QObject(&window), window_(window), client_(client), scroll_(new QScrollArea), fullSize_(window.size()) {
  scroll_->setObjectName("ClientScrollArea");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(false);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (auto* layout = qobject_cast<QBoxLayout*>(central.layout())) {
    const int place = layout->indexOf(&client);
    layout->insertWidget(std::max(place, 0), scroll_);
  } else {
    scroll_->setParent(&central);
  }
  scroll_->setWidget(&client);
  scroll_->setMinimumSize(0, 0);
  window.installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusVisible(now); });
}

void ScreenFit::fit() {
  const QScreen* screen = window_.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // Before the window is first mapped its frame is unknown; a title bar of
  // the style's height stands in for it until the real frame is there.
  QMargins frame(window_.geometry().left() - window_.frameGeometry().left(),
                 window_.geometry().top() - window_.frameGeometry().top(),
                 window_.frameGeometry().right() - window_.geometry().right(),
                 window_.frameGeometry().bottom() - window_.geometry().bottom());
  if (frame.isNull() && !window_.testAttribute(Qt::WA_Mapped))
    frame.setTop(window_.style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const QSize room(available.width() - frame.left() - frame.right(),
                   available.height() - frame.top() - frame.bottom());

  QSize size = fullSize_;
  if (size.width() > room.width() || size.height() > room.height()) {
    // A scroll bar across one side takes room from the other.
    const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool tooHigh = size.height() > room.height();
    const bool tooWide = size.width() > room.width();
    size = QSize(size.width() + (tooHigh ? bar : 0), size.height() + (tooWide ? bar : 0)).boundedTo(room);
  }
  if (window_.size() != size) window_.setFixedSize(size);

  // The whole frame on the available area, title bar first.
  const QRect outer = window_.frameGeometry();
  QPoint topLeft = outer.topLeft();
  if (outer.right() > available.right()) topLeft.rx() = available.right() - outer.width() + 1;
  if (outer.bottom() > available.bottom()) topLeft.ry() = available.bottom() - outer.height() + 1;
  topLeft.rx() = std::max(topLeft.x(), available.left());
  topLeft.ry() = std::max(topLeft.y(), available.top());
  if (topLeft != outer.topLeft()) window_.move(topLeft);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::Show) {
      fit();
      // Once mapped, the real frame is known.
      QTimer::singleShot(0, this, &ScreenFit::fit);
      if (QWindow* handle = window_.windowHandle())
        connect(handle, &QWindow::screenChanged, this, &ScreenFit::fit, Qt::UniqueConnection);
    }
  }
  return false;
}

void ScreenFit::keepFocusVisible(QWidget* focused) {
  if (focused == nullptr || !client_.isAncestorOf(focused)) return;
  // A scroll box inside the client area (the example buttons) brings a
  // control the keyboard moved to into view when none of it is shown; a
  // clicked control is always partly shown, so a click scrolls nothing there.
  for (QWidget* parent = focused->parentWidget(); parent != &client_; parent = parent->parentWidget()) {
    auto* inner = qobject_cast<QScrollArea*>(parent);
    if (inner == nullptr || inner->widget() == nullptr) continue;
    const QRect shown(focused->mapTo(inner->viewport(), QPoint(0, 0)), focused->size());
    if (!inner->viewport()->rect().intersects(shown)) inner->ensureWidgetVisible(focused, 0, 0);
  }
  if (scroll_->horizontalScrollBar()->isVisible() || scroll_->verticalScrollBar()->isVisible())
    scroll_->ensureWidgetVisible(focused, 8, 8);
}
