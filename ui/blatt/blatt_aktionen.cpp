/*
 * Binds the sheet to the menu actions. Printing, preview and PDF export each hand a callback that
 * lays out the sheet to the shared dialog and file helpers, and the current ErrorReporter shows
 * the failures.
 */
#include "ui/blatt/blatt_aktionen.h"

#include <QFileInfo>
#include <QIODevice>
#include <QPrinter>

#include "ui/blatt/berechnungsblatt.h"
#include "ui/blatt/drucken.h"
#include "ui/toolkit/error_reporter.h"

void BlattDruckenMitDialog(QWidget* Eltern, const TBerechnungsblattInhalt& Inhalt) {
  // A page count of 0 counts as refused. A cancelled dialog returns true and shows no message.
  if (!DruckenMitDialog(Eltern, [&Inhalt](QPrinter& Drucker) { return BlattDrucken(Drucker, Inhalt) != 0; }))
    ErrorReporter::current().report(
        QStringLiteral("Das Berechnungsblatt ließ sich nicht drucken: der Drucker nahm es nicht an."));
}

void BlattVorschau(QWidget* Eltern, const TBerechnungsblattInhalt& Inhalt) {
  // The preview may call this callback many times. Inhalt is captured by reference and stays valid
  // because the preview runs modally inside this call.
  DruckVorschau(Eltern, [&Inhalt](QPrinter& Drucker) { BlattDrucken(Drucker, Inhalt); });
}

QString BlattPdfSchreiben(const QString& Pfad, const TBerechnungsblattInhalt& Inhalt) {
  return PdfAtomarSchreiben(Pfad, [&Inhalt](QIODevice& Datei) { return BlattAlsPdf(Datei, Inhalt); });
}

QString BlattPdfExportieren(QWidget* Eltern, const TBerechnungsblattInhalt& Inhalt) {
  // The suggested name follows the file: "Leitung.strang" becomes "Leitung.pdf", and an unsaved or
  // otherwise named sheet becomes "Berechnungsblatt.pdf".
  const QString Name =
      (Inhalt.Titel.endsWith(QLatin1String(".strang")) ? QFileInfo(Inhalt.Titel).completeBaseName()
                                                       : QStringLiteral("Berechnungsblatt")) +
      QStringLiteral(".pdf");
  const QString Pfad = PdfPfadErfragen(Eltern, Name);
  if (Pfad.isEmpty()) return {};
  if (const QString Meldung = BlattPdfSchreiben(Pfad, Inhalt); !Meldung.isEmpty()) {
    ErrorReporter::current().report(Meldung);
    return {};
  }
  // Only the file name is returned, not the full path.
  return QFileInfo(Pfad).fileName();
}
