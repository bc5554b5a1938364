#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class TFormular;

// "Datei" → "Titel und Notizen…": the calculation's title and notes, which
// the sheet's head, "Alles kopieren" and the line file keep.
class TitelDialog : public QDialog {
  Q_OBJECT

 public:
  TitelDialog(QWidget* Eltern, const QString& Titel, const QString& Notizen);
  QString titel() const;
  QString notizen() const;

 private:
  QLineEdit* Titel_;
  QPlainTextEdit* Notizen_;
};

// Shows the dialog with the form's texts; "OK" gives them to the form.
void TitelNotizenBearbeiten(QWidget* Eltern, TFormular& Form);
