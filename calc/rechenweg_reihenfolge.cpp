/*
 * Puts the steps of the worked solution into page order. It does a stable sort by group, then by
 * the key Rang gives within each group, so steps with equal keys keep the run's order. NachGruppen
 * sorts a copy and leaves its argument unchanged.
 */
#include <algorithm>

#include "calc/rechenweg_text.h"

namespace {

using A = TSchrittArt;

// Within a group: its own order key; steps with equal keys keep the run's order.
int Rang(const TRechenSchritt& S) {
  switch (Gruppe(S.Art)) {
    case TSchrittGruppe::Lasten:
      return S.Nummer;
    case TSchrittGruppe::Abschnitte:
      // Negated so sections run from the far end: section 3 (key -3) comes before section 1 (key
      // -1).
      return -S.Nummer;
    case TSchrittGruppe::Strombelastbarkeit:
      return S.Art == A::QuerschnittStrom ? 100 : S.Nummer;
    case TSchrittGruppe::Verluste:
      switch (S.Art) {
        case A::Uv:
          return 0;
        case A::UvProzent:
          return 1;
        case A::PgesAbgeleitet:
          return 2;
        case A::Pv:
          return 3;
        default:
          return 4;
      }
    default:
      return 0;
  }
}

}  // namespace

TRechenweg NachGruppen(const TRechenweg& Schritte) {
  TRechenweg Sortiert = Schritte;
  std::stable_sort(Sortiert.begin(), Sortiert.end(), [](const TRechenSchritt& L, const TRechenSchritt& R) {
    if (Gruppe(L.Art) != Gruppe(R.Art)) return Gruppe(L.Art) < Gruppe(R.Art);
    return Rang(L) < Rang(R);
  });
  return Sortiert;
}
