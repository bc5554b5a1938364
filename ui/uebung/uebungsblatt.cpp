#include "ui/uebung/uebungsblatt.h"

#include <QIODevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

#include "calc/rechenweg_text.h"
#include "ui/blatt/drucken.h"
#include "ui/toolkit/error_reporter.h"
#include "ui/uebung/uebung_bewertung_text.h"
#include "uebung/aufgabe.h"

namespace {

QString html(const std::string& Text) { return QString::fromStdString(Text).toHtmlEscaped(); }

int LetzteNummer(const TUebungsblatt& Blatt) {
  return std::min(GroessteNummer, Blatt.Start + std::clamp(Blatt.Anzahl, 1, GroessteBlattAnzahl) - 1);
}

QString LastenHtml(const TUebungsAufgabe& A) {
  QString Text = QStringLiteral("<p>Einspeisung: %1. ").arg(html(A.Bild.Einspeisung));
  for (std::size_t i = 0; i < A.Bild.Lasten.size(); ++i) {
    const TBildLast& L = A.Bild.Lasten[i];
    Text += QStringLiteral("Verbraucher %1: %2 nach %3, cos φ %4. ")
                .arg(i + 1)
                .arg(html(L.Strom), html(L.Laenge), html(L.CosPhi));
  }
  return Text + QStringLiteral("</p>");
}

QString FragenHtml(const TUebungsAufgabe& A) {
  QString Text = QStringLiteral("<ol>");
  for (const TFrage& F : A.Fragen) Text += QStringLiteral("<li>%1 ____________</li>").arg(html(F.Text));
  return Text + QStringLiteral("</ol>");
}

QString LoesungenHtml(const TUebungsAufgabe& A) {
  QString Text = QStringLiteral("<ol>");
  for (const TFrage& F : A.Fragen) {
    Text += QStringLiteral("<li><b>%1 %2</b>").arg(html(GerundeteLoesung(F)), html(F.Einheit));
    if (const TRechenSchritt* Schritt = FragenSchritt(A, F))
      Text += QStringLiteral("<br>") + SchrittZeile(SchrittText(*Schritt)).toHtmlEscaped();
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

QString UebungsblattTitel(const TUebungsblatt& Blatt) {
  const QString Art = Blatt.Loesungen ? QStringLiteral("Lösungsblatt") : QStringLiteral("Aufgabenblatt");
  const QString Stufe = QString::fromUtf8(StufenTitel(Blatt.Stufe));
  const int Letzte = LetzteNummer(Blatt);
  if (Letzte == Blatt.Start) return QStringLiteral("%1 %2 %3").arg(Art, Stufe).arg(Blatt.Start);
  return QStringLiteral("%1 %2 %3–%4").arg(Art, Stufe).arg(Blatt.Start).arg(Letzte);
}

QString UebungsblattHtml(const TUebungsblatt& Blatt) {
  QString Text = QStringLiteral("<h1>%1</h1>").arg(UebungsblattTitel(Blatt).toHtmlEscaped());
  for (int Nummer = Blatt.Start; Nummer <= LetzteNummer(Blatt); ++Nummer) {
    const TUebungsAufgabe A = UebungsAufgabe(Blatt.Stufe, Nummer);
    Text += QStringLiteral("<h2>%1</h2>").arg(html(A.Titel));
    if (Blatt.Loesungen) {
      Text += LoesungenHtml(A);
      continue;
    }
    Text += QStringLiteral("<p>%1</p>").arg(html(A.Text)) + LastenHtml(A) + FragenHtml(A);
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
