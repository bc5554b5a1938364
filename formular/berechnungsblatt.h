#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formular/formular.h"
#include "formular/nachweis_anzeige.h"
#include "formular/rechenweg_anzeige.h"

// What the printed sheet and "Alles kopieren" show of the form, in plain
// texts; every rule of what goes on them is here, and a face only adds its
// markup and the date.

// The title of a sheet whose inputs belong to no file.
inline constexpr const char* NeueBerechnung = "Neue Berechnung";
// The note when the inputs changed after the last calculation.
inline constexpr const char* EingabenVeraltetHinweis = "Eingaben nach der Berechnung geändert";

struct TBlattBerichtszeile {
  std::string Text;
  bool Warnung = false;  // shown in the warning colour ("Achtung…")
};

// The sheet's section "Nachweis": its inputs, the table of the four checks,
// the headline and what the checks assume. A bad input's message stands in
// place of the table and the headline.
struct TBlattNachweis {
  std::vector<std::pair<std::string, std::string>> Eingaben;  // label and value (NachweisEingabenTexte)
  std::string Meldung;                                        // a bad input's message; empty with a Nachweis
  std::vector<TNachweisPruefZeile> Pruefungen;  // Belastbarkeit .. Abschaltbedingung; empty with a message
  std::string Ueberschrift;
  bool Erfuellt = false;
  // TN system, resistances only, κ = 56, the conductor temperature, where Ia
  // comes from, and with Zv unknown what LMax then is.
  std::vector<std::string> Annahmen;
};

struct TBerechnungsblatt {
  std::string Titel;  // the form's title, else the file's name, else NeueBerechnung
  // ---- Notes and summary
  std::string Notizen;               // the form's notes, under the title; may be empty
  std::vector<TErgebnisPunkt> Kurz;  // the plain summary (ErgebnisKurz), above the report
  // ---- End of notes and summary
  // Notes above the inputs, each empty when it does not apply.
  std::string Veraltet;  // EingabenVeraltetHinweis
  std::string Fehler;    // TFormular::BlattFehler: no run yet, or the failed run's error
  std::vector<std::pair<std::string, std::string>> Eingaben;  // label and value, as the controls show them
  std::vector<std::vector<std::string>> Eingabetabelle;  // the shown rows of the input grid, header first
  std::vector<TBlattBerichtszeile> Bericht;              // the report list, in order
  // The shown rows of the output grid, header first; none (empty) without a
  // good last run, as the grid may then still hold an older result.
  std::vector<std::vector<std::string>> Ausgabetabelle;
  // None without a good run unless an input of the Nachweis is bad.
  std::optional<TBlattNachweis> Nachweis;
  TRechenwegAnzeige
      Rechenweg;  // the last run's worked solution, its part "Nachweis" included; empty lists for none
};

// The texts the two lists show for the form's selections; the face owns them.
struct TAuswahlTexte {
  std::string Stromart;       // StromArt_ComboBox
  std::string VerlegungsArt;  // VerlegungsArtComboBox
};

// Dateiname is the opened or saved file's name, empty for none.
//   Berechnungsblatt(F, "", {"Wechselstrom", "(H07V…) / A1: …"}).Eingaben[1]
//     == {"Spannung", "230 V"}
TBerechnungsblatt Berechnungsblatt(const TFormular& F, const std::string& Dateiname,
                                   const TAuswahlTexte& Auswahl);
