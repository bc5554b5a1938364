#include "formular/hilfe_texte.h"

#include <array>
#include <cstddef>

namespace {

// The controls' objectNames with their tooltips.
const THilfeText Tooltips[] = {
    {"StringGrid1",
     "Je Zeile ein Verbraucher und der Leitungsabschnitt, der zu ihm führt (Zeile 1 ab der "
     "Einspeisung).\nAmpere: Strom des Verbrauchers in A; Länge in m: Länge des Abschnitts in m; "
     "cosPhi: Leistungsfaktor, üblich 0 bis 1.\nZahlen mit Dezimalkomma, ein Punkt wird zum Komma; "
     "Buchstaben werden nicht angenommen. Jede angezeigte Zelle muss eine Zahl enthalten.\n"
     "Tab: nächste Zelle; Strg+Tab: nächstes Bedienelement."},
    {"AnzahlLeitungenRadio",
     "Anzahl der Verbraucher an der Leitung, 1 bis 6. Bestimmt, wie viele Zeilen der Tabelle "
     "berechnet werden; ausgeblendete Zeilen behalten ihre Werte."},
    {"VerlusteRadio",
     "Worauf sich der zulässige Verlust bezieht: Uv = Spannungsfall in % der Netzspannung, "
     "Pv = Leistungsverlust in % der gesamten Wirkleistung."},
    {"Edit_Verluste",
     "Zulässiger Verlust in %, z. B. 3,0. Zahl mit Dezimalkomma (kein Punkt), größer als 0."},
    {"StromArt_ComboBox", "Stromart der Leitung: Wechselstrom (setzt 230 V) oder Drehstrom (setzt 400 V)."},
    {"Edit_U",
     "Netzspannung in V, bei Drehstrom die Spannung zwischen den Außenleitern, z. B. 230 oder 400. "
     "Zahl mit Dezimalkomma."},
    {"VerlegungsArtComboBox",
     "Verlegeart der Leitung (A1, A2, B1, B2, C oder E) mit den Leitungstypen, die so verlegt "
     "werden. Sie bestimmt die Belastbarkeit. F1 erklärt die Verlegearten."},
    {"TemperaturUpDown", "Umgebungstemperatur in °C ändern: 10 bis 60 in Schritten von 5."},
    {"Temperatur_txt", "Umgebungstemperatur in °C (10 bis 60), nur über die Pfeile daneben einstellbar."},
    {"TempFaktor_txt",
     "Umrechnungsfaktor der Belastbarkeit für die eingestellte Temperatur (bei 25 °C: 1). "
     "Nur Anzeige."},
    {"GleichzeitigkeitsFaktor_txt",
     "Gleichzeitigkeitsfaktor in %: welcher Anteil der Verbraucherströme gleichzeitig fließt, "
     "1 bis 100. Dezimalkomma; Werte über 100 werden zu 100, unter 1 zu 1, ungültige Eingaben "
     "zu 100, sobald das Feld verlassen wird."},
    {"AllesLoeschen1", "Leert die Eingabetabelle, den Bericht und die Ausgabetabelle."},
    {"AllesLoeschen2", "Leert die Eingabetabelle, den Bericht und die Ausgabetabelle."},
    {"Berechnen_cmd", "Berechnet die Leitung mit den aktuellen Eingaben (Strg+Eingabe oder F9)."},
    {"ScrollBox1", "Beispielaufgaben: jede trägt ihre Werte ein und berechnet sie sofort."},
    {"ListBox1", "Bericht der letzten Berechnung."},
    {"StringGrid2",
     "Ergebnisse der letzten Berechnung je Abschnitt; die Spaltenköpfe nennen Größe und Einheit. "
     "Nur Anzeige: markieren und kopieren (Strg+C) ist möglich."},
};

const std::array<const char*, 6> VerlegungsArtTexte = {
    "A1: Einzelne Adern (Aderleitungen) in einem Elektro-Installationsrohr, das in einer "
    "wärmegedämmten Wand liegt. Die Wärme wird schlecht abgeführt.",
    "A2: Ein mehradriges Kabel oder eine Mantelleitung in einem Elektro-Installationsrohr in einer "
    "wärmegedämmten Wand.",
    "B1: Einzelne Adern in einem Elektro-Installationsrohr, das auf einer Wand befestigt ist.",
    "B2: Ein mehradriges Kabel oder eine Mantelleitung in einem Elektro-Installationsrohr auf einer "
    "Wand.",
    "C: Kabel oder Mantelleitung ohne Rohr direkt auf der Wand oder im Putz; Abstand zur Wand "
    "höchstens 0,3 × Leitungsdurchmesser.",
    "E: Mehradriges Kabel oder Mantelleitung frei in Luft, z. B. auf einer Kabelpritsche; Abstand zur "
    "Wand mindestens 0,3 × Leitungsdurchmesser. Die Wärme wird am besten abgeführt.",
};

}  // namespace

std::span<const THilfeText> Bedienhilfen() { return Tooltips; }

std::string VerlegungsArtHilfe(int VerlegungsArt) {
  if (VerlegungsArt < 0 || VerlegungsArt >= static_cast<int>(VerlegungsArtTexte.size())) return {};
  return VerlegungsArtTexte[static_cast<std::size_t>(VerlegungsArt)];
}
