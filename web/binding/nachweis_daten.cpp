#include "web/binding/nachweis_daten.h"

#include <string>

#include "nachweis/zeilen.h"
#include "zahlen/zahltext.h"

using emscripten::val;

namespace {

const char* FeldName(TNachweisFeld Feld) {
  switch (Feld) {
    case TNachweisFeld::Anordnung:
      return "Anordnung";
    case TNachweisFeld::Stromkreise:
      return "Stromkreise";
    case TNachweisFeld::Schutzorgan:
      return "Schutzorgan";
    case TNachweisFeld::Abschaltzeit:
      return "Abschaltzeit";
    case TNachweisFeld::Zv:
      return "Zv";
    case TNachweisFeld::Schutzleiter:
      return "Schutzleiter";
    case TNachweisFeld::Leitertemperatur:
      return "Leitertemperatur";
    case TNachweisFeld::Ia:
      return "Ia";
    case TNachweisFeld::Keines:
      break;
  }
  return "";
}

// The status as a class name for its colour.
const char* StatusArt(TPruefStatus Status) {
  switch (Status) {
    case TPruefStatus::Erfuellt:
      return "erfuellt";
    case TPruefStatus::NichtErfuellt:
      return "nicht-erfuellt";
    case TPruefStatus::NichtGeprueft:
      return "nicht-geprueft";
    case TPruefStatus::NichtTabelliert:
      return "nicht-tabelliert";
  }
  return "";
}

val Eingaben(const TFormular& F) {
  const TNachweisEingaben& E = F.NachweisEingaben();
  val Objekt = val::object();
  Objekt.set("anordnung", E.Anordnung);
  Objekt.set("stromkreise", F.NachweisStromkreiseText());
  Objekt.set("schutzorgan", E.Schutzorgan);
  Objekt.set("abschaltzeit", E.Abschaltzeit);
  Objekt.set("zv", E.ZvText);
  Objekt.set("schutzleiter", E.SchutzleiterText);
  Objekt.set("leitertemperatur", E.Leitertemperatur);
  Objekt.set("ia", E.IaText);
  return Objekt;
}

std::string MitEinheit(const std::optional<Extended>& Wert, const char* Einheit) {
  return Wert ? ZahlText(*Wert) + " " + Einheit : std::string("–");
}

val Pruefung(const char* Name, const TNachweisPruefung& P, const char* Einheit) {
  val Objekt = val::object();
  Objekt.set("name", Name);
  Objekt.set("wert", MitEinheit(P.Wert, Einheit));
  Objekt.set("grenze", MitEinheit(P.Grenze, Einheit));
  Objekt.set("status",
             P.Grund.empty() ? PruefStatusText(P.Status) : PruefStatusText(P.Status) + ": " + P.Grund);
  Objekt.set("art", StatusArt(P.Status));
  return Objekt;
}

}  // namespace

val NachweisObjekt(const TFormular& F) {
  val N = val::object();
  N.set("eingaben", Eingaben(F));
  N.set("meldung", F.NachweisMeldung());
  N.set("meldungFeld", FeldName(F.NachweisMeldungFeld()));
  const std::optional<TNachweisErgebnis>& R = F.Nachweis();
  const bool Vorhanden = R && R->Meldung.empty();
  N.set("vorhanden", Vorhanden);
  val Pruefungen = val::array();
  val Zeilen = val::array();
  if (Vorhanden) {
    Pruefungen.call<void>("push", Pruefung("Belastbarkeit", R->Belastbarkeit, "A"));
    Pruefungen.call<void>("push", Pruefung("Überlastschutz", R->Ueberlastschutz, "A"));
    Pruefungen.call<void>("push", Pruefung("Verlust", R->Verlust, "mm²"));
    Pruefungen.call<void>("push", Pruefung("Abschaltbedingung", R->Abschaltbedingung, "A"));
    for (const TNachweisZeile& Z : NachweisZeilen(*R)) {
      val Zeile = val::object();
      Zeile.set("schluessel", Z.Schluessel);
      Zeile.set("wert", Z.Wert);
      Zeile.set("anzeige", Z.Wert.empty()      ? std::string("–")
                           : Z.Einheit.empty() ? Z.Wert
                                               : Z.Wert + " " + Z.Einheit);
      Zeilen.call<void>("push", Zeile);
    }
  }
  N.set("pruefungen", Pruefungen);
  N.set("zeilen", Zeilen);
  N.set("ueberschrift", Vorhanden ? R->Ueberschrift : std::string());
  N.set("erfuellt", Vorhanden && R->Erfuellt);
  return N;
}
