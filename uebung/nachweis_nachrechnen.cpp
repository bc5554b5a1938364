/*
 * Recomputes single Nachweis steps from one replaced input, taking every other operand from the
 * stored Nachweis result, and looks up stored values by question key. Each *Mit function checks
 * HatNachweis and then runs its formula through Sicher, so an arithmetic error yields no value
 * instead of an exception. The steps form the chain Iz → overload check and length → R_Schleife →
 * Zs → Ik → disconnection check, so each value can be rebuilt from the trainee's previous answer.
 */
#include "uebung/nachweis_nachrechnen.h"

#include <array>

#include "nachweis/formeln.h"
#include "nachweis/lesen.h"
#include "uebung/aufgabe.h"
#include "zahlen/fehler.h"

namespace {

// Runs one formula; an arithmetic error (CheckedReal throws) gives nothing.
template <class TFormel>
auto Sicher(TFormel Formel) -> std::optional<decltype(Formel())> {
  // Only TRechenFehler is caught; any other exception passes on to the caller.
  try {
    return Formel();
  } catch (const TRechenFehler&) {
    return std::nullopt;
  }
}

// A result carrying a Meldung counts as no Nachweis, so every caller returns nothing for it.
bool HatNachweis(const TLoesung& L) { return L.Grundlage && L.Nachweis && L.Nachweis->Meldung.empty(); }

}  // namespace

std::optional<Extended> IzMit(const TLoesung& L, Extended Haeufungsfaktor) {
  // Ir is optional in the result; without it there is no Iz to form.
  if (!HatNachweis(L) || !L.Nachweis->Ir) return std::nullopt;
  const TNachweisErgebnis& R = *L.Nachweis;
  return Sicher([&] { return IzAusIr(*R.Ir, *R.Temperaturfaktor, Haeufungsfaktor).value(); });
}

std::optional<bool> UeberlastschutzMit(const TLoesung& L, Extended Iz) {
  if (!HatNachweis(L)) return std::nullopt;
  const TNachweisErgebnis& R = *L.Nachweis;
  return Sicher([&] { return UeberlastGeschuetzt(*R.Ib, *R.In, *R.I2, Iz); });
}

std::optional<Extended> RSchleifeMit(const TLoesung& L, Extended Leitungslaenge) {
  if (!HatNachweis(L)) return std::nullopt;
  const TNachweisErgebnis& R = *L.Nachweis;
  // Only the length is replaced; the cross-section is the run's Grundlage's.
  return Sicher([&] {
    return SchleifenWiderstand(*R.Leiterfaktor, Leitungslaenge, L.Grundlage->Querschnitt, *R.Schutzleiter)
        .value();
  });
}

std::optional<Extended> ZsMit(const TLoesung& L, Extended RSchleife) {
  if (!HatNachweis(L)) return std::nullopt;
  // Zv as the Nachweis read it; the inputs read without a fault, or it has no result.
  const std::optional<Extended> Zv = NachweisEingabenLesen(L.NachweisEingaben, L.Grundlage->VerlegungsArt).Zv;
  if (!Zv) return std::nullopt;
  return Sicher([&] { return Schleifenimpedanz(*Zv, RSchleife).value(); });
}

std::optional<Extended> IkMit(const TLoesung& L, Extended Zs) {
  if (!HatNachweis(L)) return std::nullopt;
  const TNachweisErgebnis& R = *L.Nachweis;
  const auto Ik = Sicher([&] { return Kurzschlussstrom(*R.U0, Zs); });
  // Kurzschlussstrom itself returns an optional, so both an arithmetic error and its own empty
  // result give nothing.
  if (!Ik || !*Ik) return std::nullopt;
  return (*Ik)->value();
}

// Needs no TLoesung and no HatNachweis check; it compares any two values given.
std::optional<bool> AbschaltungMit(Extended Ik, Extended Ia) {
  return Sicher([&] { return IkReicht(Ik, Ia); });
}

std::optional<Extended> NachweisWert(const TNachweisErgebnis& R, const std::string& Schluessel) {
  struct TFeld {
    const char* Schluessel;
    std::optional<Extended> TNachweisErgebnis::*Wert;
  };
  // Maps each numeric question key to its member of the result; keys not listed, such as the
  // yes/no keys, fall through to nothing.
  static constexpr std::array<TFeld, 9> Felder = {{
      {frage::Haeufungsfaktor, &TNachweisErgebnis::Haeufungsfaktor},
      {frage::Iz, &TNachweisErgebnis::Iz},
      {frage::Leitungslaenge, &TNachweisErgebnis::Leitungslaenge},
      {frage::RSchleife, &TNachweisErgebnis::RSchleife},
      {frage::Zs, &TNachweisErgebnis::Zs},
      {frage::Ik, &TNachweisErgebnis::Ik},
      {frage::Ia, &TNachweisErgebnis::Ia},
      {frage::EmpfehlungQuerschnitt, &TNachweisErgebnis::EmpfehlungQuerschnitt},
      {frage::EmpfehlungNennstrom, &TNachweisErgebnis::EmpfehlungNennstrom},
  }};
  // Returns the stored optional as it is, so a key whose value the result lacks also gives
  // nothing.
  for (const TFeld& F : Felder)
    if (Schluessel == F.Schluessel) return R.*F.Wert;
  return std::nullopt;
}
