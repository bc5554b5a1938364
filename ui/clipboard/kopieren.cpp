/*
 * Builds clipboard contents for the calculation window: report lines as plain text, tables as
 * tab-separated text plus an HTML table, and a whole sheet as one text and one HTML document. The
 * helpers in the anonymous namespace turn rows of cells into text or HTML. The public builders
 * combine them into a new QMimeData, and the ...Kopieren functions hand that object to the system
 * clipboard through Setzen. ListenKopierer adds Ctrl+C to a report list and reuses BerichtAlsMime
 * and ListenZeilen when nothing is selected.
 */
#include "ui/clipboard/kopieren.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>

#include "ui/blatt/berechnungsblatt.h"
#include "ui/grids/string_grid.h"

namespace {

// Joins cells with tabs and rows with newlines, with no trailing newline: {{"a","b"},{"c"}} gives
// "a\tb\nc". An empty list gives an empty string.
QString TabellenText(const QVector<QStringList>& Zeilen) {
  QStringList Text;
  for (const QStringList& Zellen : Zeilen) Text << Zellen.join(u'\t');
  return Text.join(u'\n');
}

// Blanks inside a cell stay as the window shows them ("Iges     A").
QString TabellenHtml(const QVector<QStringList>& Zeilen) {
  QString Html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
  for (qsizetype i = 0; i < Zeilen.size(); ++i) {
    // Row 0 becomes a row of th cells, so callers put their column titles first. An empty list
    // yields only the empty table element.
    const QString Zelle = i == 0 ? QStringLiteral("th") : QStringLiteral("td");
    Html += QStringLiteral("<tr>");
    // Each cell text is HTML-escaped before insertion, so "<" or "&" in a value arrives as text
    // and not as markup.
    for (const QString& Text : Zeilen[i])
      Html += QStringLiteral("<%1 style=\"white-space:pre\">%2</%1>").arg(Zelle, Text.toHtmlEscaped());
    Html += QStringLiteral("</tr>");
  }
  return Html + QStringLiteral("</table>");
}

// Wraps a fragment in a full HTML page whose meta tag declares UTF-8 for characters beyond ASCII
// in the texts.
QString HtmlDokument(const QString& Inhalt) {
  return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + Inhalt +
         QStringLiteral("</body></html>");
}

// Converts a std::string grid, read as UTF-8, cell by cell into Qt rows; each row keeps its own
// length.
QVector<QStringList> Zeilen(const std::vector<std::vector<std::string>>& Tabelle) {
  QVector<QStringList> Zeilen;
  for (const std::vector<std::string>& Zellen : Tabelle) {
    QStringList Reihe;
    for (const std::string& Zelle : Zellen) Reihe << QString::fromStdString(Zelle);
    Zeilen << Reihe;
  }
  return Zeilen;
}

// Gives one two-cell row per input, name then value, in the order Blatt.Eingaben iterates.
QVector<QStringList> EingabenAlsZeilen(const TBerechnungsblatt& Blatt) {
  QVector<QStringList> Zeilen;
  for (const auto& [Name, Wert] : Blatt.Eingaben)
    Zeilen << QStringList{QString::fromStdString(Name), QString::fromStdString(Wert)};
  return Zeilen;
}

// The sheet's section "Nachweis" as text lines and HTML: its inputs, a
// message or the table of the checks with the headline, the assumptions.
void NachweisAnhaengen(const TBlattNachweis& N, QStringList& Text, QString& Html) {
  // Shorthand for converting the section's UTF-8 std::string fields to QString.
  const auto Q = [](const std::string& Utf8) { return QString::fromStdString(Utf8); };
  QVector<QStringList> Eingaben;
  for (const auto& [Name, Wert] : N.Eingaben) Eingaben << QStringList{Q(Name), Q(Wert)};
  // Each section in the text starts with an empty line, so the parts are separated by blank lines.
  Text << QString() << QStringLiteral("Nachweis") << TabellenText(Eingaben);
  Html += QStringLiteral("<h3>Nachweis</h3>") + TabellenHtml(Eingaben);
  // The message is added only when non-empty, and in the HTML it is shown in red bold like the
  // notes in AllesAlsMime.
  if (!N.Meldung.empty()) {
    Text << QString() << Q(N.Meldung);
    Html += QStringLiteral("<p style=\"color:#c00000\"><b>%1</b></p>").arg(Q(N.Meldung).toHtmlEscaped());
  }
  if (!N.Pruefungen.empty()) {
    // The check table carries its own header row, so TabellenHtml renders these column titles as
    // th cells.
    QVector<QStringList> Tabelle{{"Prüfung", "Wert", "Grenze", "Ergebnis"}};
    for (const TNachweisPruefZeile& Z : N.Pruefungen)
      Tabelle << QStringList{Q(Z.Pruefung), Q(Z.Wert), Q(Z.Grenze), Q(Z.StatusText)};
    Text << QString() << TabellenText(Tabelle);
    Html += QStringLiteral("<br>") + TabellenHtml(Tabelle);
  }
  if (!N.Ueberschrift.empty()) {
    Text << QString() << Q(N.Ueberschrift);
    Html += QStringLiteral("<p><b>%1</b></p>").arg(Q(N.Ueberschrift).toHtmlEscaped());
  }
  QStringList Annahmen;
  for (const std::string& Annahme : N.Annahmen) Annahmen << Q(Annahme);
  // The assumptions line is written even when there are none, and then reads "Annahmen: " with
  // nothing after it. All assumptions share this one line, separated by blanks.
  Text << QString() << QStringLiteral("Annahmen: ") + Annahmen.join(u' ');
  Html += QStringLiteral("<p>Annahmen: %1</p>").arg(Annahmen.join(u' ').toHtmlEscaped());
}

// QClipboard::setMimeData takes ownership of the object, so callers pass a new object from a
// builder and never delete it.
void Setzen(QMimeData* Daten) { QGuiApplication::clipboard()->setMimeData(Daten); }

// Ctrl+C in the report list: the selected line, or all lines.
class ListenKopierer : public QObject {
 public:
  // The list is the filter's parent, so the filter is destroyed together with the list.
  explicit ListenKopierer(QListWidget& Liste) : QObject(&Liste), Liste_(Liste) {}

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    // ShortcutOverride is handled as well as KeyPress. Accepting the override tells Qt the key is
    // used here, so no window shortcut bound to Ctrl+C takes it, and the key press that follows
    // does the copy.
    const bool Taste = Ereignis->type() == QEvent::KeyPress || Ereignis->type() == QEvent::ShortcutOverride;
    if (Objekt != &Liste_ || !Taste || !static_cast<QKeyEvent*>(Ereignis)->matches(QKeySequence::Copy))
      return QObject::eventFilter(Objekt, Ereignis);
    Ereignis->accept();
    // Only the KeyPress copies; the override event is accepted and consumed without copying.
    if (Ereignis->type() == QEvent::KeyPress) {
      const QList<QListWidgetItem*> Auswahl = Liste_.selectedItems();
      // With no selection the whole list goes to the clipboard as plain text. Otherwise only the
      // first selected item's text is copied, even when several items are selected.
      if (Auswahl.isEmpty())
        Setzen(BerichtAlsMime(ListenZeilen(Liste_)));
      else
        QGuiApplication::clipboard()->setText(Auswahl.first()->text());
    }
    // Returning true stops the list's own handling of the copy key.
    return true;
  }

 private:
  QListWidget& Liste_;
};

}  // namespace

// Produces plain text only, with lines joined by newlines; an empty list gives empty text.
QMimeData* BerichtAlsMime(const QStringList& Zeilen) {
  auto* Daten = new QMimeData;
  Daten->setText(Zeilen.join(u'\n'));
  return Daten;
}

// Sets both text and HTML from the same rows, so a target can take either the table or the
// tab-separated form.
QMimeData* TabelleAlsMime(const QVector<QStringList>& Zeilen) {
  auto* Daten = new QMimeData;
  Daten->setText(TabellenText(Zeilen));
  Daten->setHtml(HtmlDokument(TabellenHtml(Zeilen)));
  return Daten;
}

QMimeData* AllesAlsMime(const TBerechnungsblattInhalt& Inhalt) {
  const TBerechnungsblatt& Blatt = Inhalt.Blatt;
  QStringList Text;
  QString Html;
  // The head line is the sheet title, a comma, and the date as day.month.year with two-digit day
  // and month.
  const QString Kopf = QString::fromStdString(Blatt.Titel) + QStringLiteral(", ") +
                       Inhalt.Datum.toString(QStringLiteral("dd.MM.yyyy"));
  Text << Kopf;
  Html += QStringLiteral("<h2>%1</h2>").arg(Kopf.toHtmlEscaped());
  if (!Blatt.Notizen.empty()) {
    const QString Notizen = QString::fromStdString(Blatt.Notizen);
    Text << Notizen;
    // Notes are escaped first and only then do line breaks become <br>; in the reverse order the
    // <br> tags themselves would be escaped.
    Html += QStringLiteral("<p>%1</p>").arg(Notizen.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
  }
  // The stale-input note comes before the error note, and each appears only when non-empty.
  for (const std::string& Note : {Blatt.Veraltet, Blatt.Fehler}) {
    if (Note.empty()) continue;
    const QString Hinweis = QString::fromStdString(Note);
    Text << Hinweis;
    Html += QStringLiteral("<p style=\"color:#c00000\"><b>%1</b></p>").arg(Hinweis.toHtmlEscaped());
  }

  const QVector<QStringList> Eingaben = EingabenAlsZeilen(Blatt);
  Text << QString() << QStringLiteral("Eingaben") << TabellenText(Eingaben);
  Html += QStringLiteral("<h3>Eingaben</h3>") + TabellenHtml(Eingaben);
  // The input grid follows the name/value table only when the sheet has one.
  if (!Blatt.Eingabetabelle.empty()) {
    const QVector<QStringList> Gitter = Zeilen(Blatt.Eingabetabelle);
    Text << QString() << TabellenText(Gitter);
    Html += QStringLiteral("<br>") + TabellenHtml(Gitter);
  }

  Text << QString() << QStringLiteral("Bericht");
  // The report is one pre-formatted paragraph, so the spacing inside its lines stays aligned. Each
  // line is escaped on its own, and the lines are then joined with <br>.
  Html += QStringLiteral("<h3>Bericht</h3><p style=\"white-space:pre\">");
  QStringList Bericht;
  for (const TBlattBerichtszeile& Zeile : Blatt.Bericht) {
    Text << QString::fromStdString(Zeile.Text);
    Bericht << QString::fromStdString(Zeile.Text).toHtmlEscaped();
  }
  Html += Bericht.join(QStringLiteral("<br>")) + QStringLiteral("</p>");

  if (!Blatt.Ausgabetabelle.empty()) {
    const QVector<QStringList> Ausgabe = Zeilen(Blatt.Ausgabetabelle);
    Text << QString() << QStringLiteral("Ausgabetabelle") << TabellenText(Ausgabe);
    Html += QStringLiteral("<h3>Ausgabetabelle</h3>") + TabellenHtml(Ausgabe);
  }
  // The Nachweis section is appended last, and only when the sheet holds one.
  if (Blatt.Nachweis) NachweisAnhaengen(*Blatt.Nachweis, Text, Html);

  // Text and HTML were built side by side, so both forms hold the same sections in the same order.
  auto* Daten = new QMimeData;
  Daten->setText(Text.join(u'\n'));
  Daten->setHtml(HtmlDokument(Html));
  return Daten;
}

// Collects the item texts in list order, regardless of any selection.
QStringList ListenZeilen(const QListWidget& Liste) {
  QStringList Zeilen;
  for (int i = 0; i < Liste.count(); ++i) Zeilen << Liste.item(i)->text();
  return Zeilen;
}

QVector<QStringList> GitterZeilen(const StringGrid& Gitter) {
  QVector<QStringList> Zeilen;
  for (int Zeile = 0; Zeile < Gitter.rowCount(); ++Zeile) {
    QStringList Zellen;
    // cell takes the column first, then the row.
    for (int Spalte = 0; Spalte < Gitter.columnCount(); ++Spalte) Zellen << Gitter.cell(Spalte, Zeile);
    Zeilen << Zellen;
  }
  return Zeilen;
}

void BerichtKopieren(const QListWidget& Liste) { Setzen(BerichtAlsMime(ListenZeilen(Liste))); }

void AusgabetabelleKopieren(const StringGrid& Gitter) { Setzen(TabelleAlsMime(GitterZeilen(Gitter))); }

void AllesKopieren(const TBerechnungsblattInhalt& Inhalt) { Setzen(AllesAlsMime(Inhalt)); }

// Call this once per list, because each call installs a further filter.
void ListenKopierenEinrichten(QListWidget& Liste) { Liste.installEventFilter(new ListenKopierer(Liste)); }
