#include "calc/rechenweg_abgeleitet.h"

#include <cstdint>
#include <vector>

#include "calc/formeln.h"
#include "calc/rechenweg.h"
#include "tables/nachschlagen.h"

namespace {

// The quiet NaN that marks a value the page shows as "–".
constexpr Extended Strich = AusBits({0x7FFF, std::uint64_t{3} << 62});

// Non-finite results become the one mark the page shows as "–".
Extended Endlich(Extended x) { return IstEndlich(x) ? x : Strich; }

void Melden(TErgebnisAusgabe& Ausgabe, TSchrittArt Art, int Nummer, const TSchrittAngaben& Angaben,
            std::initializer_list<Extended> Werte, Extended Ergebnis) noexcept {
  TRechenSchritt S;
  static_cast<TSchrittAngaben&>(S) = Angaben;
  S.Art = Art;
  S.Nummer = Nummer;
  std::size_t i = 0;
  for (Extended Wert : Werte) S.Werte[i++] = Wert;
  S.Ergebnis = Endlich(Ergebnis);
  SchrittMelden(Ausgabe, S);
}

void BelastbarkeitMelden(const TBerechnungsZustand& Zustand, const TBerechnungsWerte& W,
                         TErgebnisAusgabe& Ausgabe) noexcept {
  const TTabellenZeile& Zeile = Belastbarkeit[static_cast<std::size_t>(W.TabellenZeile)];
  const Extended Iges = W.Iges.value();
  const int Erste = ErsteTragendeSpalte(Zeile, Iges, Zustand.TempFaktor);
  for (int k = 1; k <= TabellenSpalten; ++k)
    Melden(Ausgabe, TSchrittArt::BelastbarkeitSpalte, k, {.ErsteTragende = k == Erste},
           {Zeile[k], Zustand.TempFaktor, Iges, Querschnitte[k]}, Zeile[k] * Zustand.TempFaktor);
}

// The active power of all loads, formed as the power-loss mode forms it.
Extended GesamtLeistung(const TBerechnungsZustand& Zustand, const TBerechnungsWerte& W) {
  Extended Pges = Extended(0);
  for (int i = 1; i <= W.Anzahl; ++i) {
    const TLeitungsAbschnitt& A = W[i];
    Pges += formel::Leistung(Zustand.Stromart, W.Spannung.value(), A.Strom.value(), A.CosPhi.value());
  }
  return Pges;
}

void VerlusteMelden(const TBerechnungsZustand& Zustand, const TBerechnungsWerte& W, TErgebnisAusgabe& Ausgabe,
                    TAbgeleiteteWerte& Werte) noexcept {
  const Extended U = W.Spannung.value();
  const Extended UvProzent = formel::VerlustProzentVon(W.Uv.value(), U);
  Melden(Ausgabe, TSchrittArt::UvProzent, 0, {}, {W.Uv.value(), U}, UvProzent);
  Werte.UvProzent = Endlich(UvProzent);
  Extended Pges = W.Pges.value();
  if (!VerlustIstLeistung(Zustand.VerlustNachPv)) {
    Pges = Endlich(GesamtLeistung(Zustand, W));
    Melden(Ausgabe, TSchrittArt::PgesAbgeleitet, W.Anzahl, {.Stromart = Zustand.Stromart}, {U}, Pges);
  }
  Werte.Pges = Pges;
  const Extended PvProzent = formel::VerlustProzentVon(W.Pv.value(), Pges);
  Melden(Ausgabe, TSchrittArt::PvProzent, 0, {}, {W.Pv.value(), Pges}, PvProzent);
  Werte.PvProzent = Endlich(PvProzent);
}

// The drop from the feed point to load k is the sum of the shares of
// sections 1..k, each formed with the factors of Uv: the active current the
// section carries times its length, × 2 (or √3) / (Querschnitt × 56).
void LastspannungenMelden(const TBerechnungsZustand& Zustand, const TBerechnungsWerte& W,
                          TErgebnisAusgabe& Ausgabe, TAbgeleiteteWerte& Werte) {
  const int n = W.Anzahl;
  const Extended U = W.Spannung.value();
  // The active current of each section, summed from the far end as the run sums it.
  std::vector<Extended> Wirkstrom(static_cast<std::size_t>(n) + 2, Extended(0));
  for (int i = n; i >= 1; --i)
    Wirkstrom[static_cast<std::size_t>(i)] =
        Wirkstrom[static_cast<std::size_t>(i) + 1] + W.Abschnitt[static_cast<std::size_t>(i)].Iw.value();
  Extended Fall = Extended(0);
  for (int k = 1; k <= n; ++k) {
    const Extended Laenge = W.Abschnitt[static_cast<std::size_t>(k)].Laenge.value();
    const Extended Anteil = Endlich(formel::SpannungsfallAnteil(
        Zustand.Stromart, Wirkstrom[static_cast<std::size_t>(k)], Laenge, W.Querschnitt.value()));
    const Extended Bisher = Fall;
    Fall = Endlich(Fall + Anteil);
    Melden(Ausgabe, TSchrittArt::Lastspannung, k, {.Stromart = Zustand.Stromart},
           {Bisher, Anteil, Fall, Endlich(formel::VerlustProzentVon(Fall, U))}, U - Fall);
    Werte.Lastspannung.push_back(Endlich(U - Fall));
  }
}

}  // namespace

TAbgeleiteteWerte AbgeleiteteWerteMelden(const TBerechnungsZustand& Zustand, const TBerechnungsWerte& W,
                                         TErgebnisAusgabe& Ausgabe) noexcept {
  TAbgeleiteteWerte Werte;
  try {
    BelastbarkeitMelden(Zustand, W, Ausgabe);
    VerlusteMelden(Zustand, W, Ausgabe, Werte);
    LastspannungenMelden(Zustand, W, Ausgabe, Werte);
  } catch (...) {
    // Only the vectors here can fail to allocate; the report is complete.
  }
  return Werte;
}
