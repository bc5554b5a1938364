#include "ui/guide/keyboard_calculation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QShortcut>

namespace {

// An open cell editor closes when the focus leaves it, so the focus returns
// to its grid rather than to the editor.
QWidget* returnPlace(QWidget* focused) {
  for (QWidget* widget = focused; widget != nullptr; widget = widget->parentWidget())
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) return view;
  return focused;
}

void clickFromKeyboard(QWidget& window, QAbstractButton& calculate) {
  if (!calculate.isEnabled()) return;
  QPointer<QWidget> before = returnPlace(QApplication::focusWidget());
  // On a page without the button (the picture) no input can hold the focus.
  if (calculate.isVisibleTo(&window)) calculate.setFocus(Qt::ShortcutFocusReason);
  calculate.click();
  // The window's own focus child, also while the error box has just closed
  // and the window is not active again yet.
  if (before && before != &calculate && window.focusWidget() == &calculate && before->isVisible())
    before->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void installCalculationKeys(QWidget& window, QAbstractButton& calculate) {
  const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_Return),
                               QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::Key_F9)};
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &calculate,
                     [&window, &calculate] { clickFromKeyboard(window, calculate); });
  }
}
