/*
 * A modal dialog for editing the calculation's title and notes: a one-line field, a plain-text
 * field, and OK/Cancel buttons in a form layout. TitelNotizenBearbeiten loads the form's texts
 * into it and writes them back only when it ends with OK.
 */
#include "ui/window/titel_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "formular/formular.h"

// Both fields are created as children of the dialog, which deletes them.
TitelDialog::TitelDialog(QWidget* Eltern, const QString& Titel, const QString& Notizen)
    : QDialog(Eltern), Titel_(new QLineEdit(Titel, this)), Notizen_(new QPlainTextEdit(Notizen, this)) {
  setObjectName("TitelNotizenDialog");
  setWindowTitle(QStringLiteral("Titel und Notizen"));
  Titel_->setObjectName("Titel");
  Notizen_->setObjectName("Notizen");
  // A tab moves on to the buttons instead of going into the notes.
  Notizen_->setTabChangesFocus(true);
  auto* Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Only Cancel gets a German caption; OK keeps the standard text.
  Knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* Form = new QFormLayout(this);
  Form->addRow(QStringLiteral("&Titel:"), Titel_);
  Form->addRow(QStringLiteral("&Notizen:"), Notizen_);
  Form->addRow(Knoepfe);
  resize(420, 260);
}

QString TitelDialog::titel() const { return Titel_->text(); }
QString TitelDialog::notizen() const { return Notizen_->toPlainText(); }

// Cancel or closing the dialog leaves the form untouched. On OK both texts are set together,
// converted from QString through toStdString.
void TitelNotizenBearbeiten(QWidget* Eltern, TFormular& Form) {
  TitelDialog Dialog(Eltern, QString::fromStdString(Form.Titel()), QString::fromStdString(Form.Notizen()));
  if (Dialog.exec() != QDialog::Accepted) return;
  Form.TitelNotizenSetzen(Dialog.titel().toStdString(), Dialog.notizen().toStdString());
}
