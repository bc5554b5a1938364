#include "ui/uebung/uebung_bewertung_text.h"

QString UrteilText(TUrteil Urteil) {
  switch (Urteil) {
    case TUrteil::Richtig:
      return QStringLiteral("richtig");
    case TUrteil::Falsch:
      return QStringLiteral("falsch");
    case TUrteil::Folgefehler:
      return QStringLiteral("Folgefehler");
    case TUrteil::NichtBeantwortet:
      break;
  }
  return QStringLiteral("nicht beantwortet");
}

QString SchrittZeile(const TSchrittText& Schritt) {
  QString Zeile = QString::fromStdString(Schritt.Was) + QStringLiteral(": ");
  if (!Schritt.Formel.empty()) Zeile += QString::fromStdString(Schritt.Formel) + QStringLiteral(" = ");
  if (!Schritt.Eingesetzt.empty())
    Zeile += QString::fromStdString(Schritt.Eingesetzt) + QStringLiteral(" = ");
  return Zeile + QString::fromStdString(Schritt.Ergebnis);
}

QString BewertungText(const TFragenBewertung& B) {
  QString Text = UrteilText(B.Urteil);
  if (B.Urteil == TUrteil::Folgefehler)
    Text += QStringLiteral(" – richtig mit Ihren eigenen früheren Werten");
  if (B.Unlesbar) Text += QStringLiteral(" (Antwort nicht lesbar)");
  Text += B.Punkte == 1 ? QStringLiteral(" (1 Punkt).") : QStringLiteral(" (0 Punkte).");
  if (B.Urteil == TUrteil::Richtig) return Text;
  Text += QStringLiteral(" Richtig wäre: %1.").arg(QString::fromStdString(B.RichtigerWert));
  if (B.HatSchritt) Text += QStringLiteral(" Rechenweg: %1.").arg(SchrittZeile(B.Schritt));
  if (!B.Fehlerbild.empty()) Text += QLatin1Char(' ') + QString::fromStdString(B.Fehlerbild);
  return Text;
}
