/*
 * Builds an exercise sheet as one HTML text document from BlattInhalt and hands it to a PDF file,
 * the printer or the print preview. Each output path creates its own document through
 * DokumentFuellen, so all three get the same font and content.
 */
#include "ui/uebungsblatt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>

#include "ui/error_reporter.h"

namespace {

// Escapes the task text so characters such as "<" and "&" appear literally in the HTML.
QString html(const std::string& Text) { return QString::fromStdString(Text).toHtmlEscaped(); }

QString FragenHtml(const TBlattAufgabe& A) {
  QString Text = QStringLiteral("<ol>");
  for (const std::string& Frage : A.Fragen)
    Text += QStringLiteral("<li>%1 ____________</li>").arg(html(Frage));
  return Text + QStringLiteral("</ol>");
}

QString LoesungenHtml(const TBlattAufgabe& A) {
  QString Text = QStringLiteral("<ol>");
  for (const TBlattLoesung& L : A.Loesungen) {
    Text += QStringLiteral("<li><b>%1</b>").arg(html(L.Wert));
    // A step goes on its own line under the bold value; solutions without a step show only the
    // value.
    if (!L.Schritt.empty()) Text += QStringLiteral("<br>") + html(L.Schritt);
    Text += QStringLiteral("</li>");
  }
  return Text + QStringLiteral("</ol>");
}

void DokumentFuellen(QTextDocument& Dokument, const TUebungsblatt& Blatt) {
  // The default font is set before setHtml, so text without its own font uses it.
  Dokument.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
  Dokument.setHtml(UebungsblattHtml(Blatt));
}

}  // namespace

QString UebungsblattTitel(const TUebungsblatt& Blatt) { return QString::fromStdString(BlattTitel(Blatt)); }

QString UebungsblattHtml(const TUebungsblatt& Blatt) {
  const TBlattInhalt Inhalt = BlattInhalt(Blatt);
  QString Text = QStringLiteral("<h1>%1</h1>").arg(html(Inhalt.Titel));
  for (const TBlattAufgabe& A : Inhalt.Aufgaben) {
    Text += QStringLiteral("<h2>%1</h2>").arg(html(A.Titel));
    // A solution sheet lists only the answers per task; a task sheet has text, loads and
    // questions.
    if (Blatt.Loesungen) {
      Text += LoesungenHtml(A);
      continue;
    }
    Text += QStringLiteral("<p>%1</p><p>%2 </p>").arg(html(A.Text), html(A.Lasten)) + FragenHtml(A);
  }
  return Text;
}

QString UebungsblattPdfSchreiben(const QString& Pfad, const TUebungsblatt& Blatt) {
  QSaveFile Datei(Pfad);
  // Datei is captured by reference, so errorString reports the latest failure at the time of the
  // call.
  const auto Fehler = [&Pfad, &Datei](const QString& Was) {
    return QStringLiteral("Die PDF-Datei „%1“ wurde nicht geschrieben: %2 (%3).")
        .arg(QDir::toNativeSeparators(Pfad), Was, Datei.errorString());
  };
  if (!Datei.open(QIODevice::WriteOnly)) return Fehler(QStringLiteral("sie lässt sich dort nicht anlegen"));
  {
    QPdfWriter Schreiber(&Datei);
    Schreiber.setPageSize(QPageSize(QPageSize::A4));
    // QMarginsF takes left, top, right and bottom, here in millimetres.
    Schreiber.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    Schreiber.setTitle(UebungsblattTitel(Blatt));
    QTextDocument Dokument;
    DokumentFuellen(Dokument, Blatt);
    Dokument.print(&Schreiber);
  }
  if (!Datei.flush()) {
    const QString Meldung = Fehler(QStringLiteral("das Schreiben brach ab, ist der Datenträger voll?"));
    // Cancelling and then committing discards the temporary file and leaves any existing file at
    // Pfad unchanged.
    Datei.cancelWriting();
    Datei.commit();
    return Meldung;
  }
  if (!Datei.commit()) return Fehler(QStringLiteral("die neue Datei ließ sich nicht an ihren Platz bringen"));
  return {};
}

void UebungsblattDrucken(QWidget* Eltern, const TUebungsblatt& Blatt) {
  QPrinter Drucker(QPrinter::HighResolution);
  QPrintDialog Dialog(&Drucker, Eltern);
  Dialog.setWindowTitle(QStringLiteral("Drucken"));
  // Nothing is printed if the dialog is cancelled.
  if (Dialog.exec() != QDialog::Accepted) return;
  QTextDocument Dokument;
  DokumentFuellen(Dokument, Blatt);
  Dokument.print(&Drucker);
}

void UebungsblattVorschau(QWidget* Eltern, const TUebungsblatt& Blatt) {
  QPrinter Drucker(QPrinter::HighResolution);
  QPrintPreviewDialog Vorschau(&Drucker, Eltern);
  Vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
  // The preview can ask for pages more than once, and each request builds a fresh document. The
  // reference to Blatt stays valid because exec() blocks in this function.
  QObject::connect(&Vorschau, &QPrintPreviewDialog::paintRequested, &Vorschau, [&Blatt](QPrinter* Ziel) {
    QTextDocument Dokument;
    DokumentFuellen(Dokument, Blatt);
    Dokument.print(Ziel);
  });
  Vorschau.exec();
}

void UebungsblattPdfExportieren(QWidget* Eltern, const TUebungsblatt& Blatt) {
  // Proposes a name in the documents folder with spaces replaced: "Lösungsblatt Übung 17" becomes
  // "Lösungsblatt_Übung_17.pdf".
  const QString Vorschlag = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/' +
                            UebungsblattTitel(Blatt).replace(' ', '_') + QStringLiteral(".pdf");
  QString Pfad = QFileDialog::getSaveFileName(Eltern, QStringLiteral("Als PDF exportieren"), Vorschlag,
                                              QStringLiteral("PDF-Dateien (*.pdf)"));
  if (Pfad.isEmpty()) return;
  // Only a name with no suffix gets ".pdf": "blatt" becomes "blatt.pdf", while "blatt.txt" is
  // kept.
  if (QFileInfo(Pfad).suffix().isEmpty()) Pfad += QStringLiteral(".pdf");
  if (const QString Meldung = UebungsblattPdfSchreiben(Pfad, Blatt); !Meldung.isEmpty())
    ErrorReporter::current().report(Meldung);
}
