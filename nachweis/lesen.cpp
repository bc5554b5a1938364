/*
 * Turns the Nachweis form's raw inputs into checked values. NachweisEingabenLesen tests each input
 * in form order and throws TNachweisEingabeFehler, tagged with the input's field, at the first bad
 * one. Zahl converts the three texts, and AuswahlPruefen guards the choice indices.
 */
#include "nachweis/lesen.h"

#include "zahlen/fehler.h"
#include "zahlen/zahlwert.h"

namespace {

constexpr int VerlegungsArtC = 4;
constexpr int VerlegungsArtE = 5;

// "Zv: '<Text>' ist kein gültiger Fließkommawert."
std::optional<Extended> Zahl(const std::string& Text, const char* Name, TNachweisFeld Feld) {
  // An empty text means the input was left blank. The caller then uses its default: an unknown Zv,
  // the laid cross-section, or Ia from the data.
  if (Text.empty()) return std::nullopt;
  try {
    return ZahlWert(Text);
  } catch (const TRechenFehler&) {
    // The conversion's arithmetic error is rethrown as an input error so that Nachweis can name
    // the field.
    throw TNachweisEingabeFehler(Feld, std::string(Name) + ": " + MeldungKeinFliesskommawert(Text) + ".");
  }
}

void AuswahlPruefen(int Wert, int Anzahl, const char* Name, TNachweisFeld Feld) {
  // Valid choices run from 0 to Anzahl − 1.
  if (Wert < 0 || Wert >= Anzahl)
    throw TNachweisEingabeFehler(Feld,
                                 "Die Auswahl " + std::to_string(Wert) + " für " + Name + " gibt es nicht.");
}

void AnordnungPruefen(int Anordnung, int VerlegungsArt) {
  AuswahlPruefen(Anordnung, AnzahlAnordnungen, "die Anordnung", TNachweisFeld::Anordnung);
  // The standard gives the single layers only for cables on a surface in air.
  const bool Einlagig = Anordnung != AnordnungGebuendelt;
  // Example: Anordnung 1 fails with B2 (3) and passes with C (4). The bundled arrangement passes
  // with any method.
  if (Einlagig && VerlegungsArt != VerlegungsArtC && VerlegungsArt != VerlegungsArtE)
    throw TNachweisEingabeFehler(TNachweisFeld::Anordnung, "Die Anordnung „" + AnordnungText(Anordnung) +
                                                               "“ gilt nur für die Verlegearten C und E.");
}

}  // namespace

TNachweisWerte NachweisEingabenLesen(const TNachweisEingaben& Eingaben, int VerlegungsArt) {
  TNachweisWerte W;
  // The checks must stay in form order, since the first one to throw supplies the message.
  AnordnungPruefen(Eingaben.Anordnung, VerlegungsArt);
  W.Anordnung = Eingaben.Anordnung;

  if (Eingaben.Stromkreise < MinStromkreise || Eingaben.Stromkreise > MaxStromkreise)
    throw TNachweisEingabeFehler(TNachweisFeld::Stromkreise, MeldungStromkreise);
  W.Stromkreise = Eingaben.Stromkreise;

  AuswahlPruefen(Eingaben.Schutzorgan, AnzahlSchutzorgane, "das Schutzorgan", TNachweisFeld::Schutzorgan);
  W.Schutzorgan = Eingaben.Schutzorgan;
  AuswahlPruefen(Eingaben.Abschaltzeit, AnzahlAbschaltzeiten, "die Abschaltzeit",
                 TNachweisFeld::Abschaltzeit);
  W.Abschaltzeit = Eingaben.Abschaltzeit;

  W.Zv = Zahl(Eingaben.ZvText, "Zv", TNachweisFeld::Zv);
  // Zv may be 0, while Schutzleiter and Ia below must be strictly above 0.
  if (W.Zv && *W.Zv < 0) throw TNachweisEingabeFehler(TNachweisFeld::Zv, MeldungZvNegativ);

  W.Schutzleiter = Zahl(Eingaben.SchutzleiterText, "Schutzleiter", TNachweisFeld::Schutzleiter);
  if (W.Schutzleiter && !(*W.Schutzleiter > 0))
    throw TNachweisEingabeFehler(TNachweisFeld::Schutzleiter, MeldungSchutzleiterNichtPositiv);

  AuswahlPruefen(Eingaben.Leitertemperatur, AnzahlLeitertemperaturen, "die Leitertemperatur",
                 TNachweisFeld::Leitertemperatur);
  W.Leitertemperatur = Eingaben.Leitertemperatur;

  W.Ia = Zahl(Eingaben.IaText, "Ia", TNachweisFeld::Ia);
  if (W.Ia && !(*W.Ia > 0)) throw TNachweisEingabeFehler(TNachweisFeld::Ia, MeldungIaNichtPositiv);
  return W;
}
