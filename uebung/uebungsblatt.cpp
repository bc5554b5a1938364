/*
 * Turns a TUebungsblatt into the words of a task sheet or a solution sheet. BlattInhalt sets the
 * title, then builds every task from Start to LetzteBlattNummer with UebungsAufgabe. BlattAufgabe
 * fills either the task-sheet fields or only the answers. BlattAnzahlLesen checks a typed task
 * count for such a sheet.
 */
#include "uebung/uebungsblatt.h"

#include <algorithm>

#include "calc/rechenweg_text.h"
#include "uebung/aufgabe.h"
#include "uebung/bewertung_text.h"
#include "uebung/nachweis_schritt.h"
#include "uebung/ziffern.h"

namespace {

std::string LastenText(const TUebungsAufgabe& A) {
  // Loads are numbered from 1 in the picture's order, using the picture's own texts.
  std::string Text = "Einspeisung: " + A.Bild.Einspeisung + ".";
  for (std::size_t i = 0; i < A.Bild.Lasten.size(); ++i) {
    const TLeitungsbildLast& L = A.Bild.Lasten[i];
    Text += " Verbraucher " + std::to_string(i + 1) + ": " + L.Strom + " nach " + L.Laenge + ", cos φ " +
            L.CosPhi + ".";
  }
  return Text;
}

// The step that leads to the answer: the calculation's own, or for the
// Nachweis's questions the Nachweis's row.
std::string LoesungsSchritt(const TUebungsAufgabe& A, const TFrage& F) {
  // The calculation's step comes first; the Nachweis row is used only where it has none, and an
  // empty string where neither has one.
  if (const TRechenSchritt* Schritt = FragenSchritt(A, F)) return SchrittEinzeilig(SchrittText(*Schritt));
  if (const std::optional<TSchrittText> Schritt = NachweisFragenSchritt(A, F))
    return SchrittEinzeilig(*Schritt);
  return "";
}

TBlattAufgabe BlattAufgabe(const TUebungsAufgabe& A, bool Loesungen) {
  TBlattAufgabe B;
  B.Titel = A.Titel;
  // The solution sheet carries only Titel and Loesungen; text, picture and questions stay empty.
  if (Loesungen) {
    // Value and unit are joined by a space, so a question without a unit leaves a trailing space.
    for (const TFrage& F : A.Fragen) {
      B.Loesungen.push_back({GerundeteLoesung(F) + " " + F.Einheit, LoesungsSchritt(A, F)});
    }
    return B;
  }
  B.Text = A.Text;
  B.Lasten = LastenText(A);
  B.Bild = A.Bild;
  for (const TFrage& F : A.Fragen) B.Fragen.push_back({F.Text, F.Einheit, F.Rundung == TRundung::JaNein});
  return B;
}

}  // namespace

int LetzteBlattNummer(const TUebungsblatt& Blatt) {
  // Anzahl is clamped to 1..GroessteBlattAnzahl and the end is capped at GroessteNummer: Start 5,
  // Anzahl 3 gives 7; Anzahl 0 counts as 1, giving 5.
  return std::min(GroessteNummer, Blatt.Start + std::clamp(Blatt.Anzahl, 1, GroessteBlattAnzahl) - 1);
}

std::string BlattTitel(const TUebungsblatt& Blatt) {
  const std::string Kopf = std::string(Blatt.Loesungen ? "Lösungsblatt " : "Aufgabenblatt ") +
                           StufenTitel(Blatt.Stufe) + " " + std::to_string(Blatt.Start);
  const int Letzte = LetzteBlattNummer(Blatt);
  // A single task gets no range ("Lösungsblatt Übung 17"); otherwise the last number follows an en
  // dash.
  return Letzte == Blatt.Start ? Kopf : Kopf + "–" + std::to_string(Letzte);
}

TUebungsblattInhalt BlattInhalt(const TUebungsblatt& Blatt) {
  TUebungsblattInhalt Inhalt;
  Inhalt.Titel = BlattTitel(Blatt);
  if (!Blatt.Loesungen) Inhalt.Kopffelder = {"Name", "Klasse", "Datum"};
  // If Start lies past GroessteNummer, the last number is below Start and no task is added.
  for (int Nummer = Blatt.Start; Nummer <= LetzteBlattNummer(Blatt); ++Nummer)
    Inhalt.Aufgaben.push_back(BlattAufgabe(UebungsAufgabe(Blatt.Stufe, Nummer), Blatt.Loesungen));
  return Inhalt;
}

std::variant<int, std::string> BlattAnzahlLesen(std::string_view Ziffern) {
  const std::string Bereich = " Erlaubt sind 1 bis " + std::to_string(GroessteBlattAnzahl) + " Aufgaben.";
  // Every message ends with the allowed range.
  if (Ziffern.empty()) return "Die Anzahl der Aufgaben fehlt." + Bereich;
  const std::optional<int> Anzahl = ZiffernWert(Ziffern, GroessteBlattAnzahl);
  if (!Anzahl) return "Die Anzahl „" + std::string(Ziffern) + "“ ist ungültig." + Bereich;
  return *Anzahl;
}
