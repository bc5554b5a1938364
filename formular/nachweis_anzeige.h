#pragma once

#include <string>
#include <vector>

#include "nachweis/eingaben.h"
#include "nachweis/ergebnis.h"
#include "nachweis/zeilen.h"

class TFormular;

// The Nachweis as both faces show it, in plain texts: a face only lays the
// texts out and picks the colour from Status.

// One row of the table, in the order Belastbarkeit, Überlastschutz, Verlust,
// Abschaltbedingung. Wert and Grenze are rounded for reading (LesbareZahl,
// with as many digits as keep a value and its limit apart); WertGenau and
// GrenzeGenau hold the same in the report's number form (ZahlText). A value
// that does not exist is "–"; Ik with Zs = 0 is "Ik unbegrenzt".
// Überlastschutz: Wert "In = …", Grenze "Ib = …, Iz = …"; for a gG fuse
// below 16 A also "I2 = …" against "1,45 × Iz = …". Verlust: "A = 16 mm²"
// against "A nach Verlust = 12,3 mm²".
//   {"Belastbarkeit", "Ib = 52,6 A", "Iz = 60 A", "Ib = 52,6315789473684 A", "Iz = 60 A",
//    "erfüllt", TPruefStatus::Erfuellt}
//   {"Abschaltbedingung", "Ik = –", "Ia = 250 A", …, "nicht geprüft: Zv fehlt", NichtGeprueft}
struct TNachweisPruefZeile {
  std::string Pruefung;  // "Belastbarkeit", "Überlastschutz", "Verlust", "Abschaltbedingung"
  std::string Wert;
  std::string Grenze;
  std::string WertGenau;
  std::string GrenzeGenau;
  // "erfüllt", "nicht erfüllt", "nicht geprüft: Zv fehlt", "nicht geprüft: Ia unbekannt",
  // "nicht tabelliert"
  std::string StatusText;
  TPruefStatus Status = TPruefStatus::NichtGeprueft;
};

struct TNachweisAnzeige {
  // The message of a bad input (or of an arithmetic error) and its field;
  // present also before the first calculation. Empty when every input is good.
  std::string Meldung;
  TNachweisFeld MeldungFeld = TNachweisFeld::Keines;

  // A Nachweis was made: after a good calculation, with good inputs. When
  // false, Pruefungen and Zeilen are empty, Ueberschrift is "" and Erfuellt false.
  bool Vorhanden = false;
  std::vector<TNachweisPruefZeile> Pruefungen;  // the four checks
  std::string Ueberschrift;                     // the headline of the result
  bool Erfuellt = false;
  std::vector<TNachweisZeile> Zeilen;  // the 24 values of the command line, its order
};

// The check names, in the table's order.
inline constexpr const char* PruefungBelastbarkeit = "Belastbarkeit";
inline constexpr const char* PruefungUeberlastschutz = "Überlastschutz";
inline constexpr const char* PruefungVerlust = "Verlust";
inline constexpr const char* PruefungAbschaltbedingung = "Abschaltbedingung";

// "erfüllt" … and, for a check not made, its reason: "nicht geprüft: Zv fehlt".
std::string PruefStatusAnzeige(const TNachweisPruefung& Pruefung);

// The record of a result made with Eingaben; a result that is a message
// gives only the message.
TNachweisAnzeige NachweisAnzeige(const TNachweisErgebnis& Ergebnis, const TNachweisEingaben& Eingaben);
// The record of the form: its Nachweis, or only the message of a bad input
// when there is none.
TNachweisAnzeige NachweisAnzeige(const TFormular& Form);
