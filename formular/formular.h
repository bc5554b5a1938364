#pragma once

// The form behind every face of the line calculation: all that the window
// shows, as plain values, and every action a user can take, as a function.
// A face (the Qt window, a web page) forwards each user event to one action
// and then shows the getters' values; it decides no rule itself.
//
// Shown values (getters, named after the controls that show them):
//   texts     Edit_U, Edit_Verluste, Temperatur_txt, TempFaktor_txt,
//             GleichzeitigkeitsFaktor_txt                       std::string (UTF-8)
//   indexes   StromArt_ComboBox, VerlegungsArtComboBox, VerlusteRadio,
//             AnzahlLeitungenRadio; TemperaturUpDown (position)  int
//   grids     Eingabezelle(Spalte, Zeile), Ausgabezelle(Spalte, Zeile) for
//             rows 0..6 whatever the row count; Eingabezeilen(), Ausgabezeilen()
//             the row counts including the header row
//   report    Bericht()                                          std::vector<std::string>
//   results   Veraltet(): inputs changed since the last calculation;
//             FehlerOrt(): where the last calculation's input text failed, or
//             the first input its failed step came from
//
// Actions and the handlers they run (the firing rules):
//   AnzahlLeitungenWaehlen, VerlusteWaehlen   the radio group's handler, only
//                                             when the index differs
//   StromartWaehlen                           a user's pick: its handler always,
//                                             also for the entry already selected
//                                             (Edit_U is reset)
//   StromartSetzen, VerlegungsArtWaehlen      a selection without a handler
//   VerlusteEingeben                          Edit_VerlusteChange when the text differs
//   SpannungEingeben, GleichzeitigkeitEingeben, ZelleEingeben   no handler
//   GleichzeitigkeitVerlassen                 the exit check; only the face calls it,
//                                             when the focus leaves the field
//   TemperaturAendern                         the arrows' handler when the position changes
//   TemperaturSchritt                         an arrow's step, then as TemperaturAendern
//   Berechnen, AllesLoeschen1, AllesLoeschen2, Aufgabe(0..13), Neu, EingabenOeffnen,
//   BlockEinfuegen, Rueckgaengig
//
// Errors: where a handler ends with an error, the form calls Meldungen.Melden
// with the message as the box shows it, at the moment the desktop shows its
// box; when the call returns the form goes on (an example task whose loss
// text fails goes on with its next step). TMeldungsSammler keeps them for a
// face that shows them after the action.
//
// Example: TMeldungsSammler M; TFormular F(M); F.Aufgabe(0);
//   F.Bericht()[0] == "Uv_Max= 6,9V", F.AnzahlLeitungenRadio() == 3,
//   F.Eingabezelle(0, 1) == "1. Leitung", M.Leer().

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "calc/eingabe_ort.h"
#include "calc/rechenweg.h"
#include "formular/meldungen.h"
#include "nachweis/eingaben.h"
#include "nachweis/ergebnis.h"
#include "nachweis/grundlage.h"
#include "calc/strang_eingaben.h"

// What a block paste did.
struct TEinfuegen {
  int Uebernommen = 0;                  // cells inside the area (written, or already holding the text)
  int Verworfen = 0;                    // non-empty values that found no cell
  std::string Fehler;                   // why the whole text was refused (German); then nothing changed
  bool KopfzeileUebersprungen = false;  // the first row held no number and was left out
  int ZeilenVorher = 0;                 // the number of lines before, when the paste grew it; else 0
};

// The note a face shows after a paste: the refusal, else the skipped header
// row and how many values were dropped; empty when all found a cell.
//   {6, 3, ""} -> "3 Werte passten nicht in die Tabelle und wurden verworfen."
std::string EinfuegenMeldung(const TEinfuegen& Ergebnis);

class TFormular {
 public:
  static constexpr int Lastzeilen = 6;  // load rows of the input grid
  static constexpr int Eingabespalten = 4;
  static constexpr int Ausgabespalten = 5;
  static constexpr int Aufgaben = 14;
  // The temperature arrows' range and step, in °C.
  static constexpr int TemperaturMin = 10;
  static constexpr int TemperaturMax = 60;
  static constexpr int TemperaturStufe = 5;

  // The window as freshly created, FormCreate included.
  explicit TFormular(TMeldungen& Meldungen);
  TFormular(const TFormular&) = delete;
  TFormular& operator=(const TFormular&) = delete;

  // ---- What the window shows
  std::string Edit_U() const { return S_.Edit_U; }
  std::string Edit_Verluste() const { return S_.Edit_Verluste; }
  std::string Temperatur_txt() const { return S_.Temperatur_txt; }
  std::string TempFaktor_txt() const { return S_.TempFaktor_txt; }
  std::string GleichzeitigkeitsFaktor_txt() const { return S_.GleichzeitigkeitsFaktor_txt; }
  int StromArt_ComboBox() const { return S_.StromartIndex; }
  int VerlegungsArtComboBox() const { return S_.VerlegungsArtIndex; }
  int VerlusteRadio() const { return S_.VerlusteIndex; }
  int AnzahlLeitungenRadio() const { return S_.AnzahlIndex; }
  int TemperaturUpDown() const { return S_.TemperaturPosition; }
  // Any stored cell, also of a hidden row; empty outside rows 0..6.
  std::string Eingabezelle(int Spalte, int Zeile) const;
  std::string Ausgabezelle(int Spalte, int Zeile) const;
  // Shown rows of StringGrid1 / StringGrid2, the header row included.
  int Eingabezeilen() const { return S_.Eingabezeilen; }
  int Ausgabezeilen() const { return S_.Ausgabezeilen; }
  const std::vector<std::string>& Bericht() const { return S_.Bericht; }

  // ---- The calculation and its results
  const TBerechnungsZustand& Zustand() const { return S_.Zustand; }
  // The worked solution of the last calculation; empty after clearing.
  const TRechenweg& Rechenweg() const { return S_.Rechenweg; }
  // Counts the calculations run, ended or failed: a face sees that one ran.
  int Rechenlaeufe() const { return Rechenlaeufe_; }
  // The last calculation ended with an error.
  bool Fehlgeschlagen() const { return !S_.LetzterFehler.empty(); }
  // Inputs that a calculation reads changed since the last one.
  bool Veraltet() const { return S_.Veraltet; }
  // Where the input text of the last calculation's conversion error stands,
  // or the first input that its failed step came from (FehlerHinweis).
  std::optional<TEingabeOrt> FehlerOrt() const { return S_.FehlerOrt; }
  // The second line of the last calculation's error; empty when it ended well.
  const std::string& FehlerHinweisText() const { return S_.FehlerHinweis; }

  // ---- Inputs as a record (line files, the sheet)
  TStrangEingaben Eingaben() const;
  // The inputs of the last calculation, none before the first.
  const std::optional<TStrangEingaben>& LetzteBerechnung() const { return S_.LetzteBerechnung; }
  // The last calculation's error as the box showed it; empty when it ended well.
  const std::string& LetzterFehler() const { return S_.LetzterFehler; }
  // What the printed sheet notes above the inputs: "Noch nicht berechnet."
  // before the first calculation, else the last one's error (empty when it
  // ended well).
  std::string BlattFehler() const;
  // The inputs differ from those of the last calculation; false before it.
  bool EingabenGeaendert() const;
  // The inputs last saved or opened, for the question before they are lost.
  const std::optional<TStrangEingaben>& Gespeichert() const { return Gespeichert_; }
  // Also keeps the Nachweis's inputs as they stand now.
  void GespeichertSetzen(const std::optional<TStrangEingaben>& Eingaben);
  // The inputs, the Nachweis's included, differ from those last saved or
  // opened; false when they belong to no file.
  bool SeitDemSpeichernGeaendert() const;

  // ---- The Nachweis of the last calculation
  // Its inputs follow "Neu" and an opened file; the example tasks and the
  // clearing leave them. A change marks the file as modified, never the
  // results as out of date, and updates the Nachweis at once.
  const TNachweisEingaben& NachweisEingaben() const { return S_.NachweisEingaben; }
  // The number of circuits as typed; NachweisEingaben().Stromkreise holds
  // the last whole number of 1..20 it was.
  const std::string& NachweisStromkreiseText() const { return S_.NachweisStromkreiseText; }
  // The Nachweis with the current inputs; none before the first calculation,
  // after a failed one and after clearing. A bad input gives a result that
  // holds only its message.
  const std::optional<TNachweisErgebnis>& Nachweis() const { return S_.Nachweis; }
  // What the Nachweis is made from: the values of the last calculation that
  // ran to its end; none when there is no Nachweis.
  const std::optional<TNachweisGrundlage>& LetzteNachweisGrundlage() const { return S_.NachweisGrundlage; }
  // The message of a bad Nachweis input, also when there is no Nachweis;
  // empty when every input is good.
  std::string NachweisMeldung() const;
  TNachweisFeld NachweisMeldungFeld() const;
  void NachweisAnordnungWaehlen(int Anordnung);
  void NachweisStromkreiseEingeben(const std::string& Text);
  void NachweisSchutzorganWaehlen(int Schutzorgan);
  void NachweisAbschaltzeitWaehlen(int Abschaltzeit);
  void NachweisZvEingeben(const std::string& Text);
  void NachweisSchutzleiterEingeben(const std::string& Text);
  void NachweisLeitertemperaturWaehlen(int Leitertemperatur);
  void NachweisIaEingeben(const std::string& Text);
  // All of them at once, as a file holds them.
  void NachweisEingabenSetzen(const TNachweisEingaben& Eingaben);

  // ---- Title and notes of the calculation (the file's "titel" and "notizen")
  // Free texts beside the inputs: no calculation reads them, so a change
  // marks the file as modified but never the results as out of date. "Neu"
  // empties them; the example tasks and the clearing leave them.
  const std::string& Titel() const { return Titel_; }
  const std::string& Notizen() const { return Notizen_; }
  void TitelNotizenSetzen(const std::string& Titel, const std::string& Notizen);
  // ---- End of the title's block

  // ---- The user's actions
  void AnzahlLeitungenWaehlen(int Index);
  void VerlusteWaehlen(int Index);
  void StromartWaehlen(int Index);
  void StromartSetzen(int Index);
  void VerlegungsArtWaehlen(int Index);
  void SpannungEingeben(const std::string& Text);
  void VerlusteEingeben(const std::string& Text);
  void GleichzeitigkeitEingeben(const std::string& Text);
  void GleichzeitigkeitVerlassen();
  // The arrows moved the position to Position (kept in 10..60).
  void TemperaturAendern(int Position);
  // One arrow click: Richtung > 0 up, else down, by one step within the range;
  // at the range's end nothing happens.
  void TemperaturSchritt(int Richtung);
  // A data cell of StringGrid1 (columns 1..3, rows 1..6).
  void ZelleEingeben(int Spalte, int Zeile, const std::string& Text);
  void Berechnen();
  void AllesLoeschen1();
  void AllesLoeschen2();
  // The example task of button Nummer, 0..13 from the left.
  void Aufgabe(int Nummer);
  // "Neu": the window as freshly created; no handler runs.
  void Neu();
  // Opens a file's inputs: "Neu", the inputs set as an example task sets
  // them, the simultaneity text and value set without the exit check, then
  // the calculation.
  // The Nachweis's inputs are the file's; a file without them has the defaults.
  void EingabenOeffnen(const TStrangEingaben& Eingaben, const TNachweisEingaben& Nachweis = {});

  // Pastes a spreadsheet block into the shown input cells from cell
  // (Spalte, Zeile) to the right and down, columns 1..3, as one undoable
  // step; a decimal point becomes a comma. The text is checked whole first.
  // A first row in which no cell is a number is a header and is left out
  // (an empty one is no header). A block that reaches below the shown rows
  // sets the number of lines to Zeile - 1 + its rows, at most 6, as the
  // radio group would; rows beyond the sixth are dropped.
  TEinfuegen BlockEinfuegen(int Spalte, int Zeile, const std::string& Text);
  // Takes back the last undoable step (a paste or a clearing); false when
  // there is none. A change of a data cell that is no such step forgets them
  // all, so an undo never overwrites what was typed or loaded after the step;
  // a clearing is forgotten also at the next change of any input and at the
  // next calculation.
  bool Rueckgaengig();
  bool KannRueckgaengig() const { return !S_.Schritte.empty(); }
  // The last step is a clearing ("Löschen rückgängig" can act).
  bool KannLoeschenRueckgaengig() const;

  // The key filter of StringGrid1 and the simultaneity field: "." becomes
  // ",", codes 65..122 ('A'..'z') are discarded (0), all else passes.
  static char32_t ZahlZeichen(char32_t Zeichen);
  // The filter over a typed UTF-8 text, discarded characters dropped.
  static std::string ZahlZeichenFiltern(const std::string& Text);

 private:
  struct TZellAenderung {
    int Spalte, Zeile;
    std::string Vorher, Nachher;
  };
  // One undoable step, as a record of what it changed and what an undo puts
  // back; it knows nothing of the action that made it.
  struct TStand;
  struct TSchritt {
    std::vector<TZellAenderung> Zellen;  // data cells of StringGrid1
    // A clearing, and a paste that changed the number of lines, keep the
    // whole form as it was before; the undo puts it back.
    std::shared_ptr<const TStand> Vorher;
    bool Loeschen = false;  // the step is a clearing
  };

  // The ten handlers.
  void Berechnen_cmdClick();
  void AnzahlLeitungenRadioClick();
  void VerlusteRadioClick();
  void Edit_VerlusteChange();
  void StromArt_ComboBoxClick();
  void TemperaturUpDownClick();
  void GleichzeitigkeitsFaktor_txtExit();
  void AllesLoeschen1Click();
  void AllesLoeschen2Click();
  void FormCreate();

  // Program writes, each running its control's handler where the firing
  // rules say so.
  void AnzahlSetzen(int Index);
  void VerlusteSetzen(int Index);
  void VerlusteTextSetzen(const std::string& Text);
  void TemperaturSetzen(int Temperatur);
  void EingabenSetzen(const TStrangEingaben& Eingaben, int Zeilen);
  void EingabezelleSetzen(int Spalte, int Zeile, const std::string& Text);
  // Writes a step's cells (their texts after it, or before it for the undo)
  // without forgetting the steps.
  void SchrittSchreiben(const TSchritt& Schritt, bool Zurueck);

  // Runs one handler; an error that ends it goes to the face here.
  template <class Handler>
  void Behandelt(Handler&& Schritt);
  void Geaendert();
  // An input's text or choice changed: a clearing can no longer be undone.
  void Eingegeben();
  void ErgebnisseVerworfen();
  void NachweisAktualisieren();
  TNachweisErgebnis NachweisEingabeFehler() const;

  // Everything "Neu" puts back.
  struct TStand {
    std::string Edit_U = "230";
    std::string Edit_Verluste = "3,0";
    std::string Temperatur_txt = "25";
    std::string TempFaktor_txt = "1.0";  // with a point until the temperature is first set
    std::string GleichzeitigkeitsFaktor_txt = "100";
    int StromartIndex = -1;  // no entry until FormCreate
    int VerlegungsArtIndex = -1;
    int VerlusteIndex = 0;
    int AnzahlIndex = 2;
    int TemperaturPosition = 25;
    std::array<std::array<std::string, Eingabespalten>, Lastzeilen + 1> Eingabe{};
    std::array<std::array<std::string, Ausgabespalten>, Lastzeilen + 1> Ausgabe{};
    int Eingabezeilen = 4;
    int Ausgabezeilen = 4;
    std::vector<std::string> Bericht;

    TBerechnungsZustand Zustand;
    TRechenweg Rechenweg;
    bool Berechnet = false;  // a calculation ran since the results were last cleared
    bool Veraltet = false;
    std::optional<TEingabeOrt> FehlerOrt;
    std::optional<TStrangEingaben> LetzteBerechnung;
    std::string LetzterFehler;
    std::vector<TSchritt> Schritte;  // the undoable steps, the last on top
    std::string FehlerHinweis;

    TNachweisEingaben NachweisEingaben;
    std::string NachweisStromkreiseText = "1";
    std::optional<TNachweisGrundlage> NachweisGrundlage;  // of the last good calculation
    std::optional<TNachweisErgebnis> Nachweis;
  };

  TMeldungen& Meldungen_;
  TStand S_;
  TStand Start_;  // right after FormCreate
  int Rechenlaeufe_ = 0;
  std::optional<TStrangEingaben> Gespeichert_;
  TNachweisEingaben GespeichertNachweis_;
  std::string Hinweis_;  // the second line of the error being thrown, for Behandelt
  // Title and notes, and those last saved or opened.
  std::string Titel_, Notizen_;
  std::string GespeichertTitel_, GespeichertNotizen_;
};
