/*
 * Turns the steps of one run into the drawing record in one pass. Each LastStrom step appends a
 * load. That load's section current stays "?" and its voltage and drop stay empty until a later
 * IAbschnitt or Lastspannung step with its number fills them.
 */
#include "formular/leitungsbild_daten.h"

#include <cstddef>

#include "zahlen/lesbare_zahl.h"

TLeitungsbildDaten LeitungsbildDaten(const TRechenweg& Schritte) {
  TLeitungsbildDaten Daten;
  // Loads are numbered from 1. A number with no load appended yet gives null, and that step is
  // skipped.
  auto Last = [&Daten](int k) -> TLeitungsbildLast* {
    return k >= 1 && k <= static_cast<int>(Daten.Lasten.size())
               ? &Daten.Lasten[static_cast<std::size_t>(k - 1)]
               : nullptr;
  };
  for (const TRechenSchritt& S : Schritte) {
    switch (S.Art) {
      case TSchrittArt::Spannung:
        Daten.Einspeisung = LesbareZahl(S.Ergebnis, "V");
        break;
      case TSchrittArt::LastStrom:
        Daten.Lasten.push_back({LesbareZahl(S.Werte[2], "m"), "?", LesbareZahl(S.Ergebnis, "A"),
                                LesbareZahl(S.Werte[3]), "", ""});
        break;
      case TSchrittArt::IAbschnitt:
        if (TLeitungsbildLast* L = Last(S.Nummer)) L->Abschnittsstrom = LesbareZahl(S.Ergebnis, "A");
        break;
      case TSchrittArt::Lastspannung:
        if (TLeitungsbildLast* L = Last(S.Nummer)) {
          L->Spannung = LesbareZahl(S.Ergebnis, "V");
          L->Fall = LesbareZahl(S.Werte[2], "V");
        }
        break;
      default:
        break;
    }
  }
  return Daten;
}
