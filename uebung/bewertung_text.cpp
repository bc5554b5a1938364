/*
 * Turns markings into the texts a face shows. BewertungsText words one verdict and, for an answer
 * that is not right, adds a hint that names the step and its formula without numbers.
 * LoesungsTexte runs Bewerten with no answers to obtain each question's right value and step, and
 * writes the step in one line with SchrittEinzeilig. ZusammenfassungsText combines the summary
 * with the note that the solution was shown. AufgabenRechenweg flattens the worked solution's
 * groups into lines, adding the Nachweis part when the task has one.
 */
#include "uebung/bewertung_text.h"

#include "formular/rechenweg_anzeige.h"
#include "formular/rechenweg_nachweis.h"

// Unlike UrteilName, this is display wording: "Folgefehler" is capitalised and "nicht beantwortet"
// has a space.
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

// An empty formula or substitution is skipped, so a step that has only a result reads "Was:
// Ergebnis".
std::string SchrittEinzeilig(const TSchrittText& Schritt) {
  std::string Zeile = Schritt.Was + ": ";
  if (!Schritt.Formel.empty()) Zeile += Schritt.Formel + " = ";
  if (!Schritt.Eingesetzt.empty()) Zeile += Schritt.Eingesetzt + " = ";
  return Zeile + Schritt.Ergebnis;
}

namespace {

// Where to look, never what comes out: the formula and the step's name.
std::string Hinweis(const TSchrittText& Schritt) {
  const std::string Wo = "im Rechenweg der Schritt „" + Schritt.Was + "“.";
  if (Schritt.Formel.empty()) return " Hinweis: " + Wo;
  return " Hinweis: " + Schritt.Formel + " – " + Wo;
}

}  // namespace

std::string BewertungsText(const TFragenBewertung& B) {
  std::string Text = UrteilWort(B.Urteil);
  if (B.Urteil == TUrteil::Folgefehler) Text += " – richtig mit Ihren eigenen früheren Werten";
  if (B.Unlesbar) Text += " (Antwort nicht lesbar)";
  Text += B.Punkte == 1 ? " (1 Punkt)." : " (0 Punkte).";
  // Only a right answer ends here. A follow-on error still gets the hint and a possible mistake
  // sentence.
  if (B.Urteil == TUrteil::Richtig) return Text;
  if (B.HatSchritt) Text += Hinweis(B.Schritt);
  if (!B.Fehlerbild.empty()) Text += " " + B.Fehlerbild;
  return Text;
}

std::vector<std::string> LoesungsTexte(const TUebungsAufgabe& Aufgabe) {
  // Marking no answers yields each question's value and step.
  const TBewertung Leer = Bewerten(Aufgabe, {});
  std::vector<std::string> Texte;
  for (const TFragenBewertung& B : Leer.Fragen) {
    // With no answers every question is unanswered, yet RichtigerWert and the step are still
    // filled in, which is all this needs.
    std::string Text = "Lösung: " + B.RichtigerWert + ".";
    if (B.HatSchritt) Text += " Rechenweg: " + SchrittEinzeilig(B.Schritt) + ".";
    Texte.push_back(Text);
  }
  return Texte;
}

// Four cases: no marking yet gives the note or nothing; solution shown gives the summary plus the
// note; nothing to reread gives the summary alone; otherwise the summary plus a pointer to „Lösung
// zeigen“.
std::string ZusammenfassungsText(const TZusammenfassung* Z, bool LoesungGezeigt) {
  const std::string Gezeigt = "Die Lösung wurde gezeigt; der Rechenweg der Aufgabe steht unter den Fragen.";
  if (Z == nullptr) return LoesungGezeigt ? Gezeigt : std::string();
  if (LoesungGezeigt) return Z->Text + " " + Gezeigt;
  if (Z->NochmalLesen.empty()) return Z->Text;
  return Z->Text + " „Lösung zeigen“ zeigt den Rechenweg dieser Aufgabe.";
}

std::vector<TAufgabenRechenwegGruppe> AufgabenRechenweg(const TUebungsAufgabe& Aufgabe) {
  const TLoesung& L = Aufgabe.Loesung;
  std::vector<TRechenwegGruppe> Teile = RechenwegAnzeige(L.Schritte).Gruppen;
  // A task with a Nachweis: its part after the others, as the calculator shows it.
  if (L.Grundlage && L.Nachweis)
    Teile.push_back(RechenwegNachweis(*L.Grundlage, L.NachweisEingaben, *L.Nachweis));
  std::vector<TAufgabenRechenwegGruppe> Gruppen;
  for (const TRechenwegGruppe& G : Teile) {
    TAufgabenRechenwegGruppe Gruppe{G.Titel, {}};
    for (const TRechenwegZeile& Z : G.Zeilen) {
      std::string Zeile = Z.Was + ": ";
      // Every part of the calculation is followed by " = ". Rechnung {"I1 + I2", "3 A + 4 A"} with
      // Ergebnis "7 A" gives "Iges: I1 + I2 = 3 A + 4 A = 7 A".
      for (const std::string& Teil : Z.Rechnung) Zeile += Teil + " = ";
      Zeile += Z.Ergebnis;
      if (!Z.Folgerung.empty()) Zeile += " – " + Z.Folgerung;
      Gruppe.Zeilen.push_back(Zeile);
    }
    Gruppen.push_back(Gruppe);
  }
  return Gruppen;
}

std::string AufgabenRechenwegTitel() { return "Rechenweg der Aufgabe"; }
