/*
 * Decides whether a numeric answer counts. NaheBei wants an exact match for standard-series and
 * yes/no questions and a 1 % band otherwise. Stimmt also accepts Soll rounded as the question
 * states, and Plausibel screens earlier answers for follow-on errors.
 */
#include "uebung/vergleich.h"

#include "uebung/rundung.h"
#include "zahlen/zahlwert.h"

namespace {

bool AufEinProzent(Extended Antwort, Extended Soll) {
  // The band is relative to |Soll|: Soll 2,38 accepts 2,3562 to 2,4038, and Soll 0 accepts only 0.
  return Betrag(Antwort - Soll) <= Betrag(Soll) * Extended(1) / Extended(100);
}

bool AmSpannungsfall(const TFrage& Frage) { return Frage.Schluessel == frage::SpannungLetzterVerbraucher; }

bool GleichGerundet(const TFrage& Frage, Extended Antwort, Extended Soll) {
  // Any other rounding kind means two decimals.
  const int Stellen = Frage.Rundung == TRundung::EineStelle    ? 1
                      : Frage.Rundung == TRundung::DreiStellen ? 3
                                                               : 2;
  // The answer must equal the value of the rounded text exactly: Soll 2,380952 with 2 decimals
  // needs 2,38.
  return Antwort == ZahlWert(GerundetText(Soll, Stellen));
}

}  // namespace

bool NaheBei(const TFrage& Frage, const TLoesung& L, Extended Antwort, Extended Soll) {
  if (Frage.Rundung == TRundung::Normreihe || Frage.Rundung == TRundung::JaNein) return Antwort == Soll;
  // Compares the drops: with U 230 V and Soll 224 V the drop is 6 V and the band 0,06 V.
  if (AmSpannungsfall(Frage)) return AufEinProzent(L.Spannung - Antwort, L.Spannung - Soll);
  return AufEinProzent(Antwort, Soll);
}

bool Stimmt(const TFrage& Frage, const TLoesung& L, Extended Antwort, Extended Soll) {
  if (!IstEndlich(Soll)) return false;
  if (NaheBei(Frage, L, Antwort, Soll)) return true;
  return Frage.Rundung != TRundung::Normreihe && Frage.Rundung != TRundung::JaNein &&
         GleichGerundet(Frage, Antwort, Soll);
}

bool Plausibel(Extended Antwort, Extended Exakt) {
  // The negated comparison also rejects NaN.
  if (!(Antwort > 0) || !(Exakt > 0)) return false;
  // Within a factor of 10 either way: Exakt 5 accepts 0,5 to 50.
  return Antwort <= Exakt * Extended(10) && Antwort * Extended(10) >= Exakt;
}
