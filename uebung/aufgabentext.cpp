/*
 * Builds the textbook wording of an exercise and its line drawing without results, both from a
 * task's inputs. AufgabenText joins these parts in order: the place, the supply, the loads from
 * Lasten and Last, the installation method, an optional simultaneity sentence, the permitted loss
 * from Vorgabe, and a closing request that depends on the level. For the level Nachweis,
 * NachweisAufgabenText replaces that closing request. All numbers come from the eingaben text
 * helpers, so the wording, the drawing and the calculator show the same decimal-comma digits.
 */
#include "uebung/aufgabentext.h"

#include <array>

#include "uebung/nachweis_aufgabentext.h"

namespace {

// The place is chosen by Nummer modulo 8. Task 9 therefore opens like task 1 with "Ein
// Gartenhaus", and task 8 opens with "Eine Werkstatt".
constexpr std::array<const char*, 8> Orte = {
    "Eine Werkstatt",  "Ein Gartenhaus",  "Eine Garage",    "Ein Stall",
    "Eine Lagerhalle", "Ein Vereinsheim", "Ein Ferienhaus", "Eine Scheune",
};

// How each installation method lays the line, in the order 0 A1 .. 5 E.
constexpr std::array<const char*, 6> Verlegungen = {
    "als Aderleitungen im Elektro-Installationsrohr in einer wärmegedämmten Wand",
    "als Mantelleitung im Elektro-Installationsrohr in einer wärmegedämmten Wand",
    "als Aderleitungen im Elektro-Installationsrohr auf der Wand",
    "als Mantelleitung im Elektro-Installationsrohr auf der Wand",
    "als Mantelleitung direkt auf der Wand",
    "als Mantelleitung frei in Luft auf einer Kabelpritsche",
};
// Kennungen is read with the same index as Verlegungen, so both arrays must keep the same order.
// VerlegungsArt has to lie in 0 .. 5.
constexpr std::array<const char*, 6> Kennungen = {"A1", "A2", "B1", "B2", "C", "E"};

// Only the first load is placed relative to the feed; each later load is placed relative to the
// one before it. Each length is therefore a segment length. Example: StromZehntel 100, cos 85
// hundredths and 12 m give "Verbraucher 1 nimmt 10 A bei cos φ = 0,85 auf und liegt 12 m hinter
// der Einspeisung".
std::string Last(const TUebungsLast& L, int i) {
  std::string Text = "Verbraucher " + std::to_string(i) + " nimmt " + StromText(L) +
                     " A bei cos φ = " + CosPhiText(L) + " auf und liegt ";
  Text += i == 1 ? LaengeText(L) + " m hinter der Einspeisung" : "weitere " + LaengeText(L) + " m dahinter";
  return Text;
}

// The text starts with a space because AufgabenText ends directly on "Sie speist". Three loads
// give " 3 Verbraucher nacheinander. ", and then the loads follow, separated by "; ", with the
// last one closed by ". ".
std::string Lasten(const TUebungsEingaben& E) {
  const auto n = static_cast<int>(E.Lasten.size());
  std::string Text =
      n == 1 ? " einen Verbraucher. " : " " + std::to_string(n) + " Verbraucher nacheinander. ";
  for (int i = 1; i <= n; ++i) {
    Text += Last(E.Lasten[static_cast<std::size_t>(i - 1)], i);
    Text += i == n ? ". " : "; ";
  }
  return Text;
}

// The limit is worded as a power loss only when VerlustIstLeistung says so; otherwise it is worded
// as a voltage drop. VerlustText keeps at least one decimal, so 30 tenths read "3,0 %".
std::string Vorgabe(const TUebungsEingaben& E) {
  if (VerlustIstLeistung(E.VerlustNachPv))
    return "Der Leistungsverlust darf höchstens " + VerlustText(E) +
           " % der aufgenommenen Wirkleistung betragen. ";
  return "Der Spannungsfall darf höchstens " + VerlustText(E) + " % der Netzspannung betragen. ";
}

}  // namespace

std::string AufgabenText(TStufe Stufe, int Nummer, const TUebungsEingaben& E) {
  const auto Art = static_cast<std::size_t>(E.VerlegungsArt);
  std::string Text = Orte[static_cast<std::size_t>(Nummer) % Orte.size()];
  Text += " wird über eine Kupferleitung mit " + SpannungText(E) +
          (E.Stromart == StromartDrehstrom ? " V Drehstrom" : " V Wechselstrom") + " versorgt. Sie speist";
  Text += Lasten(E);
  Text += "Die Leitung wird " + std::string(Verlegungen[Art]) + " verlegt (Verlegeart " + Kennungen[Art] +
          "), die Umgebungstemperatur beträgt " + std::to_string(E.Temperatur) + " °C. ";
  // At 100 % the whole load runs, so the simultaneity sentence is left out.
  if (E.Gleichzeitigkeit != 100)
    Text += "Gleichzeitig sind höchstens " + GleichzeitigkeitText(E) + " % der Last in Betrieb. ";
  Text += Vorgabe(E);
  // The level Nachweis returns here, so its own request replaces the sentence about cross-section,
  // fuse and losses.
  if (Stufe == TStufe::Nachweis) return Text + NachweisAufgabenText(E);
  Text += "Bestimmen Sie den zu verlegenden Querschnitt, die Sicherung und die tatsächlichen Verluste";
  Text += Stufe == TStufe::Pruefung ? ", und prüfen Sie, ob die Leitung so zulässig ist." : ".";
  return Text;
}

TLeitungsbildDaten AufgabenBild(const TUebungsEingaben& E) {
  TLeitungsbildDaten Bild;
  // This is the same supply wording the exercise text uses, so the drawing and the text agree.
  Bild.Einspeisung = SpannungText(E) + (E.Stromart == StromartDrehstrom ? " V Drehstrom" : " V Wechselstrom");
  for (const TUebungsLast& L : E.Lasten) {
    TLeitungsbildLast Last;  // no results: the trainee computes them
    Last.Laenge = LaengeText(L) + " m";
    Last.Strom = StromText(L) + " A";
    Last.CosPhi = CosPhiText(L);
    Bild.Lasten.push_back(Last);
  }
  return Bild;
}
