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
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace {

const QMarginsF RandMm{18, 14, 15, 12};
constexpr qreal BildHoeheMm = 48;
constexpr int LeitungsbildTyp = QTextFormat::UserObject + 1;
const QString Platzhalter = QStringLiteral("\u2063Leitungsbild\u2063");
const QString Rot = QStringLiteral("#c00000");
const QString Schrift = QStringLiteral("Liberation Sans");

QString Html(const QString& Text) { return Text.toHtmlEscaped(); }

// The line drawing as an object of the text: it gets a rect of its own size
// wherever the layout puts it, and paints through the caller's callback.
class LeitungsbildObjekt : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  LeitungsbildObjekt(std::function<void(QPainter&, const QRectF&)> Zeichnen, QSizeF Groesse, QObject* Eltern)
      : QObject(Eltern), Zeichnen_(std::move(Zeichnen)), Groesse_(Groesse) {}

  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return Groesse_; }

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

QString Tabelle(const QVector<QStringList>& Zeilen, bool MitKopf, const QString& Breite = {}) {
  QString Text = QStringLiteral("<table class=\"gitter\" cellspacing=\"0\" cellpadding=\"3\"%1>")
                     .arg(Breite.isEmpty() ? QString() : QStringLiteral(" width=\"%1\"").arg(Breite));
  for (qsizetype i = 0; i < Zeilen.size(); ++i) {
    const bool Kopf = MitKopf && i == 0;
    Text += QStringLiteral("<tr>");
    for (qsizetype Spalte = 0; Spalte < Zeilen[i].size(); ++Spalte) {
      const bool Fest = Kopf || Spalte == 0;
      Text += QStringLiteral("<td%1>%2</td>")
                  .arg(Fest ? QStringLiteral(" class=\"fest\"") : QString(), Html(Zeilen[i][Spalte]));
    }
    Text += QStringLiteral("</tr>");
  }
  return Text + QStringLiteral("</table>");
}

QString Hinweis(const QString& Text) {
  return QStringLiteral(
             "<table class=\"hinweis\" width=\"100%\" border=\"2\" cellspacing=\"0\" "
             "cellpadding=\"5\"><tr><td>") +
         Html(Text) + QStringLiteral("</td></tr></table>");
}

QString Kopf(const TBerechnungsblattInhalt& Inhalt) {
  const QString Titel = Inhalt.Titel.isEmpty() ? QStringLiteral("Neue Berechnung") : Inhalt.Titel;
  return QStringLiteral(
             "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
             "<td><span class=\"titel\">%1</span><br>Berechnungsblatt Kupferleitung</td>"
             "<td align=\"right\" valign=\"top\">%2</td></tr></table><hr>")
      .arg(Html(Titel), Html(Inhalt.Datum.toString(QStringLiteral("dd.MM.yyyy"))));
}

QString Eingaben(const TBerechnungsblattInhalt& Inhalt) {
  QVector<QStringList> Werte;
  for (const auto& [Name, Wert] : Inhalt.Eingaben) Werte << QStringList{Name, Wert};
  QString Text =
      QStringLiteral("<h3>Eingaben</h3><table cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"top\">") +
      Tabelle(Werte, false) + QStringLiteral("</td>");
  if (!Inhalt.Eingabetabelle.isEmpty())
    Text += QStringLiteral("<td width=\"24\"></td><td valign=\"top\">") +
            Tabelle(Inhalt.Eingabetabelle, true) + QStringLiteral("</td>");
  return Text + QStringLiteral("</tr></table>");
}

// One row per line, so a line is never cut by the page and long lines wrap
// inside their row; the report's double blanks stay.
QString Bericht(const QStringList& Zeilen) {
  QString Text =
      QStringLiteral("<h3>Ergebnis</h3><table class=\"bericht\" cellspacing=\"0\" cellpadding=\"1\">");
  for (const QString& Zeile : Zeilen) {
    const bool Warnung = Zeile.startsWith(QStringLiteral("Achtung"));
    Text += QStringLiteral("<tr><td%1>%2</td></tr>")
                .arg(Warnung ? QStringLiteral(" class=\"warnung\"") : QString(),
                     Zeile.isEmpty() ? QStringLiteral("&nbsp;") : Html(Zeile));
  }
  return Text + QStringLiteral("</table>");
}

QString Stil() {
  return QStringLiteral(
             "h3 { font-size: 11pt; margin-top: 10px; margin-bottom: 4px; }"
             ".titel { font-size: 16pt; font-weight: bold; }"
             ".gitter { border-collapse: collapse; border: 1px solid #808080; }"
             ".gitter td { border: 1px solid #808080; white-space: pre-wrap; }"
             ".fest { background-color: #ececec; }"
             ".bericht td { white-space: pre-wrap; }"
             ".warnung { color: %1; font-weight: bold; }"
             ".hinweis { border-color: %1; border-style: solid; margin-top: 6px; }"
             ".hinweis td { color: %1; font-weight: bold; font-size: 12pt; }")
      .arg(Rot);
}

QString BlattHtml(const TBerechnungsblattInhalt& Inhalt) {
  QString Text = Kopf(Inhalt);
  if (Inhalt.EingabenGeaendert) Text += Hinweis(QStringLiteral("Eingaben nach der Berechnung geändert"));
  if (!Inhalt.Fehlermeldung.isEmpty()) Text += Hinweis(Inhalt.Fehlermeldung);
  Text += Eingaben(Inhalt);
  if (Inhalt.Leitungsbild) Text += QStringLiteral("<h3>Leitung</h3><p>%1</p>").arg(Platzhalter);
  if (!Inhalt.Berichtszeilen.isEmpty()) Text += Bericht(Inhalt.Berichtszeilen);
  // After a failed run the output grid may still hold an older result.
  if (Inhalt.Fehlermeldung.isEmpty() && !Inhalt.Ausgabetabelle.isEmpty())
    Text += QStringLiteral("<h3>Ausgabetabelle</h3>") + Tabelle(Inhalt.Ausgabetabelle, true);
  return Text;
}

void LeitungsbildEinsetzen(QTextDocument& Dokument, const TBerechnungsblattInhalt& Inhalt, qreal Breite,
                           qreal Hoehe) {
  auto* Objekt = new LeitungsbildObjekt(Inhalt.Leitungsbild, QSizeF(Breite, Hoehe), &Dokument);
  Dokument.documentLayout()->registerHandler(LeitungsbildTyp, Objekt);
  QTextCursor Fund = Dokument.find(Platzhalter);
  if (Fund.isNull()) return;
  QTextCharFormat Format;
  Format.setObjectType(LeitungsbildTyp);
  Fund.insertText(QString(QChar::ObjectReplacementCharacter), Format);
}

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
  Maler.setPen(QPen(Qt::gray, 0));
  Maler.drawLine(Bereich.topLeft(), Bereich.topRight());
  Maler.setPen(Qt::black);
  const QString Nummer = QStringLiteral("Seite %1 von %2").arg(Seite).arg(Seiten);
  const qreal NummerBreite = QFontMetricsF(Maler.font(), Maler.device()).horizontalAdvance(Nummer + "MM");
  Maler.drawText(Bereich.adjusted(0, 0, -NummerBreite, 0),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Text);
  Maler.drawText(Bereich, Qt::AlignRight | Qt::AlignVCenter, Nummer);
  Maler.restore();
}

qreal MmInPunkte(qreal Mm, const QPaintDevice& Geraet) { return Mm * Geraet.logicalDpiY() / 25.4; }

}  // namespace

int BlattDrucken(QPagedPaintDevice& Geraet, const TBerechnungsblattInhalt& Inhalt) {
  Geraet.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, RandMm, QPageLayout::Millimeter));
  QPainter Maler;
  if (!Maler.begin(&Geraet)) return 0;

  QFont Grundschrift(Schrift);
  Grundschrift.setPointSizeF(9.5);
  QFont Fussschrift(Schrift);
  Fussschrift.setPointSizeF(8);
  const qreal Breite = Geraet.width();
  const qreal FussHoehe = QFontMetricsF(Fussschrift, &Geraet).height() * 2.6;
  const qreal SeitenHoehe = Geraet.height() - FussHoehe;

  QTextDocument Dokument;
  Dokument.documentLayout()->setPaintDevice(&Geraet);
  Dokument.setDefaultFont(Grundschrift);
  Dokument.setDocumentMargin(0);
  Dokument.setDefaultStyleSheet(Stil());
  Dokument.setHtml(BlattHtml(Inhalt));
  if (Inhalt.Leitungsbild) LeitungsbildEinsetzen(Dokument, Inhalt, Breite, MmInPunkte(BildHoeheMm, Geraet));
  RechenwegAnhaengen(Dokument, Inhalt.RechenwegHtml);
  Dokument.setPageSize(QSizeF(Breite, SeitenHoehe));

  const int Seiten = Dokument.pageCount();
  Maler.setFont(Fussschrift);
  for (int Seite = 0; Seite < Seiten; ++Seite) {
    if (Seite > 0) Geraet.newPage();
    Maler.save();
    Maler.translate(0, -Seite * SeitenHoehe);
    const QRectF Ausschnitt(0, Seite * SeitenHoehe, Breite, SeitenHoehe);
    Maler.setClipRect(Ausschnitt);
    QAbstractTextDocumentLayout::PaintContext Kontext;
    Kontext.clip = Ausschnitt;
    Dokument.documentLayout()->draw(&Maler, Kontext);
    Maler.restore();
    FusszeileMalen(Maler, QRectF(0, SeitenHoehe + FussHoehe * 0.25, Breite, FussHoehe * 0.75),
                   Inhalt.Fusszeile, Seite + 1, Seiten);
  }
  Maler.end();
  return Seiten;
}

bool BlattAlsPdf(QIODevice& Ziel, const TBerechnungsblattInhalt& Inhalt) {
  if (!Ziel.isWritable()) return false;
  // The writer does not report failed writes: the document is made in
  // memory, and the one write to the target is checked.
  QBuffer Puffer;
  Puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter Schreiber(&Puffer);
    Schreiber.setResolution(300);
    Schreiber.setCreator(QStringLiteral("Strangwerk"));
    Schreiber.setTitle(Inhalt.Titel.isEmpty() ? QStringLiteral("Neue Berechnung") : Inhalt.Titel);
    if (BlattDrucken(Schreiber, Inhalt) == 0) return false;
  }
  const QByteArray& Daten = Puffer.data();
  return Ziel.write(Daten) == Daten.size();
}

#include "berechnungsblatt.moc"
