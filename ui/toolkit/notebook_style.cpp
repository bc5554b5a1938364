#include "ui/toolkit/notebook_style.h"

#include <QStyleOption>

NotebookStyle::NotebookStyle(QPoint pageOrigin) : pageOrigin_(pageOrigin) {}

QRect NotebookStyle::subElementRect(SubElement element, const QStyleOption* option,
                                    const QWidget* widget) const {
  if (element != SE_TabWidgetTabContents) return QProxyStyle::subElementRect(element, option, widget);
  // Equal margins left and right; at the bottom only the pane's 1 px frame.
  const QRect notebook = option->rect;
  return QRect(pageOrigin_.x(), pageOrigin_.y(), notebook.width() - 2 * pageOrigin_.x(),
               notebook.height() - pageOrigin_.y() - 1);
}
