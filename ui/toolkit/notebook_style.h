#pragma once

#include <QPoint>
#include <QProxyStyle>

// Places the pages of a QTabWidget at a fixed origin below the tab row,
// whatever tab height the platform style uses, so that controls placed on
// the pages stand where the window's layout puts them.
class NotebookStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit NotebookStyle(QPoint pageOrigin);

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

 private:
  QPoint pageOrigin_;
};
