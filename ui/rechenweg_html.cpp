/*
 * Builds the worked-solution HTML directly from the run's step list. SchrittText words each step.
 * Ergebnisse searches the whole list for particular step kinds to fill the result box.
 * RechenwegHtml walks the steps in NachGruppen order and opens a new heading and table each time
 * the group changes. Every run text is escaped through Html before it enters markup, and a step's
 * group decides whether its conclusion is coloured as a warning.
 */
#include "ui/rechenweg_html.h"

#include <QStringList>

#include "zahlen/lesbare_zahl.h"
#include "calc/rechenweg_text.h"

namespace {

QString Html(const std::string& Utf8) { return QString::fromStdString(Utf8).toHtmlEscaped(); }

const QString Eingabefarbe = QStringLiteral("#fff3b0");
const QString Warnfarbe = QStringLiteral("#b00000");

// "(Bericht: »…«)" and "(Ausgabetabelle: »…«)", the report's exact texts.
QString Belege(const TSchrittText& T) {
  QString Text;
  // Each reference is added only when its text exists, under its own label.
  if (!T.Bericht.empty())
    Text += QStringLiteral(" <span style=\"color:#606060\">(Bericht: »%1«)</span>").arg(Html(T.Bericht));
  if (!T.Gitter.empty())
    Text +=
        QStringLiteral(" <span style=\"color:#606060\">(Ausgabetabelle: »%1«)</span>").arg(Html(T.Gitter));
  return Text;
}

QString Zeile(const TRechenSchritt& S) {
  const TSchrittText T = SchrittText(S);
  QStringList Rechnung;
  // Formula, numbers and result are joined with " = ", and empty parts are skipped.
  if (!T.Formel.empty()) Rechnung << Html(T.Formel);
  if (!T.Eingesetzt.empty()) Rechnung << Html(T.Eingesetzt);
  QString Ergebnis = QStringLiteral("<b>%1</b>").arg(Html(T.Ergebnis));
  if (T.Eingabe)
    Ergebnis = QStringLiteral("<span style=\"background-color:%1\">%2</span>").arg(Eingabefarbe, Ergebnis);
  if (!T.Ergebnis.empty()) Rechnung << Ergebnis;
  QString Text = QStringLiteral("<tr><td valign=\"top\">%1</td><td>%2%3")
                     .arg(Html(T.Was), Rechnung.join(QStringLiteral(" = ")), Belege(T));
  if (!T.Folgerung.empty()) {
    // A conclusion is coloured only for steps in the Warnungen group.
    const bool Warnung = Gruppe(S.Art) == TSchrittGruppe::Warnungen;
    Text += QStringLiteral("<br><i%1>%2</i>")
                .arg(Warnung ? QStringLiteral(" style=\"color:%1\"").arg(Warnfarbe) : QString(),
                     Html(T.Folgerung));
  }
  return Text + QStringLiteral("</td></tr>");
}

// Returns the first step of that kind, or nullptr; later steps of the same kind are ignored.
const TRechenSchritt* Finde(const TRechenweg& Schritte, TSchrittArt Art) {
  for (const TRechenSchritt& S : Schritte)
    if (S.Art == Art) return &S;
  return nullptr;
}

// What the run comes to, at the top of the page.
QString Ergebnisse(const TRechenweg& Schritte) {
  QStringList Punkte;
  // The box lists cross-section, fuse and voltage drop in this order, each only when its step
  // exists and formatted by LesbareZahl with its unit, then the warnings and errors in step order.
  if (const TRechenSchritt* Q = Finde(Schritte, TSchrittArt::ZuVerlegen))
    Punkte << QStringLiteral("Zu verlegender Querschnitt: <b>%1</b> – %2")
                  .arg(Html(LesbareZahl(Q->Ergebnis, "mm²")), Html(SchrittText(*Q).Folgerung));
  if (const TRechenSchritt* N = Finde(Schritte, TSchrittArt::Nennstrom))
    Punkte << QStringLiteral("Sicherung: <b>%1</b>").arg(Html(LesbareZahl(N->Ergebnis, "A")));
  if (const TRechenSchritt* U = Finde(Schritte, TSchrittArt::Uv)) {
    QString Text = QStringLiteral("Spannungsfall: <b>%1</b>").arg(Html(LesbareZahl(U->Ergebnis, "V")));
    // The percentage is appended only when a UvProzent step exists as well.
    if (const TRechenSchritt* P = Finde(Schritte, TSchrittArt::UvProzent))
      Text += QStringLiteral(" (%1)").arg(Html(LesbareZahl(P->Ergebnis, "%")));
    Punkte << Text;
  }
  // A warning step adds its Was text and an error step its Meldung, each in the warning colour.
  for (const TRechenSchritt& S : Schritte) {
    if (Gruppe(S.Art) == TSchrittGruppe::Warnungen)
      Punkte << QStringLiteral("<span style=\"color:%1\">Achtung: %2</span>")
                    .arg(Warnfarbe, Html(SchrittText(S).Was));
    if (S.Art == TSchrittArt::Fehler)
      Punkte << QStringLiteral("<span style=\"color:%1\"><b>Die Berechnung bricht ab:</b> %2</span>")
                    .arg(Warnfarbe, Html(S.Meldung));
  }
  // No matching steps give no box.
  if (Punkte.isEmpty()) return {};
  return QStringLiteral(
             "<table cellpadding=\"6\" style=\"background-color:#eef4ff\" width=\"100%\"><tr><td>") +
         QStringLiteral("<b>Ergebnis</b><br>") + Punkte.join(QStringLiteral("<br>")) +
         QStringLiteral("</td></tr></table>");
}

}  // namespace

QString RechenwegHtml(const TRechenweg& Schritte) {
  if (Schritte.empty()) return {};
  QString Text = QStringLiteral("<html><body>") + Ergebnisse(Schritte);
  // Offen is false at first and forces the first heading, so the starting value of Aktuell is
  // never compared.
  bool Offen = false;
  TSchrittGruppe Aktuell{};
  // One heading goes up for each run of equal groups in the order NachGruppen returns; a group
  // that came back after another would get a second heading.
  for (const TRechenSchritt& S : NachGruppen(Schritte)) {
    if (!Offen || Gruppe(S.Art) != Aktuell) {
      if (Offen) Text += QStringLiteral("</table>");
      Aktuell = Gruppe(S.Art);
      Text += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                  .arg(Html(GruppenTitel(Aktuell)));
      Offen = true;
    }
    Text += Zeile(S);
  }
  // Closes the last table; when NachGruppen yields nothing, no table was opened.
  if (Offen) Text += QStringLiteral("</table>");
  return Text + QStringLiteral("</body></html>");
}

QString RechenwegHinweis() {
  return QStringLiteral(
      "Hier erscheint der Rechenweg, sobald Sie auf der Seite „Berechnung für Kupferleitungen“ "
      "auf „Berechnen“ klicken oder eine Beispielaufgabe wählen.");
}
