// The printed sheet: one rich-text document laid out on the device's pages,
// with the line drawing as an object inside the text and a foot line on
// every page.

#include "ui/blatt/berechnungsblatt.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include "ui/rechenweg/rechenweg_html.h"

namespace {

// Page margins in millimetres, in QMarginsF's order: left, top, right, bottom.
const QMarginsF RandMm{18, 14, 15, 12};
// Height of the line drawing. MmInPunkte turns it into device units, and the drawing is as wide as
// the page body.
constexpr qreal BildHoeheMm = 48;
// Object type that LeitungsbildEinsetzen registers with the layout. Custom object types must be
// UserObject or above.
constexpr int LeitungsbildTyp = QTextFormat::UserObject + 1;
// Marker that BlattHtml writes and LeitungsbildEinsetzen replaces. The invisible separators around
// it keep it from matching text a user typed.
const QString Platzhalter = QStringLiteral("\u2063Leitungsbild\u2063");
const QString Rot = QStringLiteral("#c00000");
const QString Schrift = QStringLiteral("Liberation Sans");

// Escapes user text, so a "<" in a name prints as a character and does not open a tag.
QString Html(const QString& Text) { return Text.toHtmlEscaped(); }
QString Html(const std::string& Text) { return Html(QString::fromStdString(Text)); }

// The line drawing as an object of the text: it gets a rect of its own size
// wherever the layout puts it, and paints through the caller's callback.
class LeitungsbildObjekt : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // Its parent is the document, so the object lives exactly as long as the layout that calls it.
  LeitungsbildObjekt(std::function<void(QPainter&, const QRectF&)> Zeichnen, QSizeF Groesse, QObject* Eltern)
      : QObject(Eltern), Zeichnen_(std::move(Zeichnen)), Groesse_(Groesse) {}

  // The same size wherever the object lands, so the layout reserves the full width and the height
  // from BildHoeheMm.
  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return Groesse_; }

  // The clip keeps the callback inside its rectangle. save/restore hands the painter back
  // unchanged for the rest of the document.
  void drawObject(QPainter* Maler, const QRectF& Rechteck, QTextDocument*, int, const QTextFormat&) override {
    Maler->save();
    Maler->setClipRect(Rechteck, Qt::IntersectClip);
    Zeichnen_(*Maler, Rechteck);
    Maler->restore();
  }

 private:
  std::function<void(QPainter&, const QRectF&)> Zeichnen_;
  QSizeF Groesse_;
};

// The first column, and with MitKopf the first row, get the class "fest" (grey background). For
// example, {{"a","b"},{"c","d"}} with MitKopf greys a, b and c but not d. Breite adds a width
// attribute only when it is given.
QString Tabelle(const std::vector<std::vector<std::string>>& Zeilen, bool MitKopf,
                const QString& Breite = {}) {
  QString Text = QStringLiteral("<table class=\"gitter\" cellspacing=\"0\" cellpadding=\"3\"%1>")
                     .arg(Breite.isEmpty() ? QString() : QStringLiteral(" width=\"%1\"").arg(Breite));
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    const bool Kopf = MitKopf && i == 0;
    Text += QStringLiteral("<tr>");
    for (size_t Spalte = 0; Spalte < Zeilen[i].size(); ++Spalte) {
      const bool Fest = Kopf || Spalte == 0;
      Text += QStringLiteral("<td%1>%2</td>")
                  .arg(Fest ? QStringLiteral(" class=\"fest\"") : QString(), Html(Zeilen[i][Spalte]));
    }
    Text += QStringLiteral("</tr>");
  }
  return Text + QStringLiteral("</table>");
}

// A full-width bordered box with one cell. The style makes it red, bold and 12 pt.
QString Hinweis(const std::string& Text) {
  return QStringLiteral(
             "<table class=\"hinweis\" width=\"100%\" border=\"2\" cellspacing=\"0\" "
             "cellpadding=\"5\"><tr><td>") +
         Html(Text) + QStringLiteral("</td></tr></table>");
}

// The notes under the title, their line breaks kept.
QString Notizen(const std::string& Text) {
  // Without notes no empty paragraph is written, so the rule follows the title directly.
  if (Text.empty()) return {};
  // The text is escaped before "\n" becomes "<br>"; the other order would escape the break tags
  // too.
  return QStringLiteral("<p class=\"notizen\">%1</p>").arg(Html(Text).replace(u'\n', QStringLiteral("<br>")));
}

// Title and the fixed subtitle on the left, the date on the right as two-digit day, two-digit
// month and four-digit year, then the notes and a rule.
QString Kopf(const TBerechnungsblattInhalt& Inhalt) {
  return QStringLiteral(
             "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
             "<td><span class=\"titel\">%1</span><br>Berechnungsblatt Kupferleitung</td>"
             "<td align=\"right\" valign=\"top\">%2</td></tr></table>%3<hr>")
      .arg(Html(Inhalt.Blatt.Titel), Html(Inhalt.Datum.toString(QStringLiteral("dd.MM.yyyy"))),
           Notizen(Inhalt.Blatt.Notizen));
}

// The plain summary on the first page, in one paragraph so that the sheet
// keeps its pages; the figures in bold as in the worked solution.
QString Kurz(const std::vector<TErgebnisPunkt>& Punkte) {
  if (Punkte.empty()) return {};
  QStringList Teile;
  for (const TErgebnisPunkt& Punkt : Punkte)
    Teile << QStringLiteral("<span%1>%2<b>%3</b>%4</span>")
                 .arg(Punkt.Warnung ? QStringLiteral(" class=\"warnung\"") : QString(), Html(Punkt.Vorne),
                      Html(Punkt.Stark), Html(Punkt.Hinten));
  // The points are joined with a middle dot into one paragraph.
  return QStringLiteral("<p class=\"kurz\">%1</p>").arg(Teile.join(QStringLiteral(" · ")));
}

// Name–value pairs on the left. The input grid, with its header row, sits to the right after a
// 24-pixel gap column, and only when it has rows.
QString Eingaben(const TBerechnungsblatt& Blatt) {
  std::vector<std::vector<std::string>> Werte;
  for (const auto& [Name, Wert] : Blatt.Eingaben) Werte.push_back({Name, Wert});
  QString Text =
      QStringLiteral("<h3>Eingaben</h3><table cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"top\">") +
      Tabelle(Werte, false) + QStringLiteral("</td>");
  if (!Blatt.Eingabetabelle.empty())
    Text += QStringLiteral("<td width=\"24\"></td><td valign=\"top\">") +
            Tabelle(Blatt.Eingabetabelle, true) + QStringLiteral("</td>");
  return Text + QStringLiteral("</tr></table>");
}

// One row per line, so a line is never cut by the page and long lines wrap
// inside their row; the report's double blanks stay.
QString Bericht(const std::vector<TBlattBerichtszeile>& Zeilen) {
  QString Text =
      QStringLiteral("<h3>Ergebnis</h3><table class=\"bericht\" cellspacing=\"0\" cellpadding=\"1\">");
  for (const TBlattBerichtszeile& Zeile : Zeilen) {
    // An empty report line becomes a non-breaking space, so its row keeps a line's height instead
    // of collapsing.
    Text += QStringLiteral("<tr><td%1>%2</td></tr>")
                .arg(Zeile.Warnung ? QStringLiteral(" class=\"warnung\"") : QString(),
                     Zeile.Text.empty() ? QStringLiteral("&nbsp;") : Html(Zeile.Text));
  }
  return Text + QStringLiteral("</table>");
}

// The colour of a check's outcome, as the window's table shows it.
const char* StatusKlasse(TPruefStatus Status) {
  // A status that is neither met nor failed, and any value not listed, falls through to "offen"
  // (amber).
  switch (Status) {
    case TPruefStatus::Erfuellt:
      return "erfuellt";
    case TPruefStatus::NichtErfuellt:
      return "warnung";
    case TPruefStatus::NichtGeprueft:
    case TPruefStatus::NichtTabelliert:
      break;
  }
  return "offen";
}

// The section "Nachweis": its inputs, the table of the checks, the headline
// and the assumptions; a bad input's message in place of table and headline.
// It opens a page of its own, so the first page stays the sheet of the
// calculation alone, up to six loads on one page.
QString Nachweis(const TBlattNachweis& N) {
  std::vector<std::vector<std::string>> Werte;
  for (const auto& [Name, Wert] : N.Eingaben) Werte.push_back({Name, Wert});
  // The page break comes before the heading, so the heading and its inputs open the new page.
  QString Text =
      QStringLiteral("<h3 style=\"page-break-before: always\">Nachweis</h3>") + Tabelle(Werte, false);
  if (!N.Meldung.empty()) Text += QStringLiteral("<p class=\"warnung\">%1</p>").arg(Html(N.Meldung));
  // The check table is written only when there are checks. Otherwise the message above stands
  // alone.
  if (!N.Pruefungen.empty()) {
    Text += QStringLiteral(
        "<p></p><table class=\"gitter\" cellspacing=\"0\" cellpadding=\"3\"><tr><td "
        "class=\"fest\">Prüfung</td>"
        "<td class=\"fest\">Wert</td><td class=\"fest\">Grenze</td><td class=\"fest\">Ergebnis</td></tr>");
    for (const TNachweisPruefZeile& Z : N.Pruefungen)
      Text +=
          QStringLiteral("<tr><td class=\"fest\">%1</td><td>%2</td><td>%3</td><td class=\"%4\">%5</td></tr>")
              .arg(Html(Z.Pruefung), Html(Z.Wert), Html(Z.Grenze),
                   QString::fromLatin1(StatusKlasse(Z.Status)), Html(Z.StatusText));
    Text += QStringLiteral("</table>");
  }
  // The headline is green when Erfuellt is set and red otherwise.
  if (!N.Ueberschrift.empty())
    Text +=
        QStringLiteral("<p class=\"%1\">%2</p>")
            .arg(N.Erfuellt ? QStringLiteral("erfuellt") : QStringLiteral("warnung"), Html(N.Ueberschrift));
  // The "Annahmen:" line is written even when no assumptions follow.
  Text += QStringLiteral("<p class=\"annahmen\">Annahmen:");
  for (const std::string& Annahme : N.Annahmen) Text += QStringLiteral("<br>– ") + Html(Annahme);
  return Text + QStringLiteral("</p>");
}

QString Stil() {
  // QString::arg fills every %1 with Rot, so warnings and notices share one red.
  return QStringLiteral(
             "h3 { font-size: 11pt; margin-top: 10px; margin-bottom: 4px; }"
             ".titel { font-size: 16pt; font-weight: bold; }"
             ".gitter { border-collapse: collapse; border: 1px solid #808080; }"
             ".gitter td { border: 1px solid #808080; white-space: pre-wrap; }"
             ".fest { background-color: #ececec; }"
             ".bericht td { white-space: pre-wrap; }"
             ".warnung { color: %1; font-weight: bold; }"
             ".erfuellt { color: #006000; font-weight: bold; }"
             ".offen { color: #8a5a00; font-weight: bold; }"
             ".annahmen { font-size: 8.5pt; color: #404040; }"
             ".kurz, .notizen { font-size: 9pt; margin-top: 0px; margin-bottom: 0px; }"
             ".hinweis { border-color: %1; border-style: solid; margin-top: 6px; }"
             ".hinweis td { color: %1; font-weight: bold; font-size: 12pt; }")
      .arg(Rot);
}

// Order on the sheet: header, summary, notices (stale result before error), inputs, line drawing,
// report, output table, then the proof on its own page. The worked solution is added afterwards by
// RechenwegAnhaengen.
QString BlattHtml(const TBerechnungsblattInhalt& Inhalt) {
  const TBerechnungsblatt& Blatt = Inhalt.Blatt;
  QString Text = Kopf(Inhalt) + Kurz(Blatt.Kurz);
  for (const std::string& Note : {Blatt.Veraltet, Blatt.Fehler})
    if (!Note.empty()) Text += Hinweis(Note);
  Text += Eingaben(Blatt);
  // The heading and marker are written only when there is a drawing callback. BlattDrucken uses
  // the same test before it replaces the marker.
  if (Inhalt.Leitungsbild) Text += QStringLiteral("<h3>Leitung</h3><p>%1</p>").arg(Platzhalter);
  if (!Blatt.Bericht.empty()) Text += Bericht(Blatt.Bericht);
  if (!Blatt.Ausgabetabelle.empty())
    Text += QStringLiteral("<h3>Ausgabetabelle</h3>") + Tabelle(Blatt.Ausgabetabelle, true);
  if (Blatt.Nachweis) Text += Nachweis(*Blatt.Nachweis);
  return Text;
}

void LeitungsbildEinsetzen(QTextDocument& Dokument, const TBerechnungsblattInhalt& Inhalt, qreal Breite,
                           qreal Hoehe) {
  // The handler is registered before the search and stays registered even when the marker is not
  // found. The document owns the object.
  auto* Objekt = new LeitungsbildObjekt(Inhalt.Leitungsbild, QSizeF(Breite, Hoehe), &Dokument);
  Dokument.documentLayout()->registerHandler(LeitungsbildTyp, Objekt);
  QTextCursor Fund = Dokument.find(Platzhalter);
  if (Fund.isNull()) return;
  QTextCharFormat Format;
  Format.setObjectType(LeitungsbildTyp);
  // Inserting over the found selection replaces the marker with a single object character that
  // carries the registered type.
  Fund.insertText(QString(QChar::ObjectReplacementCharacter), Format);
}

// The worked solution is inserted into the finished document as a further block after the end.
// Empty HTML adds nothing, not even the heading.
void RechenwegAnhaengen(QTextDocument& Dokument, const QString& RechenwegHtml) {
  if (RechenwegHtml.isEmpty()) return;
  QTextCursor Ende(&Dokument);
  Ende.movePosition(QTextCursor::End);
  Ende.insertBlock();
  Ende.insertHtml(QStringLiteral("<h3>Rechenweg</h3>"));
  Ende.insertBlock();
  Ende.insertHtml(RechenwegHtml);
}

void FusszeileMalen(QPainter& Maler, const QRectF& Bereich, const QString& Text, int Seite, int Seiten) {
  Maler.save();
  // Pen width 0 draws a one-device-pixel hairline at any resolution.
  Maler.setPen(QPen(Qt::gray, 0));
  Maler.drawLine(Bereich.topLeft(), Bereich.topRight());
  Maler.setPen(Qt::black);
  const QString Nummer = QStringLiteral("Seite %1 von %2").arg(Seite).arg(Seiten);
  // The page number's width plus two "M" widths is kept free on the right, so the wrapped
  // disclaimer never runs into the number.
  const qreal NummerBreite = QFontMetricsF(Maler.font(), Maler.device()).horizontalAdvance(Nummer + "MM");
  Maler.drawText(Bereich.adjusted(0, 0, -NummerBreite, 0),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Text);
  Maler.drawText(Bereich, Qt::AlignRight | Qt::AlignVCenter, Nummer);
  Maler.restore();
}

// Millimetres to device units by the vertical logical DPI. For example, 48 mm at 300 dpi gives 48
// × 300 / 25.4 ≈ 567.
qreal MmInPunkte(qreal Mm, const QPaintDevice& Geraet) { return Mm * Geraet.logicalDpiY() / 25.4; }

}  // namespace

int BlattDrucken(QPagedPaintDevice& Geraet, const TBerechnungsblattInhalt& Inhalt) {
  // The layout is set before the painter begins, because a page layout cannot change once painting
  // has started.
  Geraet.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, RandMm, QPageLayout::Millimeter));
  QPainter Maler;
  if (!Maler.begin(&Geraet)) return 0;

  QFont Grundschrift(Schrift);
  Grundschrift.setPointSizeF(9.5);
  QFont Fussschrift(Schrift);
  Fussschrift.setPointSizeF(8);
  const qreal Breite = Geraet.width();
  // The footer takes 2.6 footer-font lines, and each page body is the rest of the page height.
  const qreal FussHoehe = QFontMetricsF(Fussschrift, &Geraet).height() * 2.6;
  const qreal SeitenHoehe = Geraet.height() - FussHoehe;

  QTextDocument Dokument;
  // The layout measures fonts on the target device, so the line breaks match what is printed and
  // not the screen.
  Dokument.documentLayout()->setPaintDevice(&Geraet);
  Dokument.setDefaultFont(Grundschrift);
  Dokument.setDocumentMargin(0);
  Dokument.setDefaultStyleSheet(Stil());
  Dokument.setHtml(BlattHtml(Inhalt));
  if (Inhalt.Leitungsbild) LeitungsbildEinsetzen(Dokument, Inhalt, Breite, MmInPunkte(BildHoeheMm, Geraet));
  RechenwegAnhaengen(Dokument, RechenwegHtml(Inhalt.Blatt.Rechenweg));
  // The page size is set last, after the drawing and the worked solution are in, so pageCount
  // counts all of it.
  Dokument.setPageSize(QSizeF(Breite, SeitenHoehe));

  const int Seiten = Dokument.pageCount();
  Maler.setFont(Fussschrift);
  for (int Seite = 0; Seite < Seiten; ++Seite) {
    if (Seite > 0) Geraet.newPage();
    Maler.save();
    // The whole document is shifted up by the earlier pages and clipped to this page's slice. With
    // SeitenHoehe 3000, the second page shows y 3000 to 6000 at the top.
    Maler.translate(0, -Seite * SeitenHoehe);
    const QRectF Ausschnitt(0, Seite * SeitenHoehe, Breite, SeitenHoehe);
    Maler.setClipRect(Ausschnitt);
    QAbstractTextDocumentLayout::PaintContext Kontext;
    Kontext.clip = Ausschnitt;
    Dokument.documentLayout()->draw(&Maler, Kontext);
    Maler.restore();
    // The footer starts a quarter of its height below the body and fills the remaining three
    // quarters.
    FusszeileMalen(Maler, QRectF(0, SeitenHoehe + FussHoehe * 0.25, Breite, FussHoehe * 0.75),
                   Inhalt.Fusszeile, Seite + 1, Seiten);
  }
  Maler.end();
  return Seiten;
}

bool BlattAlsPdf(QIODevice& Ziel, const TBerechnungsblattInhalt& Inhalt) {
  // An unwritable target fails before any layout work is done.
  if (!Ziel.isWritable()) return false;
  // The writer does not report failed writes: the document is made in
  // memory, and the one write to the target is checked.
  QBuffer Puffer;
  Puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter Schreiber(&Puffer);
    // At 300 dpi the device units are 1/300 inch, so MmInPunkte and the font metrics work at that
    // resolution.
    Schreiber.setResolution(300);
    Schreiber.setCreator(QStringLiteral("Strangwerk"));
    Schreiber.setTitle(QString::fromStdString(Inhalt.Blatt.Titel));
    if (BlattDrucken(Schreiber, Inhalt) == 0) return false;
  }
  const QByteArray& Daten = Puffer.data();
  // True only when one write took every byte of the buffer.
  return Ziel.write(Daten) == Daten.size();
}

#include "berechnungsblatt.moc"
