/*
 * Holds the window's German help texts as constant UTF-8 literals and hands them out read-only:
 * tooltips keyed by a control's objectName, one explanation per installation method, and titled
 * help sections. The three tables sit at namespace scope with static storage, so the spans and
 * strings the accessors return stay valid for the whole run and need no owner. Lines inside a text
 * are split by "\n", and list items in the sections begin with "- ". Nothing here reads the form's
 * state. The texts restate rules that other code keeps, so a change to those rules needs the
 * matching text changed here too.
 */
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

// Indexed by the installation method's number: position 0 holds A1, followed by A2, B1, B2, C and
// E, and each text opens with that code and a colon. The array's size is the only bound
// VerlegungsArtHilfe checks. Appending a text widens the range it answers for, and reordering the
// entries changes which method each number explains.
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

// The span covers the whole tooltip table in its written order, unfiltered. Several texts repeat
// the form's constants and must follow them. The temperature arrows' "10 bis 60 in Schritten von
// 5" are TFormular::TemperaturMin, TemperaturMax and TemperaturStufe. StringGrid1's note that a
// point becomes a comma matches TFormular::ZahlZeichen and the paste's MitKomma.
std::span<const THilfeText> Bedienhilfen() { return Tooltips; }

// Returns a new string built from the stored literal, so the caller may keep or change it without
// touching the table. An index outside the table gives an empty string rather than an error, so a
// caller needs no range check of its own.
std::string VerlegungsArtHilfe(int VerlegungsArt) {
  // The size is cast to int so a negative index is compared as a number and cannot wrap to a huge
  // unsigned value. With six texts, 5 gives the E text, while 6 or -1 return {}, an empty string.
  // The value -1 is the VerlegungsArtIndex a TStand holds before FormCreate.
  if (VerlegungsArt < 0 || VerlegungsArt >= static_cast<int>(VerlegungsArtTexte.size())) return {};
  return VerlegungsArtTexte[static_cast<std::size_t>(VerlegungsArt)];
}

namespace {

// Each section pairs a title with its body. Bodies point to one another by title ("siehe Uv und
// Pv", "siehe Die Sicherung", "siehe cos φ"), so renaming a title means updating those references.
// Some figures must agree with other code. The example of 230 V at 3 % giving 6,9 V uses the
// form's default Edit_U "230" and Edit_Verluste "3,0": 230 × 0,03 = 6,9. The column names "Iw in
// A" and "Ibl in A" are AusgabeKoepfe in gitter_beschriftung.h.
const THilfeAbschnitt Abschnitte[] = {
    {"Die Eingaben",
     "- Verlegeart: wie die Leitung verlegt ist (siehe Verlegearten oben); sie bestimmt die "
     "Belastbarkeit.\n"
     "- Stromart: Wechselstrom (zwei Leiter, Hin- und Rückleiter) oder Drehstrom (drei Außenleiter). "
     "Die Wahl setzt die Spannung auf 230 V oder 400 V.\n"
     "- Spannung in Volt: die Netzspannung, bei Drehstrom die Spannung zwischen zwei Außenleitern.\n"
     "- Uv in % oder Pv in %: worauf sich der zulässige Verlust bezieht (siehe Uv und Pv).\n"
     "- Zulässiger Verlust in %: wie viel Prozent Verlust die Leitung höchstens haben darf, z. B. 3,0.\n"
     "- Umgebungstemperatur und Umrechnungsfaktor: siehe Umgebungstemperatur oben.\n"
     "- Gleichzeitigkeitsfaktor in %: siehe Gleichzeitigkeitsfaktor oben.\n"
     "- Anzahl der Leitungen: wie viele Verbraucher an der Leitung hängen, 1 bis 6; so viele Zeilen "
     "der Tabelle werden berechnet.\n"
     "- Ampere: der Strom des Verbrauchers dieser Zeile in A.\n"
     "- Länge in m: die Länge des Abschnitts, der zu diesem Verbraucher führt: in Zeile 1 von der "
     "Einspeisung bis zum ersten Verbraucher, in jeder weiteren Zeile vom vorigen Verbraucher bis "
     "zu diesem.\n"
     "- cosPhi: der Leistungsfaktor des Verbrauchers (siehe cos φ)."},
    {"Uv und Pv",
     "Uv ist der Spannungsfall: um wie viel Volt die Spannung am Ende der Leitung niedriger ist als "
     "an der Einspeisung. Mit Uv in % gilt der zulässige Verlust als Anteil der Netzspannung; bei "
     "230 V und 3 % sind das 6,9 V (Uv_Max im Bericht).\n"
     "Pv ist der Leistungsverlust: wie viel Watt die Leitung selbst in Wärme umsetzt. Mit Pv in % "
     "gilt der zulässige Verlust als Anteil der gesamten Wirkleistung aller Verbraucher (Pges); "
     "Pv_Max ist dieser Anteil in Watt.\n"
     "Aus dem zulässigen Verlust folgt der kleinste Querschnitt, der ihn einhält. Der Bericht nennt "
     "am Ende immer beide tatsächlichen Verluste, Uv in V und Pv in W, für den zu verlegenden "
     "Querschnitt."},
    {"cos φ (cosPhi)",
     "Der Leistungsfaktor cos φ sagt, welcher Anteil des Stroms Wirkstrom ist, der Leistung "
     "überträgt. Eine Glühlampe oder Heizung hat 1, ein Motor etwa 0,8 bis 0,9. Der Rest ist "
     "Blindstrom, der die Leitung erwärmt, aber keine Leistung überträgt.\n"
     "Erlaubt sind Werte von −1 bis 1; ein größerer Betrag lässt die Berechnung mit einem Fehler "
     "enden. Der Spannungsfall wird aus den Wirkströmen berechnet, der Leistungsverlust aus den "
     "ganzen Strömen der Abschnitte."},
    {"Die Ausgabetabelle",
     "Je Verbraucher eine Zeile, bezeichnet mit ihrer Nummer und „. Leitung“.\n"
     "- Iw in A: Wirkstrom des Verbrauchers, Strom mal cos φ.\n"
     "- Ibl in A: Blindstrom des Verbrauchers, Strom mal sin φ.\n"
     "- Iges A: der Strom im Abschnitt, der zu diesem Verbraucher führt. Er trägt auch alle "
     "Verbraucher dahinter, darum ist er in Zeile 1 am größten.\n"
     "- Iges*m A*m: dieser Strom mal die Länge des Abschnitts (das Moment).\n"
     "Mit Pv in % stehen in den letzten beiden Spalten das Quadrat des Abschnittsstroms (Iges²) und "
     "dieses Quadrat mal die Länge (Iges² * m), aus denen der Leistungsverlust folgt."},
    {"Der Bericht",
     "- Uv_Max oder Pv_Max (und Pges): der zulässige Verlust in V oder W.\n"
     "- Querschnitt unter Berücksichtigung von Uv oder Pv: der Querschnitt, mit dem der Verlust "
     "gerade eingehalten wird, ungerundet.\n"
     "- Iges und cosPhiGes: der Strom im ersten Abschnitt und der Leistungsfaktor der ganzen "
     "Leitung.\n"
     "- Nach VDE0100 Teil 430 Gruppe: der kleinste Querschnitt, dessen Belastbarkeit bei dieser "
     "Verlegeart und Temperatur für Iges reicht.\n"
     "- Zu Verlegender Querschnitt: der größere der beiden, aufgerundet auf die nächste Normgröße. "
     "„wegen VDE“ heißt: die Belastbarkeit hat entschieden, nicht der Verlust.\n"
     "- Nennstrom der Sicherung: siehe Die Sicherung.\n"
     "- Uv und Pv: die Verluste, die die Leitung mit dem zu verlegenden Querschnitt tatsächlich hat."},
    {"Die Sicherung",
     "Gewählt wird der kleinste genormte Nennstrom, der mindestens Iges beträgt und höchstens so "
     "groß ist, wie der zu verlegende Querschnitt bei dieser Verlegeart absichern lässt. Gibt es "
     "keinen solchen Wert, nennt der Bericht diese Obergrenze, auch wenn sie unter Iges liegt, und "
     "warnt davor."},
    {"Warnungen",
     "Zeilen, die mit „Achtung“ beginnen, stehen in der Warnfarbe:\n"
     "- Belastbarkeit überschritten: selbst 70 mm² tragen bei dieser Verlegeart und Temperatur "
     "weniger als Iges.\n"
     "- Der zulässige Verlust wird auch mit 150 mm² nicht eingehalten.\n"
     "- Nennstrom der Sicherung liegt unter Iges.\n"
     "Ändert sich eine Eingabe nach dem Berechnen, werden Bericht und Tabellen blass und gestrichelt "
     "gezeigt, bis Berechnen neu rechnet. Kann nicht gerechnet werden (z. B. Spannung 0 oder cosPhi "
     "über 1), erscheint eine Meldung, und der Bericht bleibt leer."},
    {"Der Nachweis",
     "Der Abschnitt Nachweis prüft die berechnete Leitung im TN-System:\n"
     "- Belastbarkeit: die Belastbarkeit der Tabelle mal Häufungs- und Temperaturfaktor (Iz) reicht "
     "für den Betriebsstrom Ib.\n"
     "- Überlastschutz: Ib ≤ In ≤ Iz für den Nennstrom In der Sicherung.\n"
     "- Verlust: der tatsächliche Verlust hält den zulässigen ein.\n"
     "- Abschaltbedingung: die Schleifenimpedanz Zs ist klein genug, dass das Schutzorgan im "
     "Fehlerfall rechtzeitig abschaltet. Ohne Zv des Netzes bleibt sie ungeprüft.\n"
     "Seine Eingaben ändern die Berechnung nicht. Ist eine Prüfung nicht erfüllt, nennt er den "
     "Querschnitt und den Nennstrom, die stattdessen zu verlegen sind."},
};

}  // namespace

// Works like Bedienhilfen: a span over the whole section table in its written order. The array's
// length comes from its initializer, so adding or removing a section needs no other change here.
std::span<const THilfeAbschnitt> Hilfeabschnitte() { return Abschnitte; }
