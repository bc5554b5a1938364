#include "ui/uebung/uebungsblatt.h"

#include <QIODevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include "ui/blatt/drucken.h"
#include "ui/toolkit/error_reporter.h"

namespace {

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
    if (!L.Schritt.empty()) Text += QStringLiteral("<br>") + html(L.Schritt);
    Text += QStringLiteral("</li>");
  }
  return Text + QStringLiteral("</ol>");
}

void BlattDrucken(QPagedPaintDevice& Geraet, const TUebungsblatt& Blatt) {
  QTextDocument Dokument;
  Dokument.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
  Dokument.setHtml(UebungsblattHtml(Blatt));
  Dokument.print(&Geraet);
}

}  // namespace

QString UebungsblattTitel(const TUebungsblatt& Blatt) { return QString::fromStdString(BlattTitel(Blatt)); }

QString UebungsblattHtml(const TUebungsblatt& Blatt) {
  const TUebungsblattInhalt Inhalt = BlattInhalt(Blatt);
  QString Text = QStringLiteral("<h1>%1</h1>").arg(html(Inhalt.Titel));
  for (const TBlattAufgabe& A : Inhalt.Aufgaben) {
    Text += QStringLiteral("<h2>%1</h2>").arg(html(A.Titel));
    if (Blatt.Loesungen) {
      Text += LoesungenHtml(A);
      continue;
    }
    Text += QStringLiteral("<p>%1</p><p>%2 </p>").arg(html(A.Text), html(A.Lasten)) + FragenHtml(A);
  }
  return Text;
}

QString UebungsblattPdfSchreiben(const QString& Pfad, const TUebungsblatt& Blatt) {
  return PdfAtomarSchreiben(Pfad, [&Blatt](QIODevice& Datei) {
    QPdfWriter Schreiber(&Datei);
    Schreiber.setPageSize(QPageSize(QPageSize::A4));
    Schreiber.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    Schreiber.setTitle(UebungsblattTitel(Blatt));
    BlattDrucken(Schreiber, Blatt);
    return true;
  });
}

void UebungsblattDrucken(QWidget* Eltern, const TUebungsblatt& Blatt) {
  DruckenMitDialog(Eltern, [&Blatt](QPrinter& Drucker) {
    BlattDrucken(Drucker, Blatt);
    return true;
  });
}

void UebungsblattVorschau(QWidget* Eltern, const TUebungsblatt& Blatt) {
  DruckVorschau(Eltern, [&Blatt](QPrinter& Drucker) { BlattDrucken(Drucker, Blatt); });
}

void UebungsblattPdfExportieren(QWidget* Eltern, const TUebungsblatt& Blatt) {
  const QString Pfad =
      PdfPfadErfragen(Eltern, UebungsblattTitel(Blatt).replace(' ', '_') + QStringLiteral(".pdf"));
  if (Pfad.isEmpty()) return;
  if (const QString Meldung = UebungsblattPdfSchreiben(Pfad, Blatt); !Meldung.isEmpty())
    ErrorReporter::current().report(Meldung);
}
