#pragma once

#include <optional>
#include <string>

#include "zahlen/extended.h"

// The outcome of one check of the Nachweis.
enum class TPruefStatus { Erfuellt, NichtErfuellt, NichtGeprueft, NichtTabelliert };

// "erfüllt", "nicht erfüllt", "nicht geprüft", "nicht tabelliert".
std::string PruefStatusText(TPruefStatus Status);

// Why the disconnection condition was not checked.
inline constexpr const char* GrundZvFehlt = "Zv fehlt";
inline constexpr const char* GrundIaUnbekannt = "Ia unbekannt";

// One row of the Nachweis's table: the value checked, the limit it is checked
// against, and the outcome. Empty value or limit where there is none.
struct TNachweisPruefung {
  TPruefStatus Status = TPruefStatus::NichtGeprueft;
  std::optional<Extended> Wert;
  std::optional<Extended> Grenze;
  std::string Grund;  // GrundZvFehlt or GrundIaUnbekannt when not checked
};

// The input whose message stands in place of the results.
enum class TNachweisFeld {
  Keines,  // an arithmetic error, no input of its own
  Anordnung,
  Stromkreise,
  Schutzorgan,
  Abschaltzeit,
  Zv,
  Schutzleiter,
  Leitertemperatur,
  Ia,
};

// The Nachweis of one calculated line. When Meldung is not empty an input was
// bad or the arithmetic failed: then it holds the message, MeldungFeld the
// input, and every other field keeps its empty default.
struct TNachweisErgebnis {
  std::string Meldung;
  TNachweisFeld MeldungFeld = TNachweisFeld::Keines;

  // The values of the command line, in its order.
  std::optional<Extended> Haeufungsfaktor;   // f_H
  std::optional<Extended> Temperaturfaktor;  // f_T
  std::optional<Extended> Ir;                // A, empty for 95, 120, 150 mm²
  std::optional<Extended> Iz;                // A
  std::optional<Extended> Ib;                // A
  std::optional<Extended> In;                // A
  TNachweisPruefung Belastbarkeit;           // Ib against Iz
  TNachweisPruefung Ueberlastschutz;         // In against Iz (and I2 against 1,45 × Iz)
  TNachweisPruefung Verlust;                 // Querschnitt against QuerschnittVerlust
  std::optional<Extended> Leitungslaenge;    // m
  std::optional<Extended> U0;                // V
  std::optional<Extended> Schutzleiter;      // mm², A_PE
  std::optional<Extended> RSchleife;         // Ω
  std::optional<Extended> Abschaltzeit;      // s
  std::optional<Extended> Ia;                // A
  std::optional<Extended> ZsMax;             // Ω
  std::optional<Extended> ZsMessung;         // Ω
  std::optional<Extended> Zs;                // Ω
  std::optional<Extended> Ik;                // A, empty when Zs = 0 (unbegrenzt)
  std::optional<Extended> LMax;              // m
  TNachweisPruefung Abschaltbedingung;       // Ik against Ia
  bool Erfuellt = false;
  std::optional<Extended> EmpfehlungQuerschnitt;  // mm²
  std::optional<Extended> EmpfehlungNennstrom;    // A

  // Beside them, for the worked solution and the sheet.
  std::optional<Extended> I2;            // A, conventional fusing current
  std::optional<Extended> I2Grenze;      // A, 1,45 × Iz
  std::optional<Extended> Leiterfaktor;  // c, 1 or 1,24
  bool IaGetippt = false;                // Ia is the typed value, not the data's
  bool ZvBekannt = false;                // without Zv, LMax is an upper bound (Zv = 0)
  bool IkUnbegrenzt = false;             // Zv given and Zs = 0
  std::string Ueberschrift;              // the headline
};

// The headlines.
inline constexpr const char* UeberschriftErfuellt = "Nachweis erfüllt";
// "Nachweis erfüllt – Abschaltbedingung nicht geprüft: " and the reason.
inline constexpr const char* UeberschriftNichtGeprueft =
    "Nachweis erfüllt – Abschaltbedingung nicht geprüft: ";
// "Nachweis nicht erfüllt – Empfehlung: A mm², In A".
inline constexpr const char* UeberschriftEmpfehlung = "Nachweis nicht erfüllt – Empfehlung: ";
// When no cross-section up to 70 mm² passes, or no rating carries Ib.
inline constexpr const char* UeberschriftOhneEmpfehlung =
    "Nachweis nicht erfüllt – kein Querschnitt bis 70 mm² erfüllt den Nachweis";
