/*
 * Turns the form model into plain JavaScript values for the page. Ansicht gathers the shown
 * control values, both grids, the report, the state flags, the error location and a key text of
 * the Nachweis inputs into one object. Rechenweg builds the worked solution and its line drawing
 * on its own. Meldungen maps each message to {text, ort, hinweis}. The helpers in the anonymous
 * namespace build the string arrays, the row-by-row grids and the location objects (null or {feld,
 * spalte, zeile}) that the three entry points share.
 */
#include "web/binding/ansicht.h"

#include <string>

#include "formular/rechenweg_nachweis.h"
#include "web/binding/rechenweg_daten.h"

using emscripten::val;

namespace {

// Pushes the texts in list order; an empty list gives an empty array, never null.
val Texte(const std::vector<std::string>& Liste) {
  val Feld = val::array();
  for (const std::string& Text : Liste) Feld.call<void>("push", Text);
  return Feld;
}

// Rows 0..6 of a grid, each with its Spalten cells, also the hidden rows.
template <class Zelle>
val Gitter(int Spalten, Zelle&& Text) {
  val Zeilen = val::array();
  // The bound is inclusive, so the grid has TFormular::Lastzeilen + 1 rows whatever Eingabezeilen
  // or Ausgabezeilen say; those counts travel separately.
  for (int Zeile = 0; Zeile <= TFormular::Lastzeilen; ++Zeile) {
    val Reihe = val::array();
    // Text is called as (column, row), the same order the lambdas in Ansicht take (s, z).
    for (int Spalte = 0; Spalte < Spalten; ++Spalte) Reihe.call<void>("push", Text(Spalte, Zeile));
    Zeilen.call<void>("push", Reihe);
  }
  return Zeilen;
}

// Enumerators that are not listed, as well as Zelle itself, fall through to the final "Zelle".
const char* FeldName(TEingabeFeld Feld) {
  switch (Feld) {
    case TEingabeFeld::Temperatur:
      return "Temperatur";
    case TEingabeFeld::Verlust:
      return "Verlust";
    case TEingabeFeld::Spannung:
      return "Spannung";
    case TEingabeFeld::Zelle:
      break;
  }
  return "Zelle";
}

val Ort(const std::optional<TEingabeOrt>& Ort) {
  // A missing location becomes JavaScript null rather than an empty object, matching the declared
  // shape "ort null or {...}".
  if (!Ort) return val::null();
  val Objekt = val::object();
  Objekt.set("feld", FeldName(Ort->Feld));
  Objekt.set("spalte", Ort->Spalte);
  Objekt.set("zeile", Ort->Zeile);
  return Objekt;
}

// The Nachweis inputs in one text: the worked solution is worded again when
// it changes, as its part "Nachweis" follows them without a new calculation.
std::string NachweisKennung(const TFormular& F) {
  const TNachweisEingaben& E = F.NachweisEingaben();
  // Fields are joined with "|" into one string, so equal keys mean equal inputs. Stromkreise
  // enters as the form's text, not as the stored number in E.
  return std::to_string(E.Anordnung) + "|" + F.NachweisStromkreiseText() + "|" +
         std::to_string(E.Schutzorgan) + "|" + std::to_string(E.Abschaltzeit) + "|" + E.ZvText + "|" +
         E.SchutzleiterText + "|" + std::to_string(E.Leitertemperatur) + "|" + E.IaText;
}

}  // namespace

val Ansicht(const TFormular& F) {
  val A = val::object();
  A.set("Edit_U", F.Edit_U());
  A.set("Edit_Verluste", F.Edit_Verluste());
  A.set("Temperatur_txt", F.Temperatur_txt());
  A.set("TempFaktor_txt", F.TempFaktor_txt());
  A.set("GleichzeitigkeitsFaktor_txt", F.GleichzeitigkeitsFaktor_txt());
  A.set("StromArt_ComboBox", F.StromArt_ComboBox());
  A.set("VerlegungsArtComboBox", F.VerlegungsArtComboBox());
  A.set("VerlusteRadio", F.VerlusteRadio());
  A.set("AnzahlLeitungenRadio", F.AnzahlLeitungenRadio());
  A.set("TemperaturUpDown", F.TemperaturUpDown());
  // The lambdas capture F by reference. Gitter calls them only while Ansicht runs, so F outlives
  // every call.
  A.set("eingabe", Gitter(TFormular::Eingabespalten, [&F](int s, int z) { return F.Eingabezelle(s, z); }));
  A.set("ausgabe", Gitter(TFormular::Ausgabespalten, [&F](int s, int z) { return F.Ausgabezelle(s, z); }));
  A.set("eingabezeilen", F.Eingabezeilen());
  A.set("ausgabezeilen", F.Ausgabezeilen());
  A.set("bericht", Texte(F.Bericht()));
  A.set("veraltet", F.Veraltet());
  A.set("kannRueckgaengig", F.KannRueckgaengig());
  A.set("kannLoeschenRueckgaengig", F.KannLoeschenRueckgaengig());
  A.set("rechenlaeufe", F.Rechenlaeufe());
  A.set("fehlerOrt", Ort(F.FehlerOrt()));
  // Only the number of steps goes into the view; the wording of the steps is built solely by
  // Rechenweg.
  A.set("rechenwegSchritte", static_cast<int>(F.Rechenweg().size()));
  A.set("rechenwegNachweis", NachweisKennung(F));
  return A;
}

val Rechenweg(const TFormular& F) {
  val R = val::object();
  R.set("rechenweg", RechenwegObjekt(RechenwegAnzeige(F)));
  // The line drawing is built from the form's raw steps. The worked solution goes through
  // RechenwegAnzeige first.
  R.set("leitungsbild", LeitungsbildObjekt(LeitungsbildDaten(F.Rechenweg())));
  return R;
}

// Message order is kept, and each message also carries its hinweis next to text and ort.
val Meldungen(const std::vector<TMeldung>& Liste) {
  val Feld = val::array();
  for (const TMeldung& M : Liste) {
    val Objekt = val::object();
    Objekt.set("text", M.Text);
    Objekt.set("ort", Ort(M.Ort));
    Objekt.set("hinweis", M.Hinweis);
    Feld.call<void>("push", Objekt);
  }
  return Feld;
}
