/*
 * Recognises which typical mistake a trainee's wrong answer matches. The constructor works out the
 * chain once without a mistake and once per mistake in Abwandlungen and, for a task with a
 * Nachweis basis and result, the Nachweis once per mistake in NachweisAbwandlungen. Erkennen then
 * reads the asked key from each of these, skips any mistake whose value is not finite or would
 * itself count as right, and returns the sentence of the first one near the answer. The object
 * keeps a reference to the TLoesung, so that solution must outlive it.
 */
#include "uebung/fehlerbilder.h"

#include <array>

#include "nachweis/nachweis.h"
#include "uebung/nachweis_nachrechnen.h"
#include "uebung/vergleich.h"

namespace {

// Erkennen returns the first match, so when two mistakes give nearly the same value, the one
// earlier in this list is named.
constexpr std::array<TAbwandlung, 6> Abwandlungen = {
    TAbwandlung::FaktorVertauscht, TAbwandlung::OhneCosPhi,         TAbwandlung::SicherungStattIges,
    TAbwandlung::GanzeLaenge,      TAbwandlung::TemperaturVerkehrt, TAbwandlung::ProzentAlsBruch,
};

using TN = TNachweisAbwandlung;
// The same first-match rule applies here: order decides which Nachweis mistake is named when
// several fit.
constexpr std::array<TNachweisAbwandlung, 6> NachweisAbwandlungen = {
    TN::OhneSchutzleiter,      TN::UStattU0, TN::OhneZv, TN::HaeufungDividiert, TN::FalscheAbschaltzeit,
    TN::FalscheCharakteristik,
};

}  // namespace

// A linear search comparing the key with each entry's text; on a match the field is read through
// its member pointer, otherwise false is returned and Wert is left as it was.
bool KettenWert(const TKette& K, const std::string& Schluessel, Extended& Wert) {
  struct TFeld {
    const char* Schluessel;
    // A pointer to an Extended member of TKette, so one loop can read any of the sixteen fields
    // from any chain.
    Extended TKette::*Wert;
  };
  static constexpr std::array<TFeld, 16> Felder = {{
      {frage::Iges, &TKette::Iges},
      {frage::MomentIw, &TKette::MomentIw},
      {frage::MomentIQuadrat, &TKette::MomentIQuadrat},
      {frage::UvMax, &TKette::UvMax},
      {frage::Pges, &TKette::Pges},
      {frage::PvMax, &TKette::PvMax},
      {frage::QuerschnittVerlust, &TKette::QuerschnittVerlust},
      {frage::BelastbarkeitErforderlich, &TKette::BelastbarkeitErforderlich},
      {frage::QuerschnittStrom, &TKette::QuerschnittStrom},
      {frage::Querschnitt, &TKette::Querschnitt},
      {frage::Nennstrom, &TKette::Nennstrom},
      {frage::Uv, &TKette::Uv},
      {frage::UvProzent, &TKette::UvProzent},
      {frage::Pv, &TKette::Pv},
      {frage::PvProzent, &TKette::PvProzent},
      {frage::SpannungLetzterVerbraucher, &TKette::SpannungLetzterVerbraucher},
  }};
  for (const TFeld& F : Felder)
    if (Schluessel == F.Schluessel) {
      Wert = K.*F.Wert;
      return true;
    }
  return false;
}

// Keine and any value outside the switch fall through to the empty sentence. For FaktorVertauscht
// the wording flips with the current type: under Drehstrom the mistake is the factor 2, otherwise
// √3.
std::string FehlerbildSatz(TAbwandlung Abwandlung, int Stromart) {
  switch (Abwandlung) {
    case TAbwandlung::FaktorVertauscht:
      return Stromart == StromartDrehstrom
                 ? "Typischer Fehler: Faktor 2 eingesetzt, wo bei Drehstrom √3 hingehört."
                 : "Typischer Fehler: √3 eingesetzt, wo bei Wechselstrom der Faktor 2 (Hin- und Rückleiter) "
                   "hingehört.";
    case TAbwandlung::OhneCosPhi:
      return "Typischer Fehler: cos φ vergessen – mit dem Strom statt mit dem Wirkstrom gerechnet.";
    case TAbwandlung::SicherungStattIges:
      return "Typischer Fehler: den Nennstrom der Sicherung statt Iges eingesetzt.";
    case TAbwandlung::GanzeLaenge:
      return "Typischer Fehler: für jeden Verbraucher die ganze Leitungslänge genommen statt seiner "
             "Entfernung von der Einspeisung.";
    case TAbwandlung::TemperaturVerkehrt:
      return "Typischer Fehler: den Temperaturfaktor verkehrt herum angewandt (Iges · f statt Iges / f).";
    case TAbwandlung::ProzentAlsBruch:
      return "Typischer Fehler: Prozent und Bruch verwechselt (3 % sind 0,03).";
    case TAbwandlung::Keine:
      break;
  }
  return "";
}

std::string FehlerbildSatz(TNachweisAbwandlung Abwandlung, int Schutzorgan) {
  switch (Abwandlung) {
    case TN::OhneSchutzleiter:
      return "Typischer Fehler: den Schutzleiter vergessen – nur einen Leiter statt der ganzen Schleife "
             "aus Außen- und Schutzleiter gerechnet.";
    case TN::UStattU0:
      return "Typischer Fehler: bei Drehstrom die Spannung U zwischen den Außenleitern statt U0 = U / √3 "
             "eingesetzt.";
    case TN::OhneZv:
      return "Typischer Fehler: Zv vergessen – die Schleifenimpedanz ist Zs = Zv + R_Schleife.";
    case TN::HaeufungDividiert:
      return "Typischer Fehler: durch den Häufungsfaktor geteilt statt mit ihm multipliziert "
             "(Iz = Ir · f_T · f_H).";
    case TN::FalscheAbschaltzeit:
      return "Typischer Fehler: Ia für die falsche Abschaltzeit abgelesen (0,4 s bis In = 32 A, darüber "
             "5 s).";
    case TN::FalscheCharakteristik:
      // For LS C the wrongly read table is B; for every other device (gG or LS B) the sentence
      // says C was taken instead of B.
      return Schutzorgan == SchutzorganLsC
                 ? "Typischer Fehler: Ia der Charakteristik B statt C genommen (B: 5 · In, C: 10 · In)."
                 : "Typischer Fehler: Ia der Charakteristik C statt B genommen (B: 5 · In, C: 10 · In).";
    case TN::Keine:
      break;
  }
  return "";
}

// Exakt_ is the chain from Nachrechnen called without a mistake. Nachweis pictures need both the
// basis and a result, because a mistake is applied by running Nachweis again on the same basis and
// inputs.
TFehlerbilder::TFehlerbilder(const TLoesung& L) : L_(L), Exakt_(Nachrechnen(L)) {
  for (TAbwandlung A : Abwandlungen) Bilder_.push_back({A, Nachrechnen(L, A)});
  if (L.Grundlage && L.Nachweis)
    for (TNachweisAbwandlung A : NachweisAbwandlungen)
      NachweisBilder_.push_back({A, Nachweis(*L.Grundlage, L.NachweisEingaben, A)});
}

std::string TFehlerbilder::NachweisErkennen(const TFrage& Frage, Extended Antwort) const {
  for (const TNachweisBild& Bild : NachweisBilder_) {
    const std::optional<Extended> Falsch = NachweisWert(Bild.Ergebnis, Frage.Schluessel);
    // A mistake is skipped when the result holds no value for the key, the value is not finite, or
    // Stimmt accepts it against the right value: such a mistake does not change the answer and
    // must not be named.
    if (!Falsch || !IstEndlich(*Falsch) || Stimmt(Frage, L_, *Falsch, Frage.Wert)) continue;
    if (NaheBei(Frage, L_, Antwort, *Falsch))
      return FehlerbildSatz(Bild.Abwandlung, L_.NachweisEingaben.Schutzorgan);
  }
  return "";
}

std::string TFehlerbilder::Erkennen(const TFrage& Frage, Extended Antwort) const {
  // Nachweis questions are matched only against the Nachweis pictures, never against the chains.
  if (Frage.AusNachweis) return NachweisErkennen(Frage, Antwort);
  Extended Richtig = 0;
  // A key with no chain field gives no sentence.
  if (!KettenWert(Exakt_, Frage.Schluessel, Richtig)) return "";
  for (const TBild& Bild : Bilder_) {
    Extended Falsch = 0;
    // The result is ignored because the key was just found in Exakt_, and every chain is read
    // through the same table, so the lookup succeeds here too.
    KettenWert(Bild.Kette, Frage.Schluessel, Falsch);
    if (!IstEndlich(Falsch) || Stimmt(Frage, L_, Falsch, Frage.Wert)) continue;
    if (NaheBei(Frage, L_, Antwort, Falsch)) return FehlerbildSatz(Bild.Abwandlung, L_.Stromart);
  }
  return "";
}
