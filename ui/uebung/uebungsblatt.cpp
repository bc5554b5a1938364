#include "ui/uebung/uebungsblatt.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

#include "ui/blatt/bloecke_setzen.h"
#include "ui/blatt/drucken.h"
#include "ui/rechenweg/leitungsbild.h"
#include "ui/toolkit/error_reporter.h"

namespace {

// Millimetres of the sheet; the device's units follow from its resolution.
constexpr double BildHoeheMm = 30;          // the line drawing at most
constexpr double KleinsteBildHoeheMm = 22;  // beside the words, else under them
constexpr double AufgabenAbstandMm = 7;
constexpr double FussHoeheMm = 9;
const QMarginsF RandMm(20, 15, 15, 12);

const QString Schrift = QStringLiteral("Liberation Sans");
constexpr double FrageAnteil = 0.72;  // of the width, for a question's text
constexpr double TextAnteil = 0.64;   // for the task's words beside the drawing

// "1." in front of its text, the text indented past the number.
QString Nummeriert(int Nummer, const QString& Html) {
  return QStringLiteral(
             "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"5%\">%1."
             "</td><td>%2</td></tr></table>")
      .arg(Nummer)
      .arg(Html);
}

QString html(const std::string& Text) { return QString::fromStdString(Text).toHtmlEscaped(); }

// The sheet's pieces, in the units of the device they are drawn on.
class BlattSetzer {
 public:
  explicit BlattSetzer(QPagedPaintDevice& Geraet) : Geraet_(Geraet) {}

  double mm(double Wert) const { return Wert * Geraet_.logicalDpiY() / 25.4; }

  // Rich text the page wide, laid out for the device.
  TDruckStueck text(const QString& Html) const {
    auto Dokument = dokument(Html, Geraet_.width());
    return {Dokument->size().height(),
            [Dokument](QPainter& Maler, double) { Dokument->drawContents(&Maler); }};
  }

 private:
  std::shared_ptr<QTextDocument> dokument(const QString& Html, double Breite, double Punkte = 10) const {
    auto Dokument = std::make_shared<QTextDocument>();
    Dokument->documentLayout()->setPaintDevice(&Geraet_);
    QFont Grundschrift(Schrift);
    Grundschrift.setPointSizeF(Punkte);
    Dokument->setDefaultFont(Grundschrift);
    Dokument->setDocumentMargin(0);
    Dokument->setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: 16pt; margin: 0; } h2 { font-size: 12pt; margin: 0 0 4px 0; }"
                       "p { margin: 0 0 4px 0; } td { padding: 0; }"));
    Dokument->setHtml(Html);
    Dokument->setTextWidth(Breite);
    return Dokument;
  }

 public:
  // A question, numbered, on the left and a line for the answer on the
  // right with the unit after it; "ja" and "nein" to circle instead.
  TDruckStueck frage(int Nummer, const TBlattFrage& F) const {
    auto Dokument = dokument(Nummeriert(Nummer, html(F.Text)), Geraet_.width() * FrageAnteil, 9);
    const double Hoehe = std::max(Dokument->size().height(), mm(4.5)) + mm(1.4);
    QFont Font(Schrift);
    Font.setPointSizeF(9);
    const QString Einheit = QString::fromStdString(F.Einheit);
    const bool JaNein = F.JaNein;
    return {Hoehe, [this, Dokument, Hoehe, Font, Einheit, JaNein](QPainter& Maler, double Breite) {
              Dokument->drawContents(&Maler);
              Maler.setFont(Font);
              Maler.setPen(Qt::black);
              const double Links = Breite * (FrageAnteil + 0.03);
              const double Grundlinie = Hoehe - mm(1.8);
              if (JaNein) {
                Maler.drawText(QPointF(Links + mm(4), Grundlinie), QStringLiteral("ja"));
                Maler.drawText(QPointF(Links + mm(20), Grundlinie), QStringLiteral("nein"));
                return;
              }
              const double Rechts =
                  Breite - (Einheit.isEmpty()
                                ? 0
                                : QFontMetricsF(Font, &Geraet_).horizontalAdvance(Einheit) + mm(1.5));
              Maler.setPen(QPen(Qt::black, 0));
              Maler.drawLine(QPointF(Links, Grundlinie + mm(0.8)), QPointF(Rechts, Grundlinie + mm(0.8)));
              if (!Einheit.isEmpty()) Maler.drawText(QPointF(Rechts + mm(1.5), Grundlinie), Einheit);
            }};
  }

  // The task's words on the left and its line drawing on the right, as
  // large as the room there allows; a drawing of many loads would be too
  // small there and goes under the words, the page wide.
  TDruckStueck textUndBild(const QString& Html, const TLeitungsbildDaten& Daten) const {
    const QSizeF Groesse = LeitungsbildGroesse(Daten);
    if (Daten.Lasten.empty() || Groesse.isEmpty()) return text(Html);
    const double Seite = Geraet_.width();
    const double Seitenverhaeltnis = Groesse.width() / Groesse.height();
    // The texts under the last load reach past the drawing's own right edge.
    const double Platz = Seite * (1 - TextAnteil) - mm(12);
    const double Daneben = std::min(mm(BildHoeheMm), Platz / Seitenverhaeltnis);
    if (Daneben >= mm(KleinsteBildHoeheMm)) {
      auto Dokument = dokument(Html, Seite * TextAnteil, 9.5);
      const QRectF Bild(Seite * TextAnteil + mm(4), 0, Daneben * Seitenverhaeltnis, Daneben);
      return {std::max(Dokument->size().height(), Daneben) + mm(2),
              [Dokument, Bild, Daten](QPainter& Maler, double) {
                Dokument->drawContents(&Maler);
                LeitungsbildZeichnen(Maler, Bild, Daten);
              }};
    }
    auto Dokument = dokument(Html, Seite, 9.5);
    const double Hoehe = std::min(mm(BildHoeheMm), (Seite - mm(8)) / Seitenverhaeltnis);
    const double Oben = Dokument->size().height() + mm(1);
    const QRectF Bild(0, Oben, Hoehe * Seitenverhaeltnis, Hoehe);
    return {Oben + Hoehe + mm(2), [Dokument, Bild, Daten](QPainter& Maler, double) {
              Dokument->drawContents(&Maler);
              LeitungsbildZeichnen(Maler, Bild, Daten);
            }};
  }

  // The head's fields side by side, each its label and a line to fill in;
  // Name gets the most room.
  TDruckStueck kopf(const std::vector<std::string>& Felder) const {
    QFont Font(Schrift);
    Font.setPointSizeF(10);
    const double Hoehe = mm(10);
    const double Luecke = mm(6);
    return {Hoehe, [this, Felder, Font, Hoehe, Luecke](QPainter& Maler, double Breite) {
              Maler.setFont(Font);
              Maler.setPen(Qt::black);
              const QFontMetricsF Masse(Font, &Geraet_);
              const double Grundlinie = Hoehe - mm(1.8);
              // Name twice as wide as each of the others.
              const double Anteile = Felder.size() + 1.0;
              double x = 0;
              for (std::size_t i = 0; i < Felder.size(); ++i) {
                const double Feld = (Breite - Luecke * (Felder.size() - 1)) * (i == 0 ? 2 : 1) / Anteile;
                const QString Text = QString::fromStdString(Felder[i]) + QStringLiteral(":");
                Maler.drawText(QPointF(x, Grundlinie), Text);
                const double Anfang = x + Masse.horizontalAdvance(Text) + mm(1.5);
                Maler.drawLine(QPointF(Anfang, Grundlinie + mm(0.8)),
                               QPointF(x + Feld, Grundlinie + mm(0.8)));
                x += Feld + Luecke;
              }
            }};
  }

 private:
  QPagedPaintDevice& Geraet_;
};

std::vector<TDruckBlock> AufgabenBloecke(const BlattSetzer& S, const TUebungsblattInhalt& Inhalt) {
  std::vector<TDruckBlock> Bloecke;
  TDruckBlock Kopf{{S.text(QStringLiteral("<h1>%1</h1>").arg(html(Inhalt.Titel)))}, S.mm(5)};
  if (!Inhalt.Kopffelder.empty()) Kopf.Stuecke.push_back(S.kopf(Inhalt.Kopffelder));
  Bloecke.push_back(Kopf);
  for (const TBlattAufgabe& A : Inhalt.Aufgaben) {
    TDruckBlock Block{{}, S.mm(AufgabenAbstandMm)};
    Block.Stuecke.push_back(S.text(QStringLiteral("<h2>%1</h2>").arg(html(A.Titel))));
    if (!A.Loesungen.empty()) {
      for (std::size_t i = 0; i < A.Loesungen.size(); ++i) {
        const TBlattLoesung& L = A.Loesungen[i];
        QString Text = QStringLiteral("<b>%1</b>").arg(html(L.Wert));
        if (!L.Schritt.empty()) Text += QStringLiteral("<br>") + html(L.Schritt);
        Block.Stuecke.push_back(S.text(Nummeriert(static_cast<int>(i) + 1, Text)));
        Block.Stuecke.push_back({S.mm(1.5), [](QPainter&, double) {}});
      }
      Bloecke.push_back(Block);
      continue;
    }
    // The drawing shows the loads; without one, they are listed in words.
    Block.Stuecke.push_back(
        A.Bild.Lasten.empty() ? S.text(QStringLiteral("<p>%1</p><p>%2</p>").arg(html(A.Text), html(A.Lasten)))
                              : S.textUndBild(QStringLiteral("<p>%1</p>").arg(html(A.Text)), A.Bild));
    for (std::size_t i = 0; i < A.Fragen.size(); ++i)
      Block.Stuecke.push_back(S.frage(static_cast<int>(i) + 1, A.Fragen[i]));
    Bloecke.push_back(Block);
  }
  return Bloecke;
}

bool BlattDrucken(QPagedPaintDevice& Geraet, const TUebungsblatt& Blatt) {
  Geraet.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, RandMm, QPageLayout::Millimeter));
  QPainter Maler;
  if (!Maler.begin(&Geraet)) return false;
  const BlattSetzer Setzer(Geraet);
  const TUebungsblattInhalt Inhalt = BlattInhalt(Blatt);
  QFont Fussschrift(Schrift);
  Fussschrift.setPointSizeF(8);
  Maler.setFont(Fussschrift);
  BloeckeDrucken(Maler, Geraet, AufgabenBloecke(Setzer, Inhalt), Setzer.mm(FussHoeheMm),
                 QString::fromStdString(Inhalt.Titel));
  return Maler.end();
}

}  // namespace

QString UebungsblattTitel(const TUebungsblatt& Blatt) { return QString::fromStdString(BlattTitel(Blatt)); }

QString UebungsblattPdfSchreiben(const QString& Pfad, const TUebungsblatt& Blatt) {
  return PdfAtomarSchreiben(Pfad, [&Blatt](QIODevice& Datei) {
    QPdfWriter Schreiber(&Datei);
    Schreiber.setTitle(UebungsblattTitel(Blatt));
    return BlattDrucken(Schreiber, Blatt);
  });
}

void UebungsblattDrucken(QWidget* Eltern, const TUebungsblatt& Blatt) {
  DruckenMitDialog(Eltern, [&Blatt](QPrinter& Drucker) { return BlattDrucken(Drucker, Blatt); });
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
