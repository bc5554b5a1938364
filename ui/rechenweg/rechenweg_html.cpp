/*
 * Turns a display model of the worked solution into HTML: a shaded result box built from its
 * points, then each group as a heading over a two-column table of rows. Every text from the model
 * goes through Html, which escapes it, before it enters markup. The input and warning colours are
 * set once here. The overload taking steps first builds the display model with RechenwegAnzeige
 * and then takes the same path.
 */
#include "ui/rechenweg/rechenweg_html.h"

#include <QStringList>

#include "formular/rechenweg_anzeige.h"

namespace {

QString Html(const std::string& Utf8) { return QString::fromStdString(Utf8).toHtmlEscaped(); }

const QString Eingabefarbe = QStringLiteral("#fff3b0");
const QString Warnfarbe = QStringLiteral("#b00000");

QString Warnend(const QString& Text) {
  return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(Warnfarbe, Text);
}

// A point reads front text, an optional bold middle, then back text; a warning turns the whole
// line red.
QString Punkt(const TErgebnisPunkt& P) {
  QString Text = Html(P.Vorne);
  if (!P.Stark.empty()) Text += QStringLiteral("<b>%1</b>").arg(Html(P.Stark));
  Text += Html(P.Hinten);
  return P.Warnung ? Warnend(Text) : Text;
}

// What the run comes to, at the top of the page.
QString Ergebnisse(const std::vector<TErgebnisPunkt>& Punkte) {
  // No points give no box at all rather than an empty table.
  if (Punkte.empty()) return {};
  QStringList Zeilen;
  for (const TErgebnisPunkt& P : Punkte) Zeilen << Punkt(P);
  return QStringLiteral(
             "<table cellpadding=\"6\" style=\"background-color:#eef4ff\" width=\"100%\"><tr><td>") +
         QStringLiteral("<b>Ergebnis</b><br>") + Zeilen.join(QStringLiteral("<br>")) +
         QStringLiteral("</td></tr></table>");
}

// "(Bericht: »…«)" and "(Ausgabetabelle: »…«)", the report's exact texts.
QString Belege(const std::vector<std::string>& Belege) {
  QString Text;
  for (const std::string& Beleg : Belege)
    Text += QStringLiteral(" <span style=\"color:#606060\">(%1)</span>").arg(Html(Beleg));
  return Text;
}

QString Zeile(const TRechenwegZeile& Z) {
  QStringList Rechnung;
  for (const std::string& Teil : Z.Rechnung) Rechnung << Html(Teil);
  // The result is bold, and highlighted on top of that when it is an input; it is appended only
  // when it is non-empty, so a row never ends in " = ".
  QString Ergebnis = QStringLiteral("<b>%1</b>").arg(Html(Z.Ergebnis));
  if (Z.Eingabe)
    Ergebnis = QStringLiteral("<span style=\"background-color:%1\">%2</span>").arg(Eingabefarbe, Ergebnis);
  if (!Z.Ergebnis.empty()) Rechnung << Ergebnis;
  // Parts "U = I·R" and "10·2" with result "20 V" read "U = I·R = 10·2 = 20 V", followed by the
  // report references.
  QString Text = QStringLiteral("<tr><td valign=\"top\">%1</td><td>%2%3")
                     .arg(Html(Z.Was), Rechnung.join(QStringLiteral(" = ")), Belege(Z.Belege));
  // The conclusion goes on its own line in italics and is red only in rows marked as warnings.
  if (!Z.Folgerung.empty())
    Text += QStringLiteral("<br><i%1>%2</i>")
                .arg(Z.Warnung ? QStringLiteral(" style=\"color:%1\"").arg(Warnfarbe) : QString(),
                     Html(Z.Folgerung));
  return Text + QStringLiteral("</td></tr>");
}

QString Gruppe(const TRechenwegGruppe& G) {
  QString Text = QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">").arg(Html(G.Titel));
  for (const TRechenwegZeile& Z : G.Zeilen) Text += Zeile(Z);
  return Text + QStringLiteral("</table>");
}

}  // namespace

QString RechenwegHtml(const TRechenweg& Schritte) {
  // Empty steps return before any display model is built.
  if (Schritte.empty()) return {};
  return RechenwegHtml(RechenwegAnzeige(Schritte));
}

QString RechenwegHtml(const TRechenwegAnzeige& Anzeige) {
  // With neither points nor groups the result is an empty string, not an empty page.
  if (Anzeige.Ergebnis.empty() && Anzeige.Gruppen.empty()) return {};
  QString Text = QStringLiteral("<html><body>") + Ergebnisse(Anzeige.Ergebnis);
  for (const TRechenwegGruppe& G : Anzeige.Gruppen) Text += Gruppe(G);
  return Text + QStringLiteral("</body></html>");
}

// The sentence is converted from UTF-8 without escaping; the page sets it as plain text.
QString RechenwegHinweis() { return QString::fromStdString(RechenwegHinweisText()); }
