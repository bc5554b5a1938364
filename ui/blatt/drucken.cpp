/*
 * Dialogs and file handling shared by the printed sheets, each taking the drawing or writing as a
 * callback. They cover the print dialog, the print preview, the save dialog, and PDF writing
 * through QSaveFile, which replaces the target only after a complete write.
 */
#include "ui/blatt/drucken.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

bool DruckenMitDialog(QWidget* Eltern, const std::function<bool(QPrinter&)>& Drucken) {
  QPrinter Drucker(QPrinter::HighResolution);
  QPrintDialog Dialog(&Drucker, Eltern);
  Dialog.setWindowTitle(QStringLiteral("Drucken"));
  // A dialog that is not accepted returns true at once, and Drucken is never called.
  return Dialog.exec() != QDialog::Accepted || Drucken(Drucker);
}

void DruckVorschau(QWidget* Eltern, const std::function<void(QPrinter&)>& Drucken) {
  QPrinter Drucker(QPrinter::HighResolution);
  QPrintPreviewDialog Vorschau(&Drucker, Eltern);
  Vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
  // paintRequested fires on every redraw. Capturing Drucken by reference holds because exec blocks
  // until the preview closes.
  QObject::connect(&Vorschau, &QPrintPreviewDialog::paintRequested, &Vorschau,
                   [&Drucken](QPrinter* Ziel) { Drucken(*Ziel); });
  Vorschau.exec();
}

QString PdfAtomarSchreiben(const QString& Pfad, const std::function<bool(QIODevice&)>& Schreiben) {
  QSaveFile Datei(Pfad);
  // Every message names the path in native form and adds the file's own error text.
  const auto Fehler = [&Pfad, &Datei](const QString& Was) {
    return QStringLiteral("Die PDF-Datei „%1“ wurde nicht geschrieben: %2 (%3).")
        .arg(QDir::toNativeSeparators(Pfad), Was, Datei.errorString());
  };
  if (!Datei.open(QIODevice::WriteOnly)) return Fehler(QStringLiteral("sie lässt sich dort nicht anlegen"));
  // The flush is checked as well, because buffered data may only fail to reach the disk there.
  if (!Schreiben(Datei) || !Datei.flush()) {
    const QString Meldung = Fehler(QStringLiteral("das Schreiben brach ab, ist der Datenträger voll?"));
    // After cancelWriting, commit discards the temporary file and leaves any file already at Pfad
    // as it was.
    Datei.cancelWriting();
    Datei.commit();
    return Meldung;
  }
  // A failed commit means the complete new file could not replace the target.
  if (!Datei.commit()) return Fehler(QStringLiteral("die neue Datei ließ sich nicht an ihren Platz bringen"));
  return {};
}

QString PdfPfadErfragen(QWidget* Eltern, const QString& Name) {
  const QString Vorschlag = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/' + Name;
  QString Pfad = QFileDialog::getSaveFileName(Eltern, QStringLiteral("Als PDF exportieren"), Vorschlag,
                                              QStringLiteral("PDF-Dateien (*.pdf)"));
  // A missing suffix gets ".pdf", so "bericht" becomes "bericht.pdf" while "bericht.txt" stays as
  // typed.
  if (!Pfad.isEmpty() && QFileInfo(Pfad).suffix().isEmpty()) Pfad += QStringLiteral(".pdf");
  return Pfad;
}
