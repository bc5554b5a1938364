// The page's exercise module: the exercise library behind a few functions,
// loaded when the section "Übung" is first used, so that a first visit does
// not carry it. Every rule (which number is valid, the task, the marking and
// its words, the sheets) is the library's; the page shows what comes back.
// The shapes are declared for TypeScript in web/src/stranguebung.d.ts.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "uebung/aufgabe.h"
#include "uebung/bewertung.h"
#include "uebung/bewertung_text.h"
#include "uebung/uebungsblatt.h"
#include "uebung/wahl.h"
#include "web/binding/eingaben_wert.h"
#include "web/binding/rechenweg_daten.h"

namespace {

using emscripten::val;

val Texte(const std::vector<std::string>& Liste) {
  val Feld = val::array();
  for (const std::string& Text : Liste) Feld.call<void>("push", Text);
  return Feld;
}

// {meldung, feld, <Name>}: feld names the input the message is about.
val Ergebnis(const char* Name, const std::string& Meldung, const val& Wert, const char* Feld = "") {
  val Objekt = val::object();
  Objekt.set("meldung", Meldung);
  Objekt.set("feld", std::string(Feld));
  Objekt.set(Name, Wert);
  return Objekt;
}

val Aufgabe(const TUebungsAufgabe& A) {
  val Fragen = val::array();
  for (const TFrage& F : A.Fragen) {
    val Frage = val::object();
    Frage.set("schluessel", F.Schluessel);
    Frage.set("text", F.Text);
    Frage.set("einheit", F.Einheit);
    Frage.set("jaNein", F.Rundung == TRundung::JaNein);
    Fragen.call<void>("push", Frage);
  }
  val Objekt = val::object();
  Objekt.set("stufe", std::string(StufenName(A.Stufe)));
  Objekt.set("nummer", A.Nummer);
  Objekt.set("titel", A.Titel);
  Objekt.set("text", A.Text);
  Objekt.set("bild", LeitungsbildObjekt(A.Bild));
  Objekt.set("fragen", Fragen);
  // With the task's Nachweis inputs, for the level "Nachweis" set in the calculator too.
  Objekt.set("eingaben", EingabenWert(StrangEingaben(A.Eingaben), NachweisEingaben(A.Eingaben)));
  return Objekt;
}

// {meldung, feld, aufgabe}: the task of a level's name and a number as
// typed, or the message that names what is wrong and aufgabe null.
val AufgabeLaden(const std::string& StufenText, const std::string& NummerText) {
  const std::variant<TStufe, std::string> Stufe = StufeLesen(StufenText);
  if (const auto* Meldung = std::get_if<std::string>(&Stufe))
    return Ergebnis("aufgabe", *Meldung, val::null(), "stufe");
  const std::variant<int, std::string> Nummer = NummerLesen(NummerText);
  if (const auto* Meldung = std::get_if<std::string>(&Nummer))
    return Ergebnis("aufgabe", *Meldung, val::null(), "nummer");
  return Ergebnis("aufgabe", {}, Aufgabe(UebungsAufgabe(std::get<TStufe>(Stufe), std::get<int>(Nummer))));
}

// The task a page loaded; none for a level or number no task has.
std::optional<TUebungsAufgabe> GeladeneAufgabe(const std::string& StufenText, int Nummer) {
  const std::optional<TStufe> Stufe = StufeAusName(StufenText);
  if (!Stufe || Nummer < KleinsteNummer || Nummer > GroessteNummer) return std::nullopt;
  return UebungsAufgabe(*Stufe, Nummer);
}

// A missing or non-text answer counts as empty.
std::vector<std::string> AntwortTexte(const TUebungsAufgabe& A, const val& Antworten) {
  std::vector<std::string> Texte(A.Fragen.size());
  if (Antworten.isArray())
    for (std::size_t i = 0; i < Texte.size(); ++i) {
      const val Antwort = Antworten[i];
      if (Antwort.isString()) Texte[i] = Antwort.as<std::string>();
    }
  return Texte;
}

// {fragen: [{urteil, text}], zusammenfassung} for the answers to a task the
// page loaded, the summary with the note once the solution was shown; null
// for a level or number no task has.
val AntwortenBewerten(const std::string& StufenText, int Nummer, const val& Antworten, bool LoesungGezeigt) {
  const std::optional<TUebungsAufgabe> Geladen = GeladeneAufgabe(StufenText, Nummer);
  if (!Geladen) return val::null();
  const TUebungsAufgabe& A = *Geladen;
  const TBewertung B = Bewerten(A, AntwortTexte(A, Antworten));
  val Fragen = val::array();
  for (const TFragenBewertung& F : B.Fragen) {
    val Frage = val::object();
    Frage.set("urteil", std::string(UrteilName(F.Urteil)));
    Frage.set("text", BewertungsText(F));
    Fragen.call<void>("push", Frage);
  }
  val Objekt = val::object();
  Objekt.set("fragen", Fragen);
  Objekt.set("zusammenfassung", ZusammenfassungsText(&B.Zusammenfassung, LoesungGezeigt));
  return Objekt;
}

// {fragen: [text], rechenweg: {titel, gruppen: [{titel, zeilen}]}, zusammenfassung}:
// what „Lösung zeigen“ shows for a task the page loaded. Antworten are the
// answers last marked, null before the first „Prüfen“; null for a level or
// number no task has.
val LoesungZeigen(const std::string& StufenText, int Nummer, const val& Antworten) {
  const std::optional<TUebungsAufgabe> Geladen = GeladeneAufgabe(StufenText, Nummer);
  if (!Geladen) return val::null();
  const TUebungsAufgabe& A = *Geladen;
  std::optional<TBewertung> B;
  if (Antworten.isArray()) B = Bewerten(A, AntwortTexte(A, Antworten));
  val Gruppen = val::array();
  for (const TAufgabenRechenwegGruppe& G : AufgabenRechenweg(A)) {
    val Gruppe = val::object();
    Gruppe.set("titel", G.Titel);
    Gruppe.set("zeilen", Texte(G.Zeilen));
    Gruppen.call<void>("push", Gruppe);
  }
  val Rechenweg = val::object();
  Rechenweg.set("titel", AufgabenRechenwegTitel());
  Rechenweg.set("gruppen", Gruppen);
  val Objekt = val::object();
  Objekt.set("fragen", Texte(LoesungsTexte(A)));
  Objekt.set("rechenweg", Rechenweg);
  Objekt.set("zusammenfassung", ZusammenfassungsText(B ? &B->Zusammenfassung : nullptr, true));
  return Objekt;
}

// {meldung, feld, blatt}: the task sheet (or the solution sheet) of Anzahl tasks
// from Start, both as typed, or the message and blatt null.
val BlattLaden(const std::string& StufenText, const std::string& StartText, const std::string& AnzahlText,
               bool Loesungen) {
  const std::variant<TStufe, std::string> Stufe = StufeLesen(StufenText);
  if (const auto* Meldung = std::get_if<std::string>(&Stufe))
    return Ergebnis("blatt", *Meldung, val::null(), "stufe");
  const std::variant<int, std::string> Start = NummerLesen(StartText);
  if (const auto* Meldung = std::get_if<std::string>(&Start))
    return Ergebnis("blatt", *Meldung, val::null(), "nummer");
  const std::variant<int, std::string> Anzahl = BlattAnzahlLesen(AnzahlText);
  if (const auto* Meldung = std::get_if<std::string>(&Anzahl))
    return Ergebnis("blatt", *Meldung, val::null(), "anzahl");
  const TUebungsblattInhalt Inhalt =
      BlattInhalt({std::get<TStufe>(Stufe), std::get<int>(Start), std::get<int>(Anzahl), Loesungen});
  val Aufgaben = val::array();
  for (const TBlattAufgabe& A : Inhalt.Aufgaben) {
    val LoesungsListe = val::array();
    for (const TBlattLoesung& L : A.Loesungen) {
      val Loesung = val::object();
      Loesung.set("wert", L.Wert);
      Loesung.set("schritt", L.Schritt);
      LoesungsListe.call<void>("push", Loesung);
    }
    val Objekt = val::object();
    Objekt.set("titel", A.Titel);
    Objekt.set("text", A.Text);
    Objekt.set("lasten", A.Lasten);
    val FragenListe = val::array();
    for (const TBlattFrage& F : A.Fragen) {
      val Frage = val::object();
      Frage.set("text", F.Text);
      Frage.set("einheit", F.Einheit);
      Frage.set("jaNein", F.JaNein);
      FragenListe.call<void>("push", Frage);
    }
    Objekt.set("bild", LeitungsbildObjekt(A.Bild));
    Objekt.set("fragen", FragenListe);
    Objekt.set("loesungen", LoesungsListe);
    Aufgaben.call<void>("push", Objekt);
  }
  val Objekt = val::object();
  Objekt.set("titel", Inhalt.Titel);
  Objekt.set("kopffelder", Texte(Inhalt.Kopffelder));
  Objekt.set("aufgaben", Aufgaben);
  return Ergebnis("blatt", {}, Objekt);
}

}  // namespace

EMSCRIPTEN_BINDINGS(stranguebung) {
  emscripten::function("laden", &AufgabeLaden);
  emscripten::function("bewerten", &AntwortenBewerten);
  emscripten::function("loesung", &LoesungZeigen);
  emscripten::function("blatt", &BlattLaden);
}
