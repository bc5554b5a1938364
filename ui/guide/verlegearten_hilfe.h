#pragma once

#include <QDialog>

// A short help window on the six installation methods and on the
// temperature and simultaneity factors. It opens beside the main window where
// the screen has room, so it covers none of its controls, and it stays open
// while the user works on.
class VerlegeartenHilfe : public QDialog {
  Q_OBJECT

 public:
  explicit VerlegeartenHilfe(QWidget* parent);

  // The one help window of owner: created on first use, then raised.
  static VerlegeartenHilfe* showFor(QWidget& owner);

  static QString html();

 private:
  void placeBeside(const QWidget& owner);
};
