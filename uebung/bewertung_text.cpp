#include "uebung/bewertung_text.h"

std::string UrteilWort(TUrteil Urteil) {
  switch (Urteil) {
    case TUrteil::Richtig:
      return "richtig";
    case TUrteil::Falsch:
      return "falsch";
    case TUrteil::Folgefehler:
      return "Folgefehler";
    case TUrteil::NichtBeantwortet:
      break;
  }
  return "nicht beantwortet";
}

std::string SchrittEinzeilig(const TSchrittText& Schritt) {
  std::string Zeile = Schritt.Was + ": ";
  if (!Schritt.Formel.empty()) Zeile += Schritt.Formel + " = ";
  if (!Schritt.Eingesetzt.empty()) Zeile += Schritt.Eingesetzt + " = ";
  return Zeile + Schritt.Ergebnis;
}

std::string BewertungsText(const TFragenBewertung& B) {
  std::string Text = UrteilWort(B.Urteil);
  if (B.Urteil == TUrteil::Folgefehler) Text += " – richtig mit Ihren eigenen früheren Werten";
  if (B.Unlesbar) Text += " (Antwort nicht lesbar)";
  Text += B.Punkte == 1 ? " (1 Punkt)." : " (0 Punkte).";
  if (B.Urteil == TUrteil::Richtig) return Text;
  Text += " Richtig wäre: " + B.RichtigerWert + ".";
  if (B.HatSchritt) Text += " Rechenweg: " + SchrittEinzeilig(B.Schritt) + ".";
  if (!B.Fehlerbild.empty()) Text += " " + B.Fehlerbild;
  return Text;
}
