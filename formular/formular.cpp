// The form's start, the ten handlers and the user's actions that run them.
// A program write runs its control's handler only where the firing rules say
// so; the handlers read and write the form's values and call the
// calculation, and stop.

#include "formular/formular.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "calc/berechnungs_ergebnis.h"
#include "calc/fehler.h"
#include "calc/zahltext.h"
#include "formular/fehler_hinweis.h"
#include "formular/gitter_beschriftung.h"
#include "nachweis/grundlage_aus_ergebnis.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"
#include "zahlen/zahlwert.h"

namespace {

bool ImBereich(int Wert, int Von, int Bis) { return Wert >= Von && Wert <= Bis; }

template <class Zeilen>
std::string Zelle(const Zeilen& Gitter, int Spalte, int Zeile) {
  if (Zeile < 0 || Zeile >= static_cast<int>(Gitter.size())) return {};
  const auto& Reihe = Gitter[static_cast<std::size_t>(Zeile)];
  if (Spalte < 0 || Spalte >= static_cast<int>(Reihe.size())) return {};
  return Reihe[static_cast<std::size_t>(Spalte)];
}

}  // namespace

TFormular::TFormular(TMeldungen& Meldungen) : Meldungen_(Meldungen) {
  Behandelt([this] { FormCreate(); });
  Start_ = S_;
}

std::string TFormular::Eingabezelle(int Spalte, int Zeile) const { return Zelle(S_.Eingabe, Spalte, Zeile); }
std::string TFormular::Ausgabezelle(int Spalte, int Zeile) const { return Zelle(S_.Ausgabe, Spalte, Zeile); }

template <class Handler>
void TFormular::Behandelt(Handler&& Schritt) {
  try {
    std::forward<Handler>(Schritt)();
  } catch (const TEingabeFehler& Fehler) {
    Meldungen_.Melden(
        {Fehler.Meldung(), MeldungsText(Fehler.Meldung()), Fehler.Ort(), std::exchange(Hinweis_, {})});
  } catch (const TRechenFehler& Fehler) {
    Meldungen_.Melden(
        {Fehler.Meldung(), MeldungsText(Fehler.Meldung()), std::nullopt, std::exchange(Hinweis_, {})});
  } catch (const std::exception& Fehler) {
    Meldungen_.Melden({Fehler.what(), MeldungsText(Fehler.what()), std::nullopt, {}});
  }
}

// An input that a calculation reads changed: its results are out of date.
void TFormular::Geaendert() {
  if (S_.Berechnet) S_.Veraltet = true;
}

void TFormular::Eingegeben() {
  if (KannLoeschenRueckgaengig()) S_.Schritte.clear();
}

bool TFormular::KannLoeschenRueckgaengig() const {
  return !S_.Schritte.empty() && S_.Schritte.back().Loeschen;
}

// The results were cleared or replaced without a calculation.
void TFormular::ErgebnisseVerworfen() {
  S_.Berechnet = false;
  S_.Veraltet = false;
}

void TFormular::FormCreate() {
  S_.Zustand.Stromart = 0;
  InitTabellen();
  for (std::size_t Spalte = 1; Spalte <= 3; ++Spalte) S_.Eingabe[0][Spalte] = EingabeKoepfe[Spalte];
  for (std::size_t Spalte = 1; Spalte <= 2; ++Spalte) S_.Ausgabe[0][Spalte] = AusgabeKoepfe[Spalte];
  S_.Zustand.Gleichzeitigkeit = 100;
  S_.StromartIndex = 0;
  S_.VerlegungsArtIndex = 0;
  S_.Zustand.VerlegungsArt = S_.VerlegungsArtIndex;
}

// ---- Program writes

void TFormular::EingabezelleSetzen(int Spalte, int Zeile, const std::string& Text) {
  if (!ImBereich(Spalte, 0, Eingabespalten - 1) || !ImBereich(Zeile, 0, Lastzeilen)) return;
  std::string& Zelle = S_.Eingabe[static_cast<std::size_t>(Zeile)][static_cast<std::size_t>(Spalte)];
  if (Zelle == Text) return;
  Zelle = Text;
  if (Spalte == 0 || Zeile == 0) return;  // labels and headers are no input
  // An undo must never overwrite what was typed or loaded after the step.
  S_.Schritte.clear();
  if (Zeile < S_.Eingabezeilen) Geaendert();
}

void TFormular::AnzahlSetzen(int Index) {
  if (Index == S_.AnzahlIndex) return;
  Eingegeben();
  S_.AnzahlIndex = Index;
  Geaendert();
  Behandelt([this] { AnzahlLeitungenRadioClick(); });
}

void TFormular::VerlusteSetzen(int Index) {
  if (Index == S_.VerlusteIndex) return;
  Eingegeben();
  S_.VerlusteIndex = Index;
  Geaendert();
  Behandelt([this] { VerlusteRadioClick(); });
}

void TFormular::VerlusteTextSetzen(const std::string& Text) {
  if (Text == S_.Edit_Verluste) return;
  Eingegeben();
  S_.Edit_Verluste = Text;
  Geaendert();
  Behandelt([this] { Edit_VerlusteChange(); });
}

void TFormular::StromartSetzen(int Index) {
  if (!ImBereich(Index, 0, 1) || Index == S_.StromartIndex) return;
  Eingegeben();
  S_.StromartIndex = Index;
  Geaendert();
}

void TFormular::VerlegungsArtWaehlen(int Index) {
  if (!ImBereich(Index, 0, 5) || Index == S_.VerlegungsArtIndex) return;
  Eingegeben();
  S_.VerlegungsArtIndex = Index;
  Geaendert();
}

void TFormular::SpannungEingeben(const std::string& Text) {
  if (Text == S_.Edit_U) return;
  Eingegeben();
  S_.Edit_U = Text;
  Geaendert();
}

void TFormular::GleichzeitigkeitEingeben(const std::string& Text) {
  if (Text == S_.GleichzeitigkeitsFaktor_txt) return;
  Eingegeben();
  S_.GleichzeitigkeitsFaktor_txt = Text;
  Geaendert();
}

// What a click on the temperature arrows does, without the arrows.
void TFormular::TemperaturSetzen(int Temperatur) {
  S_.TemperaturPosition = Temperatur;
  const std::string Text = std::to_string(Temperatur);
  if (Text != S_.Temperatur_txt) {
    S_.Temperatur_txt = Text;
    Geaendert();
  }
  S_.Zustand.TempFaktor = TemperaturFaktor(Temperatur);
  S_.TempFaktor_txt = ZahlText(S_.Zustand.TempFaktor);
}

// ---- The user's actions

void TFormular::AnzahlLeitungenWaehlen(int Index) {
  if (ImBereich(Index, 0, Lastzeilen - 1)) AnzahlSetzen(Index);
}

void TFormular::VerlusteWaehlen(int Index) {
  if (ImBereich(Index, 0, 1)) VerlusteSetzen(Index);
}

void TFormular::StromartWaehlen(int Index) {
  if (!ImBereich(Index, 0, 1)) return;
  // A pick of the entry already selected is a pick all the same.
  StromartSetzen(Index);
  Behandelt([this] { StromArt_ComboBoxClick(); });
}

void TFormular::VerlusteEingeben(const std::string& Text) { VerlusteTextSetzen(Text); }

void TFormular::GleichzeitigkeitVerlassen() {
  Behandelt([this] { GleichzeitigkeitsFaktor_txtExit(); });
}

void TFormular::TemperaturAendern(int Position) {
  Position = std::clamp(Position, TemperaturMin, TemperaturMax);
  if (Position == S_.TemperaturPosition) return;
  Eingegeben();
  S_.TemperaturPosition = Position;
  Behandelt([this] { TemperaturUpDownClick(); });
}

void TFormular::TemperaturSchritt(int Richtung) {
  TemperaturAendern(S_.TemperaturPosition + (Richtung > 0 ? TemperaturStufe : -TemperaturStufe));
}

void TFormular::ZelleEingeben(int Spalte, int Zeile, const std::string& Text) {
  EingabezelleSetzen(Spalte, Zeile, Text);
}

void TFormular::Berechnen() {
  Eingegeben();  // the clearing's undo goes with the next calculation
  Behandelt([this] { Berechnen_cmdClick(); });
  // Also after an error: the results are those of this run.
  ++Rechenlaeufe_;
  S_.Berechnet = true;
  S_.Veraltet = false;
}

void TFormular::AllesLoeschen1() {
  // One undoable step that puts back the whole form as it was before.
  auto Vorher = std::make_shared<const TStand>(S_);
  Behandelt([this] { AllesLoeschen1Click(); });
  ErgebnisseVerworfen();
  S_.Schritte.assign(1, TSchritt{{}, std::move(Vorher), true});
}

void TFormular::AllesLoeschen2() {
  Behandelt([this] { AllesLoeschen2Click(); });
}

void TFormular::Neu() {
  S_ = Start_;
  Titel_.clear();
  Notizen_.clear();
}

void TFormular::EingabenOeffnen(const TStrangEingaben& Eingaben, const TNachweisEingaben& Nachweis) {
  Neu();
  NachweisEingabenSetzen(Nachweis);
  EingabenSetzen(Eingaben, Lastzeilen);
  // Written by the program, so the field's exit check does not run; the
  // value is the one the file was saved with.
  GleichzeitigkeitEingeben(Eingaben.GleichzeitigkeitText);
  S_.Zustand.Gleichzeitigkeit = Eingaben.Gleichzeitigkeit;
  Berechnen();
}

std::string TFormular::BlattFehler() const {
  return S_.LetzteBerechnung ? S_.LetzterFehler : "Noch nicht berechnet.";
}

void TFormular::GespeichertSetzen(const std::optional<TStrangEingaben>& Eingaben) {
  Gespeichert_ = Eingaben;
  GespeichertNachweis_ = S_.NachweisEingaben;
  GespeichertTitel_ = Titel_;
  GespeichertNotizen_ = Notizen_;
}

bool TFormular::SeitDemSpeichernGeaendert() const {
  return Gespeichert_ && (*Gespeichert_ != Eingaben() || GespeichertNachweis_ != S_.NachweisEingaben ||
                          GespeichertTitel_ != Titel_ || GespeichertNotizen_ != Notizen_);
}

bool TFormular::EingabenGeaendert() const {
  return S_.LetzteBerechnung && *S_.LetzteBerechnung != Eingaben();
}

void TFormular::TitelNotizenSetzen(const std::string& Titel, const std::string& Notizen) {
  Titel_ = Titel;
  Notizen_ = Notizen;
}

TStrangEingaben TFormular::Eingaben() const {
  TStrangEingaben Eingaben;
  Eingaben.Stromart = S_.StromartIndex;
  Eingaben.Spannung = S_.Edit_U;
  Eingaben.VerlustNachPv = S_.VerlusteIndex;
  Eingaben.Verluste = S_.Edit_Verluste;
  Eingaben.VerlegungsArt = S_.VerlegungsArtIndex;
  Eingaben.Temperatur = S_.TemperaturPosition;
  Eingaben.GleichzeitigkeitText = S_.GleichzeitigkeitsFaktor_txt;
  Eingaben.Gleichzeitigkeit = S_.Zustand.Gleichzeitigkeit;
  Eingaben.Anzahl = S_.AnzahlIndex + 1;
  for (std::size_t Zeile = 1; Zeile <= Lastzeilen; ++Zeile)
    for (std::size_t Spalte = 1; Spalte <= 3; ++Spalte)
      Eingaben.Zellen[Zeile - 1][Spalte - 1] = S_.Eingabe[Zeile][Spalte];
  return Eingaben;
}

// ---- The handlers

void TFormular::Berechnen_cmdClick() {
  S_.FehlerOrt.reset();
  S_.FehlerHinweis.clear();
  TBerechnungsErgebnis Ergebnis = BerechnungsErgebnis(Eingaben(), S_.Zustand);
  // The report and the grid keep what the run wrote, also before an error.
  for (const TAusgabeAufruf& Aufruf : Ergebnis.Ausgaben) {
    switch (Aufruf.Art) {
      case TAusgabeAufruf::TArt::BerichtLeeren:
        S_.Bericht.clear();
        break;
      case TAusgabeAufruf::TArt::BerichtZeile:
        S_.Bericht.push_back(Aufruf.Text);
        break;
      case TAusgabeAufruf::TArt::AusgabeZelle:
        if (ImBereich(Aufruf.Spalte, 0, Ausgabespalten - 1) && ImBereich(Aufruf.Zeile, 0, Lastzeilen))
          S_.Ausgabe[static_cast<std::size_t>(Aufruf.Zeile)][static_cast<std::size_t>(Aufruf.Spalte)] =
              Aufruf.Text;
        break;
    }
  }
  S_.Zustand = Ergebnis.Zustand;
  if (const std::optional<TBerechnungsFehler>& Fehler = Ergebnis.Fehler) {
    // Another error ends the handler before the run began: the last results stay.
    if (Fehler->AndererFehler) throw std::runtime_error(Fehler->Meldung);
    // The worked solution shows how far the run came; the sheet keeps the error.
    TFehlerHinweis Hinweis = FehlerHinweis(Ergebnis);
    S_.FehlerOrt = Fehler->Ort;
    if (!S_.FehlerOrt && !Hinweis.Eingaben.empty()) S_.FehlerOrt = Hinweis.Eingaben.front();
    S_.FehlerHinweis = Hinweis.Text;
    S_.NachweisGrundlage.reset();
    NachweisAktualisieren();
    S_.Rechenweg = std::move(Ergebnis.Rechenweg);
    S_.LetzteBerechnung = Eingaben();
    S_.LetzterFehler = MeldungsText(Fehler->Meldung);
    Hinweis_ = S_.FehlerHinweis;
    if (S_.FehlerOrt) throw TEingabeFehler(TRechenFehler(Fehler->Meldung), *S_.FehlerOrt);
    throw TRechenFehler(Fehler->Meldung);
  }
  S_.NachweisGrundlage = NachweisGrundlage(Ergebnis);
  NachweisAktualisieren();
  S_.Rechenweg = std::move(Ergebnis.Rechenweg);
  S_.LetzteBerechnung = Eingaben();
  S_.LetzterFehler.clear();
}

void TFormular::AnzahlLeitungenRadioClick() {
  const int Anzahl = S_.AnzahlIndex + 1;
  S_.Eingabezeilen = Anzahl + 1;
  S_.Ausgabezeilen = Anzahl + 1;
  for (int Zeile = 1; Zeile <= Anzahl; ++Zeile) {
    const std::string Beschriftung = LeitungsBeschriftung(Zeile);
    EingabezelleSetzen(0, Zeile, Beschriftung);
    S_.Ausgabe[static_cast<std::size_t>(Zeile)][0] = Beschriftung;
  }
}

void TFormular::VerlusteRadioClick() {
  S_.Zustand.VerlustNachPv = S_.VerlusteIndex == 1 ? VerlustAlsLeistungsverlust : VerlustAlsSpannungsfall;
}

void TFormular::Edit_VerlusteChange() {
  // Intermediate texts while typing are converted too; an empty one is skipped.
  if (!S_.Edit_Verluste.empty()) S_.Zustand.VerlustProzent = ZahlWert(S_.Edit_Verluste);
}

void TFormular::StromArt_ComboBoxClick() {
  const bool Dreiphasig = S_.StromartIndex == StromartDrehstrom;
  S_.Zustand.Stromart = Dreiphasig ? StromartDrehstrom : StromartWechselstrom;
  SpannungEingeben(Dreiphasig ? "400" : "230");
}

void TFormular::TemperaturUpDownClick() { TemperaturSetzen(S_.TemperaturPosition); }

void TFormular::GleichzeitigkeitsFaktor_txtExit() {
  // The one handler that catches: a text that is no number is replaced
  // silently, and so is a value outside 1 to 100.
  try {
    S_.Zustand.Gleichzeitigkeit = ZahlWert(S_.GleichzeitigkeitsFaktor_txt);
  } catch (const TRechenFehler&) {
    GleichzeitigkeitEingeben("100,0");
    S_.Zustand.Gleichzeitigkeit = 100;
  }
  if (S_.Zustand.Gleichzeitigkeit > 100) {
    GleichzeitigkeitEingeben("100,0");
    S_.Zustand.Gleichzeitigkeit = 100;
  } else if (S_.Zustand.Gleichzeitigkeit < 1) {
    GleichzeitigkeitEingeben("1,0");
    S_.Zustand.Gleichzeitigkeit = 1;
  }
}

void TFormular::AllesLoeschen1Click() {
  // All six input rows, also those hidden by a smaller number of lines.
  for (int Zeile = 1; Zeile <= Lastzeilen; ++Zeile)
    for (int Spalte = 1; Spalte <= 3; ++Spalte) EingabezelleSetzen(Spalte, Zeile, "");
  S_.Bericht.clear();
  S_.Rechenweg.clear();          // the worked solution goes with the report
  S_.NachweisGrundlage.reset();  // and so does the Nachweis of its line
  NachweisAktualisieren();
  // Only the output rows shown now; hidden rows keep their old results.
  const std::size_t Anzahl = static_cast<std::size_t>(S_.AnzahlIndex + 1);
  for (std::size_t Zeile = 1; Zeile <= Anzahl; ++Zeile)
    for (std::size_t Spalte = 1; Spalte <= 4; ++Spalte) S_.Ausgabe[Zeile][Spalte].clear();
}

void TFormular::AllesLoeschen2Click() { AllesLoeschen1(); }

// ---- The key filter

char32_t TFormular::ZahlZeichen(char32_t Zeichen) {
  if (Zeichen == U'.') return U',';
  if (Zeichen >= 65 && Zeichen <= 122) return 0;
  return Zeichen;
}

std::string TFormular::ZahlZeichenFiltern(const std::string& Text) {
  // Every byte of a UTF-8 sequence is above 127 and passes, as its
  // character does; the filter changes ASCII only.
  std::string Gefiltert;
  for (const char Byte : Text) {
    const char32_t Zeichen = ZahlZeichen(static_cast<unsigned char>(Byte));
    if (Zeichen != 0) Gefiltert += static_cast<char>(Zeichen);
  }
  return Gefiltert;
}
