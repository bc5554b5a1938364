#include "uebung/fehlerbilder.h"

#include <array>

#include "uebung/vergleich.h"

namespace {

constexpr std::array<TAbwandlung, 6> Abwandlungen = {
    TAbwandlung::FaktorVertauscht, TAbwandlung::OhneCosPhi,         TAbwandlung::SicherungStattIges,
    TAbwandlung::GanzeLaenge,      TAbwandlung::TemperaturVerkehrt, TAbwandlung::ProzentAlsBruch,
};

}  // namespace

bool KettenWert(const TKette& K, const std::string& Schluessel, Extended& Wert) {
  struct TFeld {
    const char* Schluessel;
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

TFehlerbilder::TFehlerbilder(const TLoesung& L) : L_(L), Exakt_(Nachrechnen(L)) {
  for (TAbwandlung A : Abwandlungen) Bilder_.push_back({A, Nachrechnen(L, A)});
}

std::string TFehlerbilder::Erkennen(const TFrage& Frage, Extended Antwort) const {
  Extended Richtig = 0;
  if (!KettenWert(Exakt_, Frage.Schluessel, Richtig)) return "";
  for (const TBild& Bild : Bilder_) {
    Extended Falsch = 0;
    KettenWert(Bild.Kette, Frage.Schluessel, Falsch);
    if (!IstEndlich(Falsch) || Stimmt(Frage, L_, Falsch, Frage.Wert)) continue;
    if (NaheBei(Frage, L_, Antwort, Falsch)) return FehlerbildSatz(Bild.Abwandlung, L_.Stromart);
  }
  return "";
}
