#include "uebung/loesung.h"

#include "calc/berechnung.h"
#include "tables/tabellen.h"

namespace {

class TMitschrift : public TErgebnisAusgabe {
 public:
  explicit TMitschrift(TLoesung& L) : L_(L) {}
  void BerichtLeeren() override { L_.Bericht.clear(); }
  void BerichtZeile(const std::string& Text) override { L_.Bericht.push_back(Text); }
  void AusgabeZelle(int, int, const std::string&) override {}
  void RechenSchritt(const TRechenSchritt& Schritt) override { L_.Schritte.push_back(Schritt); }

 private:
  TLoesung& L_;
};

Extended Wert(const TLoesung& L, TSchrittArt Art) {
  const TRechenSchritt* S = LetzterSchritt(L, Art);
  return S ? S->Ergebnis : Extended(0);
}

void LastenUebernehmen(TLoesung& L) {
  for (const TRechenSchritt& S : L.Schritte) {
    const auto i = static_cast<std::size_t>(S.Nummer);
    if (S.Art == TSchrittArt::LastStrom) {
      if (L.Lasten.size() < i) L.Lasten.resize(i);
      L.Lasten[i - 1].Strom = S.Ergebnis;
      L.Lasten[i - 1].Laenge = S.Werte[2];
      L.Lasten[i - 1].CosPhi = S.Werte[3];
    } else if (S.Art == TSchrittArt::Iw) {
      L.Lasten[i - 1].Iw = S.Ergebnis;
    }
  }
}

}  // namespace

const TRechenSchritt* LetzterSchritt(const TLoesung& L, TSchrittArt Art) {
  for (auto S = L.Schritte.rbegin(); S != L.Schritte.rend(); ++S)
    if (S->Art == Art) return &*S;
  return nullptr;
}

TLoesung Loesen(const TUebungsEingaben& Eingaben) {
  InitTabellen();
  TLoesung L;
  TBerechnungsZustand Zustand = BerechnungsZustand(Eingaben);
  TMitschrift Mitschrift(L);
  Berechnen(BerechnungsEingabe(Eingaben), Zustand, Mitschrift);

  L.Stromart = Zustand.Stromart;
  L.VerlustNachPv = Zustand.VerlustNachPv;
  L.TabellenZeile = TabellenZeile(Zustand.VerlegungsArt, Zustand.Stromart);
  L.Spannung = Wert(L, TSchrittArt::Spannung);
  L.VerlustProzent = Zustand.VerlustProzent;
  L.TempFaktor = Zustand.TempFaktor;
  LastenUebernehmen(L);
  for (const std::string& Zeile : L.Bericht)
    if (Zeile.rfind("Achtung", 0) == 0) L.Warnung = true;

  using A = TSchrittArt;
  L.Iges = Wert(L, A::Iges);
  L.MomentIw = Wert(L, A::MomentIw);
  L.MomentIQuadrat = Wert(L, A::MomentIQuadrat);
  L.UvMax = Wert(L, A::UvMax);
  L.Pges = Wert(L, VerlustIstLeistung(L.VerlustNachPv) ? A::Pges : A::PgesAbgeleitet);
  L.PvMax = Wert(L, A::PvMax);
  L.QuerschnittVerlust = Wert(L, A::QuerschnittVerlust);
  // In the core's extended arithmetic, as the ampacity search compares it.
  L.BelastbarkeitErforderlich = L.Iges / L.TempFaktor;
  L.QuerschnittStrom = Wert(L, A::QuerschnittStrom);
  L.Querschnitt = Wert(L, A::ZuVerlegen);
  L.Nennstrom = Wert(L, A::Nennstrom);
  L.Uv = Wert(L, A::Uv);
  L.Pv = Wert(L, A::Pv);
  L.UvProzent = Wert(L, A::UvProzent);
  L.PvProzent = Wert(L, A::PvProzent);
  L.SpannungLetzterVerbraucher = Wert(L, A::Lastspannung);  // the last load's step comes last
  return L;
}
