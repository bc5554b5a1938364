/*
 * Holds the worked results of the fourteen example tasks. It also turns each task into a
 * calculation input and into the report lines the calculation must write for it. AufgabenEingabe
 * copies a task into a TBerechnungsEingabe. ErwarteterBericht builds the expected report from the
 * task and one row of AufgabenErgebnisse, taking the loss lines from the task's VerlustNachPv and
 * every value from the row. Nothing checks that a row belongs to its task, so callers must pair
 * them by position.
 */
#pragma once

#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "formular/beispiel_aufgaben.h"

// The example tasks as input records, and the reports they are worked out to
// give; shared by the calculation's and the window's tests.

// The worked results of the fourteen example tasks at 100 % simultaneity.
struct TAufgabenErgebnis {
  // Every value is kept as the report prints it, with a decimal comma, so it is compared as text
  // and never parsed.
  const char* Iges;
  const char* CosPhiGes;
  const char* Verlust;  // mm², loss-based
  const char* Tabelle;  // mm², ampacity-based
  const char* Verlegt;  // mm²
  // True selects the report wording "wegen VDE". The sixth row lays 4 mm², above the table's 2,5,
  // and has it false.
  bool WegenVde;
  const char* Sicherung;
  const char* Uv;
  const char* Pv;
  // When true, the report ends with the warning line. For example, the eleventh row fuses at 50 A
  // under an Iges of 52,6 A.
  bool SicherungUnterIges = false;
  // These two are read only for tasks that set VerlustNachPv. The other rows leave them null
  // through the defaults.
  const char* PvMax = nullptr;  // power-loss tasks only
  const char* Pges = nullptr;
};

// Rows that stop after Pv take the defaults of the trailing members.
inline const TAufgabenErgebnis AufgabenErgebnisse[14] = {
    {"20", "1", "1,18530020703934", "2,5", "2,5", true, "20", "3,27142857142857", "52,0428571428571"},
    {"19", "1", "1,6796066252588", "2,5", "2,5", true, "20", "4,63571428571429", "69,4892857142857"},
    {"22,9386486548938", "0,686614117376955", "2,32142857142857", "4", "4", true, "25", "4,00446428571429",
     "98,0122957224743"},
    {"23,4", "0,7", "3,05217391304348", "4", "4", true, "25", "5,265", "154,272857142857"},
    {"20,2851266328117", "0,764106642298618", "0,986024844720497", "4", "4", true, "25", "1,70089285714286",
     "31,1109983263038"},
    {"19,94", "0,8", "2,7958599178557", "2,5", "4", false, "20", "8,38757975356711", "362,103278571429"},
    {"32,2501509424697", "0,791599395783944", "1,0296340982813", "6", "6", true, "35", "2,05926819656259",
     "127,689728590264"},
    {"35,8373408911323", "0,831331210942942", "0,659046105516925", "10", "10", true, "40",
     "0,790855326620311", "46,3172115210473"},
    {"28", "1", "5,42369121561668", "6", "6", true, "32", "5,07142857142857", "116,428571428571", false,
     "128,8", "6440"},
    {"36,2363202116734", "0,834245856737449", "5,29316770186335", "10", "10", true, "40", "3,65228571428571",
     "127,962978748781"},
    {"52,6063623042157", "0,730329912907154", "10,8186590628037", "16", "16", true, "50", "2,92276785714286",
     "179,250305014447", true, "265,098", "8836,6"},
    {"27,33", "1", "3,66390604758231", "4", "4", true, "25", "10,9917181427469", "409,198467857143", true},
    {"39,6027604294255", "0,92498602629684", "5,935057669007", "6", "6", true, "40", "11,870115338014",
     "655,587659292515"},
    {"83,2429110238881", "0,788487562396329", "16,9551073560835", "35", "35", true, "80", "4,47091800599458",
     "660,870672189598", true, "1364,21864166709", "45473,9547222363"},
};

inline TBerechnungsEingabe AufgabenEingabe(const TBeispielAufgabe& a) {
  TBerechnungsEingabe e;
  e.StromartIndex = a.Stromart;
  e.VerlegungsArtIndex = a.VerlegungsArt;
  // The temperature goes in as text, the way the form's field would hand it over.
  e.TemperaturText = std::to_string(a.Temperatur);
  e.Anzahl = a.Anzahl;
  e.VerlustText = a.Verluste;
  e.SpannungText = a.Spannung;
  // Only the first Anzahl loads are copied, so the task's arrays must hold at least that many
  // entries.
  for (int i = 0; i < a.Anzahl; ++i) e.Zeilen.push_back({a.Ampere[i], a.Laenge[i], a.CosPhi[i]});
  return e;
}

inline std::vector<std::string> ErwarteterBericht(const TBeispielAufgabe& a, const TAufgabenErgebnis& r) {
  // Indexed by VerlegungsArt, which must be 0..5.
  static const char* const Gruppe[] = {"A1", "A2", "B1", "B2", "C", "E"};
  const std::string Art = a.VerlustNachPv ? "Pv" : "Uv";
  std::vector<std::string> b;
  if (a.VerlustNachPv) {
    b.push_back(std::string("Pv_Max= ") + r.PvMax + "W");
    b.push_back(std::string("Pges= ") + r.Pges + "W");
  } else {
    b.push_back("Uv_Max= " + std::string(a.Stromart ? "12" : "6,9") + "V");  // 3 % of 400 V or 230 V
  }
  // Each line must match the report character for character, its spelling included.
  b.push_back("Querschnitt unter Brücksichtigung von " + Art + ":  A=" + r.Verlust + "mm²");
  b.push_back(std::string("Iges=") + r.Iges + "A  cosPhiGes= " + r.CosPhiGes);
  b.push_back(std::string("Nach VDE0100 Teil 430  Gruppe ") + Gruppe[a.VerlegungsArt] + ":   A=" + r.Tabelle +
              "mm²");
  // The report separates the table line from the result lines with an empty line.
  b.push_back("");
  b.push_back(std::string(r.WegenVde ? "Zu Verlegender Querschnitt wegen VDE:  A="
                                     : "Zu Verlegender Querschnitt:  A=") +
              r.Verlegt + "mm²");
  b.push_back(std::string("Nennstrom der Sicherung In =") + r.Sicherung + " A");
  b.push_back(std::string("Uv = ") + r.Uv + " V");
  b.push_back(std::string("Pv = ") + r.Pv + " W");
  // Where the laid cross-section allows no fuse up to Iges, the report says so.
  if (r.SicherungUnterIges) b.push_back("Achtung: Nennstrom der Sicherung liegt unter Iges");
  return b;
}
