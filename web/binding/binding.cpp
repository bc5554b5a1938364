// The module's one typed face for the page: the form model with its
// collected messages. Every action forwards to the form; the page then reads
// ansicht() and meldungen() and draws them. The shapes are declared for
// TypeScript in web/src/strangwerk.d.ts.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "formular/datei_texte.h"
#include "formular/ergebnis_kurz.h"
#include "formular/formular.h"
#include "formular/hilfe_texte.h"
#include "formular/meldungen.h"
#include "web/binding/ansicht.h"
#include "web/binding/blatt_daten.h"
#include "web/binding/eingaben_wert.h"
#include "web/binding/nachweis_daten.h"
#include "web/binding/rechenweg_daten.h"

namespace {

class Strangwerk {
 public:
  Strangwerk() : Formular_(Sammler_) {}

  emscripten::val ansicht() const { return Ansicht(Formular_); }
  emscripten::val rechenweg() const { return Rechenweg(Formular_); }
  emscripten::val meldungen() { return Meldungen(Sammler_.Abholen()); }

  void anzahlLeitungenWaehlen(int Index) { Formular_.AnzahlLeitungenWaehlen(Index); }
  void verlusteWaehlen(int Index) { Formular_.VerlusteWaehlen(Index); }
  void stromartWaehlen(int Index) { Formular_.StromartWaehlen(Index); }
  void verlegungsArtWaehlen(int Index) { Formular_.VerlegungsArtWaehlen(Index); }
  void spannungEingeben(const std::string& Text) { Formular_.SpannungEingeben(Text); }
  void verlusteEingeben(const std::string& Text) { Formular_.VerlusteEingeben(Text); }
  void gleichzeitigkeitEingeben(const std::string& Text) { Formular_.GleichzeitigkeitEingeben(Text); }
  void gleichzeitigkeitVerlassen() { Formular_.GleichzeitigkeitVerlassen(); }
  void temperaturAendern(int Position) { Formular_.TemperaturAendern(Position); }
  void zelleEingeben(int Spalte, int Zeile, const std::string& Text) {
    Formular_.ZelleEingeben(Spalte, Zeile, Text);
  }
  void berechnen() { Formular_.Berechnen(); }
  void allesLoeschen1() { Formular_.AllesLoeschen1(); }
  void allesLoeschen2() { Formular_.AllesLoeschen2(); }
  void aufgabe(int Nummer) { Formular_.Aufgabe(Nummer); }
  void neu() { Formular_.Neu(); }

  // {uebernommen, verworfen, fehler, meldung}; fehler empty when the block
  // was taken, meldung the note the status line shows (empty for none).
  emscripten::val blockEinfuegen(int Spalte, int Zeile, const std::string& Text) {
    const TEinfuegen Ergebnis = Formular_.BlockEinfuegen(Spalte, Zeile, Text);
    emscripten::val Objekt = emscripten::val::object();
    Objekt.set("uebernommen", Ergebnis.Uebernommen);
    Objekt.set("verworfen", Ergebnis.Verworfen);
    Objekt.set("fehler", Ergebnis.Fehler);
    Objekt.set("meldung", EinfuegenMeldung(Ergebnis));
    return Objekt;
  }

  // The line file's inputs: what the form holds, opening inputs read from
  // a file (the form calculates them), and whether they differ from those
  // of the file they came from or went to.
  // The Nachweis's inputs travel with them: a file's are opened, an
  // exercise's inputs bring none and leave the defaults.
  // Title and notes travel with them as the file's "titel" and "notizen".
  emscripten::val eingaben() const {
    emscripten::val Wert = EingabenWert(Formular_.Eingaben(), Formular_.NachweisEingaben());
    TitelNotizenWert(Wert, Formular_.Titel(), Formular_.Notizen());
    return Wert;
  }
  void eingabenOeffnen(const emscripten::val& Wert) {
    Formular_.EingabenOeffnen(EingabenAusWert(Wert), NachweisAusWert(Wert));
    Formular_.TitelNotizenSetzen(TitelAusWert(Wert), NotizenAusWert(Wert));
    Formular_.GespeichertSetzen(Formular_.Eingaben());
  }
  // A task's inputs from the exercises, with its Nachweis inputs: opened and
  // calculated as a file's are, but belonging to no file.
  void eingabenUebernehmen(const emscripten::val& Wert) {
    Formular_.EingabenOeffnen(EingabenAusWert(Wert), NachweisAusWert(Wert));
    Formular_.GespeichertSetzen(std::nullopt);
  }
  void gespeichert() { Formular_.GespeichertSetzen(Formular_.Eingaben()); }
  bool geaendert() const { return Formular_.SeitDemSpeichernGeaendert(); }

  static std::string zahlZeichenFiltern(const std::string& Text) {
    return TFormular::ZahlZeichenFiltern(Text);
  }

  // ---- The printed sheet and "Alles kopieren"; the help texts
  // The sheet's record; dateiname is the opened or saved file's name (empty
  // for none), the two texts those the page's lists show.
  emscripten::val blatt(const std::string& Dateiname, const std::string& Stromart,
                        const std::string& VerlegungsArt) const {
    return BlattObjekt(Berechnungsblatt(Formular_, Dateiname, {Stromart, VerlegungsArt}));
  }
  // Every input control's help, for the page's titles.
  static emscripten::val hilfeTexte() { return HilfeObjekt(); }
  // ---- The help dialog's sections
  static emscripten::val hilfeAbschnitte() {
    emscripten::val Feld = emscripten::val::array();
    for (const THilfeAbschnitt& A : Hilfeabschnitte()) {
      emscripten::val H = emscripten::val::object();
      H.set("titel", std::string(A.Titel));
      H.set("text", std::string(A.Text));
      Feld.call<void>("push", H);
    }
    return Feld;
  }
  // ---- End of the help dialog's sections
  // ---- End of the sheet's block
  // ---- Undo, the temperature arrows and the file session's texts
  bool rueckgaengig() { return Formular_.Rueckgaengig(); }
  void temperaturSchritt(int Richtung) { Formular_.TemperaturSchritt(Richtung); }
  std::string vorgabename() const { return DateiVorgabename; }
  std::string verlustFrage(const std::string& Name) const { return VerlustFrage(Name); }
  std::string verlustFrageZusatz() const { return VerlustFrageZusatz; }
  std::string geoeffnetMeldung(const std::string& Name) const { return GeoeffnetMeldung(Name); }
  std::string gespeichertMeldung(const std::string& Name) const { return GespeichertMeldung(Name); }

  // ---- The section "Nachweis": its inputs and what the form makes of them
  emscripten::val nachweis() const { return NachweisObjekt(Formular_); }
  void nachweisAnordnungWaehlen(int Index) { Formular_.NachweisAnordnungWaehlen(Index); }
  void nachweisStromkreiseEingeben(const std::string& Text) { Formular_.NachweisStromkreiseEingeben(Text); }
  void nachweisSchutzorganWaehlen(int Index) { Formular_.NachweisSchutzorganWaehlen(Index); }
  void nachweisAbschaltzeitWaehlen(int Index) { Formular_.NachweisAbschaltzeitWaehlen(Index); }
  void nachweisZvEingeben(const std::string& Text) { Formular_.NachweisZvEingeben(Text); }
  void nachweisSchutzleiterEingeben(const std::string& Text) { Formular_.NachweisSchutzleiterEingeben(Text); }
  void nachweisLeitertemperaturWaehlen(int Index) { Formular_.NachweisLeitertemperaturWaehlen(Index); }
  void nachweisIaEingeben(const std::string& Text) { Formular_.NachweisIaEingeben(Text); }
  // ---- End of the Nachweis's block

  // ---- Title, notes and the plain summary
  std::string titel() const { return Formular_.Titel(); }
  std::string notizen() const { return Formular_.Notizen(); }
  void titelNotizenSetzen(const std::string& Titel, const std::string& Notizen) {
    Formular_.TitelNotizenSetzen(Titel, Notizen);
  }
  // [{vorne, stark, hinten, warnung}]: the points of the worked solution's "Ergebnis".
  emscripten::val ergebnisKurz() const { return RechenwegObjekt({ErgebnisKurz(Formular_), {}})["ergebnis"]; }
  // A shared link's file: opened and calculated as a file's inputs are,
  // title and notes included, but belonging to no file.
  void linkOeffnen(const emscripten::val& Wert) {
    Formular_.EingabenOeffnen(EingabenAusWert(Wert), NachweisAusWert(Wert));
    Formular_.TitelNotizenSetzen(TitelAusWert(Wert), NotizenAusWert(Wert));
    Formular_.GespeichertSetzen(std::nullopt);
  }
  // ---- End of title, notes and summary

 private:
  TMeldungsSammler Sammler_;
  TFormular Formular_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(strangwerk) {
  emscripten::class_<Strangwerk>("Strangwerk")
      .constructor<>()
      .function("ansicht", &Strangwerk::ansicht)
      .function("rechenweg", &Strangwerk::rechenweg)
      .function("meldungen", &Strangwerk::meldungen)
      .function("anzahlLeitungenWaehlen", &Strangwerk::anzahlLeitungenWaehlen)
      .function("verlusteWaehlen", &Strangwerk::verlusteWaehlen)
      .function("stromartWaehlen", &Strangwerk::stromartWaehlen)
      .function("verlegungsArtWaehlen", &Strangwerk::verlegungsArtWaehlen)
      .function("spannungEingeben", &Strangwerk::spannungEingeben)
      .function("verlusteEingeben", &Strangwerk::verlusteEingeben)
      .function("gleichzeitigkeitEingeben", &Strangwerk::gleichzeitigkeitEingeben)
      .function("gleichzeitigkeitVerlassen", &Strangwerk::gleichzeitigkeitVerlassen)
      .function("temperaturAendern", &Strangwerk::temperaturAendern)
      .function("zelleEingeben", &Strangwerk::zelleEingeben)
      .function("berechnen", &Strangwerk::berechnen)
      .function("allesLoeschen1", &Strangwerk::allesLoeschen1)
      .function("allesLoeschen2", &Strangwerk::allesLoeschen2)
      .function("aufgabe", &Strangwerk::aufgabe)
      .function("neu", &Strangwerk::neu)
      .function("blockEinfuegen", &Strangwerk::blockEinfuegen)
      .function("eingaben", &Strangwerk::eingaben)
      .function("eingabenOeffnen", &Strangwerk::eingabenOeffnen)
      .function("eingabenUebernehmen", &Strangwerk::eingabenUebernehmen)
      .function("gespeichert", &Strangwerk::gespeichert)
      .function("geaendert", &Strangwerk::geaendert)
      .class_function("zahlZeichenFiltern", &Strangwerk::zahlZeichenFiltern)
      // The sheet's block
      .function("blatt", &Strangwerk::blatt)
      .class_function("hilfeTexte", &Strangwerk::hilfeTexte)
      .class_function("hilfeAbschnitte", &Strangwerk::hilfeAbschnitte)  // the help dialog's sections
      // ---- Undo, the temperature arrows and the file session's texts
      .function("rueckgaengig", &Strangwerk::rueckgaengig)
      .function("temperaturSchritt", &Strangwerk::temperaturSchritt)
      .function("vorgabename", &Strangwerk::vorgabename)
      .function("verlustFrage", &Strangwerk::verlustFrage)
      .function("verlustFrageZusatz", &Strangwerk::verlustFrageZusatz)
      .function("geoeffnetMeldung", &Strangwerk::geoeffnetMeldung)
      .function("gespeichertMeldung", &Strangwerk::gespeichertMeldung)
      // ---- The section "Nachweis"
      .function("nachweis", &Strangwerk::nachweis)
      .function("nachweisAnordnungWaehlen", &Strangwerk::nachweisAnordnungWaehlen)
      .function("nachweisStromkreiseEingeben", &Strangwerk::nachweisStromkreiseEingeben)
      .function("nachweisSchutzorganWaehlen", &Strangwerk::nachweisSchutzorganWaehlen)
      .function("nachweisAbschaltzeitWaehlen", &Strangwerk::nachweisAbschaltzeitWaehlen)
      .function("nachweisZvEingeben", &Strangwerk::nachweisZvEingeben)
      .function("nachweisSchutzleiterEingeben", &Strangwerk::nachweisSchutzleiterEingeben)
      .function("nachweisLeitertemperaturWaehlen", &Strangwerk::nachweisLeitertemperaturWaehlen)
      .function("nachweisIaEingeben", &Strangwerk::nachweisIaEingeben)
      // ---- End of the Nachweis's block
      // ---- Title, notes and the plain summary
      .function("titel", &Strangwerk::titel)
      .function("notizen", &Strangwerk::notizen)
      .function("titelNotizenSetzen", &Strangwerk::titelNotizenSetzen)
      .function("ergebnisKurz", &Strangwerk::ergebnisKurz)
      .function("linkOeffnen", &Strangwerk::linkOeffnen);
  // ---- End of title, notes and summary
}
