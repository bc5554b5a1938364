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

const QString Hinweis = QStringLiteral("Eingaben nach der Berechnung geändert");

QString TabellenText(const QVector<QStringList>& Zeilen) {
  QStringList Text;
  for (const QStringList& Zellen : Zeilen) Text << Zellen.join(u'\t');
  return Text.join(u'\n');
}

// Blanks inside a cell stay as the window shows them ("Iges     A").
QString TabellenHtml(const QVector<QStringList>& Zeilen) {
  QString Html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
  for (qsizetype i = 0; i < Zeilen.size(); ++i) {
    const QString Zelle = i == 0 ? QStringLiteral("th") : QStringLiteral("td");
    Html += QStringLiteral("<tr>");
    for (const QString& Text : Zeilen[i])
      Html += QStringLiteral("<%1 style=\"white-space:pre\">%2</%1>").arg(Zelle, Text.toHtmlEscaped());
    Html += QStringLiteral("</tr>");
  }
  return Html + QStringLiteral("</table>");
}

QString HtmlDokument(const QString& Inhalt) {
  return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + Inhalt +
         QStringLiteral("</body></html>");
}

QVector<QStringList> EingabenAlsZeilen(const TBerechnungsblattInhalt& Inhalt) {
  QVector<QStringList> Zeilen;
  for (const auto& [Name, Wert] : Inhalt.Eingaben) Zeilen << QStringList{Name, Wert};
  return Zeilen;
}

void Setzen(QMimeData* Daten) { QGuiApplication::clipboard()->setMimeData(Daten); }

// Ctrl+C in the report list: the selected line, or all lines.
class ListenKopierer : public QObject {
 public:
  explicit ListenKopierer(QListWidget& Liste) : QObject(&Liste), Liste_(Liste) {}

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    const bool Taste = Ereignis->type() == QEvent::KeyPress || Ereignis->type() == QEvent::ShortcutOverride;
    if (Objekt != &Liste_ || !Taste || !static_cast<QKeyEvent*>(Ereignis)->matches(QKeySequence::Copy))
      return QObject::eventFilter(Objekt, Ereignis);
    Ereignis->accept();
    if (Ereignis->type() == QEvent::KeyPress) {
      const QList<QListWidgetItem*> Auswahl = Liste_.selectedItems();
      if (Auswahl.isEmpty())
        Setzen(BerichtAlsMime(ListenZeilen(Liste_)));
      else
        QGuiApplication::clipboard()->setText(Auswahl.first()->text());
    }
    return true;
  }

 private:
  QListWidget& Liste_;
};

}  // namespace

QMimeData* BerichtAlsMime(const QStringList& Zeilen) {
  auto* Daten = new QMimeData;
  Daten->setText(Zeilen.join(u'\n'));
  return Daten;
}

QMimeData* TabelleAlsMime(const QVector<QStringList>& Zeilen) {
  auto* Daten = new QMimeData;
  Daten->setText(TabellenText(Zeilen));
  Daten->setHtml(HtmlDokument(TabellenHtml(Zeilen)));
  return Daten;
}

QMimeData* AllesAlsMime(const TBerechnungsblattInhalt& Inhalt) {
  QStringList Text;
  QString Html;
  const QString Kopf =
      Inhalt.Titel + QStringLiteral(", ") + Inhalt.Datum.toString(QStringLiteral("dd.MM.yyyy"));
  Text << Kopf;
  Html += QStringLiteral("<h2>%1</h2>").arg(Kopf.toHtmlEscaped());
  if (Inhalt.EingabenGeaendert) {
    Text << Hinweis;
    Html += QStringLiteral("<p style=\"color:#c00000\"><b>%1</b></p>").arg(Hinweis);
  }
  if (!Inhalt.Fehlermeldung.isEmpty()) {
    Text << Inhalt.Fehlermeldung;
    Html +=
        QStringLiteral("<p style=\"color:#c00000\"><b>%1</b></p>").arg(Inhalt.Fehlermeldung.toHtmlEscaped());
  }

  Text << QString() << QStringLiteral("Eingaben") << TabellenText(EingabenAlsZeilen(Inhalt));
  Html += QStringLiteral("<h3>Eingaben</h3>") + TabellenHtml(EingabenAlsZeilen(Inhalt));
  if (!Inhalt.Eingabetabelle.isEmpty()) {
    Text << QString() << TabellenText(Inhalt.Eingabetabelle);
    Html += QStringLiteral("<br>") + TabellenHtml(Inhalt.Eingabetabelle);
  }

  Text << QString() << QStringLiteral("Bericht") << Inhalt.Berichtszeilen;
  Html += QStringLiteral("<h3>Bericht</h3><p style=\"white-space:pre\">");
  QStringList Zeilen;
  for (const QString& Zeile : Inhalt.Berichtszeilen) Zeilen << Zeile.toHtmlEscaped();
  Html += Zeilen.join(QStringLiteral("<br>")) + QStringLiteral("</p>");

  // After a failed run the output grid may still hold an older result.
  if (Inhalt.Fehlermeldung.isEmpty() && !Inhalt.Ausgabetabelle.isEmpty()) {
    Text << QString() << QStringLiteral("Ausgabetabelle") << TabellenText(Inhalt.Ausgabetabelle);
    Html += QStringLiteral("<h3>Ausgabetabelle</h3>") + TabellenHtml(Inhalt.Ausgabetabelle);
  }

  auto* Daten = new QMimeData;
  Daten->setText(Text.join(u'\n'));
  Daten->setHtml(HtmlDokument(Html));
  return Daten;
}

QStringList ListenZeilen(const QListWidget& Liste) {
  QStringList Zeilen;
  for (int i = 0; i < Liste.count(); ++i) Zeilen << Liste.item(i)->text();
  return Zeilen;
}

QVector<QStringList> GitterZeilen(const StringGrid& Gitter) {
  QVector<QStringList> Zeilen;
  for (int Zeile = 0; Zeile < Gitter.rowCount(); ++Zeile) {
    QStringList Zellen;
    for (int Spalte = 0; Spalte < Gitter.columnCount(); ++Spalte) Zellen << Gitter.cell(Spalte, Zeile);
    Zeilen << Zellen;
  }
  return Zeilen;
}

void BerichtKopieren(const QListWidget& Liste) { Setzen(BerichtAlsMime(ListenZeilen(Liste))); }

void AusgabetabelleKopieren(const StringGrid& Gitter) { Setzen(TabelleAlsMime(GitterZeilen(Gitter))); }

void AllesKopieren(const TBerechnungsblattInhalt& Inhalt) { Setzen(AllesAlsMime(Inhalt)); }

void ListenKopierenEinrichten(QListWidget& Liste) { Liste.installEventFilter(new ListenKopierer(Liste)); }

QString EinfuegenMeldung(int Verworfen) {
  if (Verworfen <= 0) return {};
  if (Verworfen == 1) return QStringLiteral("1 Wert passte nicht in die Tabelle und wurde verworfen.");
  return QStringLiteral("%1 Werte passten nicht in die Tabelle und wurden verworfen.").arg(Verworfen);
}
