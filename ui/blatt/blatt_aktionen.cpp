#include "ui/blatt/blatt_aktionen.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include "ui/blatt/berechnungsblatt.h"
#include "ui/toolkit/error_reporter.h"

void BlattDruckenMitDialog(QWidget* Eltern, const TBlattInhalt& Inhalt) {
  QPrinter Drucker(QPrinter::HighResolution);
  QPrintDialog Dialog(&Drucker, Eltern);
  Dialog.setWindowTitle(QStringLiteral("Drucken"));
  if (Dialog.exec() == QDialog::Accepted && BlattDrucken(Drucker, Inhalt) == 0)
    ErrorReporter::current().report(
        QStringLiteral("Das Berechnungsblatt ließ sich nicht drucken: der Drucker nahm es nicht an."));
}

void BlattVorschau(QWidget* Eltern, const TBlattInhalt& Inhalt) {
  QPrinter Drucker(QPrinter::HighResolution);
  QPrintPreviewDialog Vorschau(&Drucker, Eltern);
  Vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
  QObject::connect(&Vorschau, &QPrintPreviewDialog::paintRequested, &Vorschau,
                   [&Inhalt](QPrinter* Ziel) { BlattDrucken(*Ziel, Inhalt); });
  Vorschau.exec();
}

QString BlattPdfSchreiben(const QString& Pfad, const TBlattInhalt& Inhalt) {
  QSaveFile Datei(Pfad);
  const auto Fehler = [&Pfad, &Datei](const QString& Was) {
    return QStringLiteral("Die PDF-Datei „%1“ wurde nicht geschrieben: %2 (%3).")
        .arg(QDir::toNativeSeparators(Pfad), Was, Datei.errorString());
  };
  if (!Datei.open(QIODevice::WriteOnly)) return Fehler(QStringLiteral("sie lässt sich dort nicht anlegen"));
  if (!BlattAlsPdf(Datei, Inhalt) || !Datei.flush()) {
    const QString Meldung = Fehler(QStringLiteral("das Schreiben brach ab, ist der Datenträger voll?"));
    Datei.cancelWriting();
    Datei.commit();
    return Meldung;
  }
  if (!Datei.commit()) return Fehler(QStringLiteral("die neue Datei ließ sich nicht an ihren Platz bringen"));
  return {};
}

QString BlattPdfExportieren(QWidget* Eltern, const TBlattInhalt& Inhalt) {
  const QString Name =
      (Inhalt.Titel.endsWith(QLatin1String(".strang")) ? QFileInfo(Inhalt.Titel).completeBaseName()
                                                       : QStringLiteral("Berechnungsblatt")) +
      QStringLiteral(".pdf");
  const QString Vorschlag = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/' + Name;
  QString Pfad = QFileDialog::getSaveFileName(Eltern, QStringLiteral("Als PDF exportieren"), Vorschlag,
                                              QStringLiteral("PDF-Dateien (*.pdf)"));
  if (Pfad.isEmpty()) return {};
  if (QFileInfo(Pfad).suffix().isEmpty()) Pfad += QStringLiteral(".pdf");
  if (const QString Meldung = BlattPdfSchreiben(Pfad, Inhalt); !Meldung.isEmpty()) {
    ErrorReporter::current().report(Meldung);
    return {};
  }
  return QFileInfo(Pfad).fileName();
}
