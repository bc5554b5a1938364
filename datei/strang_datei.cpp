/*
 * Reads and writes the line file: a JSON object holding the form's inputs, plus an optional proof
 * object and an optional title and notes. Reading runs JsonLesen and then checks the fields in a
 * fixed order through Felder. The first failed check throws a Fehler carrying the user's message,
 * which StrangDateiInhaltLesen catches and returns in place of a file. Writing builds the object
 * from the inputs and adds the proof and the free texts only where they differ from what a missing
 * field reads back as. StrangDateiLesen is the reading path that keeps only the inputs.
 */
#include "datei/strang_datei.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <locale>
#include <optional>
#include <sstream>
#include <utility>

#include "datei/extended_hex.h"
#include "datei/json_dokument.h"

namespace {

using nlohmann::json;

// The field names in the file.
constexpr char FeldFormat[] = "format";
constexpr char FeldVersion[] = "version";
constexpr char FeldStromart[] = "stromart";
constexpr char FeldSpannung[] = "spannung";
constexpr char FeldVerlustart[] = "verlustart";
constexpr char FeldVerluste[] = "verluste";
constexpr char FeldVerlegungsArt[] = "verlegungsart";
constexpr char FeldTemperatur[] = "temperatur";
constexpr char FeldGleichzeitigkeit[] = "gleichzeitigkeit";
constexpr char FeldGleichzeitigkeitswert[] = "gleichzeitigkeitswert";
constexpr char FeldLeitungen[] = "leitungen";
constexpr char FeldZeilen[] = "zeilen";
// Nachweis, titel and notizen are the only optional entries; every other field here must be
// present.
constexpr char FeldNachweis[] = "nachweis";
// The fields of "nachweis", named "nachweis.anordnung" and so on in messages.
constexpr char PraefixNachweis[] = "nachweis.";
constexpr char FeldAnordnung[] = "anordnung";
constexpr char FeldStromkreise[] = "stromkreise";
constexpr char FeldSchutzorgan[] = "schutzorgan";
constexpr char FeldAbschaltzeit[] = "abschaltzeit";
constexpr char FeldZv[] = "zv";
constexpr char FeldSchutzleiter[] = "schutzleiter";
constexpr char FeldLeitertemperatur[] = "leitertemperatur";
constexpr char FeldIa[] = "ia";
// ---- Title and notes
constexpr char FeldTitel[] = "titel";
constexpr char FeldNotizen[] = "notizen";
// ---- End of title and notes

std::string feld(const std::string& Name) { return "„" + Name + "“"; }

// A number in a message: up to 17 significant digits, as printf's %.17g
// but with a decimal point in every locale.   2 -> "2"   1e300 -> "1.0000000000000001e+300"
std::string zahl(double Zahl) {
  std::ostringstream Text;
  // The classic locale keeps the decimal point a full stop whatever the user's locale is, and
  // precision 17 in the default format gives the same output as %.17g.
  Text.imbue(std::locale::classic());
  Text.precision(17);
  Text << Zahl;
  return Text.str();
}

// At most Laenge UTF-16 code units of a UTF-8 text, never half a character.
std::string anfang(const std::string& Text, std::size_t Laenge) {
  std::size_t Einheiten = 0;
  std::size_t i = 0;
  while (i < Text.size()) {
    const auto Byte = static_cast<unsigned char>(Text[i]);
    // The lead byte gives the character's length in bytes.
    const std::size_t Bytes = Byte < 0x80 ? 1 : Byte < 0xe0 ? 2 : Byte < 0xf0 ? 3 : 4;
    const std::size_t Noetig = Bytes == 4 ? 2 : 1;  // beyond U+FFFF: a surrogate pair
    // Stops before any character that would go over the limit. For example, "aé" followed by an
    // emoji, with a limit of 3, keeps "aé", because the emoji needs two units.
    if (Einheiten + Noetig > Laenge) break;
    Einheiten += Noetig;
    i += Bytes;
  }
  return Text.substr(0, i);
}

// A failed check: the message for the user.
struct Fehler {
  std::string Meldung;
};

// Reads the fields of one JSON object, each checked; the first fault throws
// a Fehler that names the field, after Praefix for a nested object. Used
// only inside StrangDateiLesen.
class Felder {
 public:
  // Holds a reference to the JSON object, so the object must outlive the Felder.
  explicit Felder(const json& Objekt, std::string Praefix = {})
      : Objekt_(Objekt), Praefix_(std::move(Praefix)) {}

  bool enthaelt(const char* Name) const { return Objekt_.contains(Name); }

  const json& wert(const char* Name) const {
    const auto Wert = Objekt_.find(Name);
    // A missing field is a fault here; callers ask about optional fields with enthaelt first.
    if (Wert == Objekt_.end()) throw Fehler{"Das Feld " + feld(Name) + " fehlt."};
    return *Wert;
  }

  std::string text(const char* Name) const {
    const json& Wert = wert(Name);
    if (!Wert.is_string()) throw Fehler{"Das Feld " + feld(Name) + " muss ein Text sein."};
    return Wert.get<std::string>();
  }

  double ganzzahl(const char* Name) const {
    const json& Wert = wert(Name);
    const auto Falsch = Fehler{"Das Feld " + feld(Name) + " muss eine ganze Zahl sein."};
    if (!Wert.is_number()) throw Falsch;
    const double Zahl = Wert.get<double>();
    // Any JSON number without a fraction is accepted: 3 and 3.0 pass, while 2.5 fails. An
    // out-of-range number, which JsonLesen turns into 0.5, fails here too.
    if (!std::isfinite(Zahl) || Zahl != std::trunc(Zahl)) throw Falsch;
    return Zahl == 0 ? 0.0 : Zahl;  // -0 is 0, also in messages
  }

  int ganzzahl(const char* Name, int Von, int Bis) const {
    const double Zahl = ganzzahl(Name);
    // The range is checked on the double, before the cast to int, so a value like 1e300 gets the
    // message instead of being converted.
    if (Zahl < Von || Zahl > Bis)
      throw Fehler{"Das Feld " + feld(Name) + " muss zwischen " + std::to_string(Von) + " und " +
                   std::to_string(Bis) + " liegen, nicht " + zahl(Zahl) + "."};
    return static_cast<int>(Zahl);
  }

 private:
  // Prefixes nested names so that messages say „nachweis.zv“.
  std::string feld(const char* Name) const { return ::feld(Praefix_ + Name); }

  const json& Objekt_;
  const std::string Praefix_;
};

void FormatPruefen(const Felder& Datei) {
  const std::string Format = Datei.text(FeldFormat);
  // The format is checked before any other field, so a foreign JSON object is reported as such
  // instead of by a missing field. The format text is cut to 80 units in the message.
  if (Format != StrangFormatName)
    throw Fehler{"Die Datei ist keine Strangwerk-Datei: das Feld " + feld(FeldFormat) + " lautet „" +
                 anfang(Format, 80) + "“ statt „" + StrangFormatName + "“."};
  // The version is read as a whole number without a range, so any version can be named. Newer
  // versions get the hint to use a newer program, and versions of 0 or below are unknown.
  const double Version = Datei.ganzzahl(FeldVersion);
  if (Version > StrangFormatVersion)
    throw Fehler{"Die Datei hat die Formatversion " + zahl(Version) +
                 "; dieses Programm liest Dateien bis Version " + std::to_string(StrangFormatVersion) +
                 ". Eine neuere Version von Strangwerk kann sie öffnen."};
  if (Version < 1)
    throw Fehler{"Das Feld " + feld(FeldVersion) + " nennt die unbekannte Formatversion " + zahl(Version) +
                 "."};
}

int TemperaturLesen(const Felder& Datei) {
  const int Temperatur = Datei.ganzzahl(FeldTemperatur, 10, 60);
  // Only 10, 15, … 60 pass, which is eleven values.
  if (Temperatur % 5 != 0)
    throw Fehler{"Das Feld " + feld(FeldTemperatur) + " muss 10 bis 60 in Schritten von 5 sein, nicht " +
                 std::to_string(Temperatur) + "."};
  return Temperatur;
}

// The value the window can hold: 1 to 100 after the field's check, with the
// integer bit set as in every normal 80-bit value.
Extended GleichzeitigkeitswertLesen(const Felder& Datei) {
  const std::optional<Extended> Wert = ExtendedAusHex(Datei.text(FeldGleichzeitigkeitswert));
  if (!Wert)
    throw Fehler{"Das Feld " + feld(FeldGleichzeitigkeitswert) + " muss 20 Hexadezimalziffern enthalten."};
  // ExtendedAusHex accepts any bit pattern, so a value without the integer bit is refused,
  // whatever it would compare as.
  const bool Ganzzahlbit = (Bits(*Wert).Mantisse >> 63) != 0;
  // Written as a negated range so that a NaN, for which both comparisons are false, is refused
  // too.
  if (!Ganzzahlbit || !(*Wert >= 1 && *Wert <= 100))
    throw Fehler{"Das Feld " + feld(FeldGleichzeitigkeitswert) + " muss einen Wert von 1 bis 100 enthalten."};
  return *Wert;
}

void ZeilenLesen(const Felder& Datei, TStrangEingaben& Eingaben) {
  const json& Zeilen = Datei.wert(FeldZeilen);
  // All rows must be present, not just the first Anzahl of them, and each row holds exactly three
  // texts.
  if (!Zeilen.is_array() || Zeilen.size() != Eingaben.Zellen.size())
    throw Fehler{"Das Feld " + feld(FeldZeilen) + " muss eine Liste von 6 Zeilen sein."};
  for (std::size_t Zeile = 0; Zeile < Zeilen.size(); ++Zeile) {
    const json& Zellen = Zeilen[Zeile];
    const std::string Ort = "Das Feld " + feld(FeldZeilen) + ", Zeile " + std::to_string(Zeile + 1);
    if (!Zellen.is_array() || Zellen.size() != 3) throw Fehler{Ort + ", muss eine Liste von 3 Texten sein."};
    for (std::size_t Spalte = 0; Spalte < 3; ++Spalte) {
      if (!Zellen[Spalte].is_string())
        throw Fehler{Ort + ", Spalte " + std::to_string(Spalte + 1) + ", muss ein Text sein."};
      Eingaben.Zellen[Zeile][Spalte] = Zellen[Spalte].get<std::string>();
    }
  }
}

TStrangEingaben EingabenLesen(const Felder& Datei) {
  FormatPruefen(Datei);
  TStrangEingaben Eingaben;
  // The fields are read in this order, which decides which fault is reported for a file that has
  // several.
  Eingaben.Stromart = Datei.ganzzahl(FeldStromart, 0, 1);
  Eingaben.Spannung = Datei.text(FeldSpannung);
  Eingaben.VerlustNachPv = Datei.ganzzahl(FeldVerlustart, 0, 1);
  Eingaben.Verluste = Datei.text(FeldVerluste);
  Eingaben.VerlegungsArt = Datei.ganzzahl(FeldVerlegungsArt, 0, 5);
  Eingaben.Temperatur = TemperaturLesen(Datei);
  Eingaben.GleichzeitigkeitText = Datei.text(FeldGleichzeitigkeit);
  Eingaben.Gleichzeitigkeit = GleichzeitigkeitswertLesen(Datei);
  Eingaben.Anzahl = Datei.ganzzahl(FeldLeitungen, 1, 6);
  ZeilenLesen(Datei, Eingaben);
  return Eingaben;
}

// Each field that the object has, checked as the form's choices and the
// Nachweis's number of circuits allow; a missing one keeps its default.
TNachweisEingaben NachweisLesen(const Felder& Datei) {
  TNachweisEingaben Nachweis;
  // A missing proof object leaves every default in place. A present one must be an object, but
  // each of its fields may still be missing.
  if (!Datei.enthaelt(FeldNachweis)) return Nachweis;
  const json& Objekt = Datei.wert(FeldNachweis);
  if (!Objekt.is_object()) throw Fehler{"Das Feld " + feld(FeldNachweis) + " muss ein Objekt sein."};
  const Felder Innen(Objekt, PraefixNachweis);
  const auto Wahl = [&](const char* Name, int& Ziel, int Von, int Bis) {
    // A present field is range-checked against the form's choices; a missing one leaves Ziel
    // unchanged.
    if (Innen.enthaelt(Name)) Ziel = Innen.ganzzahl(Name, Von, Bis);
  };
  const auto Text = [&](const char* Name, std::string& Ziel) {
    if (Innen.enthaelt(Name)) Ziel = Innen.text(Name);
  };
  Wahl(FeldAnordnung, Nachweis.Anordnung, 0, AnzahlAnordnungen - 1);
  Wahl(FeldStromkreise, Nachweis.Stromkreise, MinStromkreise, MaxStromkreise);
  Wahl(FeldSchutzorgan, Nachweis.Schutzorgan, 0, AnzahlSchutzorgane - 1);
  Wahl(FeldAbschaltzeit, Nachweis.Abschaltzeit, 0, AnzahlAbschaltzeiten - 1);
  Text(FeldZv, Nachweis.ZvText);
  Text(FeldSchutzleiter, Nachweis.SchutzleiterText);
  Wahl(FeldLeitertemperatur, Nachweis.Leitertemperatur, 0, AnzahlLeitertemperaturen - 1);
  Text(FeldIa, Nachweis.IaText);
  return Nachweis;
}

// ---- Title and notes
// A text field that may be missing: then empty.
std::string FreierText(const Felder& Datei, const char* Name) {
  // A title or notes field that is present must still be text.
  return Datei.enthaelt(Name) ? Datei.text(Name) : std::string();
}

void FreieTexteSchreiben(json& Datei, const TStrangDatei& Inhalt) {
  // Empty texts are left out, and FreierText reads a missing one back as empty.
  if (!Inhalt.Titel.empty()) Datei[FeldTitel] = Inhalt.Titel;
  if (!Inhalt.Notizen.empty()) Datei[FeldNotizen] = Inhalt.Notizen;
}
// ---- End of title and notes

json DateiObjekt(const TStrangEingaben& Eingaben) {
  json Zeilen = json::array();
  // Every row is written, including those beyond Anzahl, because ZeilenLesen requires all of them.
  for (const auto& Zeile : Eingaben.Zellen) Zeilen.push_back({Zeile[0], Zeile[1], Zeile[2]});
  // An object keeps its fields sorted by name, as the files have them.
  return {
      {FeldFormat, StrangFormatName},
      {FeldVersion, StrangFormatVersion},
      {FeldStromart, Eingaben.Stromart},
      {FeldSpannung, Eingaben.Spannung},
      {FeldVerlustart, Eingaben.VerlustNachPv},
      {FeldVerluste, Eingaben.Verluste},
      {FeldVerlegungsArt, Eingaben.VerlegungsArt},
      {FeldTemperatur, Eingaben.Temperatur},
      {FeldGleichzeitigkeit, Eingaben.GleichzeitigkeitText},
      {FeldGleichzeitigkeitswert, ExtendedHex(Eingaben.Gleichzeitigkeit)},
      {FeldLeitungen, Eingaben.Anzahl},
      {FeldZeilen, Zeilen},
  };
}

std::string DumpText(const json& Datei) {
  // Indents by four spaces and writes non-ASCII characters as UTF-8 rather than as escapes.
  // Invalid UTF-8 bytes are replaced rather than causing a throw, and the text ends with a
  // newline.
  return Datei.dump(4, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string StrangDateiText(const TStrangEingaben& Eingaben) { return DumpText(DateiObjekt(Eingaben)); }

std::string StrangDateiText(const TStrangDatei& Inhalt) {
  json Datei = DateiObjekt(Inhalt.Eingaben);
  const TNachweisEingaben& N = Inhalt.Nachweis;
  // The proof object is written only when some field differs from its defaults, so a file without
  // one reads back to the same defaults.
  if (N != TNachweisEingaben{})
    Datei[FeldNachweis] = {
        {FeldAnordnung, N.Anordnung},
        {FeldStromkreise, N.Stromkreise},
        {FeldSchutzorgan, N.Schutzorgan},
        {FeldAbschaltzeit, N.Abschaltzeit},
        {FeldZv, N.ZvText},
        {FeldSchutzleiter, N.SchutzleiterText},
        {FeldLeitertemperatur, N.Leitertemperatur},
        {FeldIa, N.IaText},
    };
  FreieTexteSchreiben(Datei, Inhalt);
  return DumpText(Datei);
}

std::variant<TStrangEingaben, std::string> StrangDateiLesen(std::string_view Bytes) {
  std::variant<TStrangDatei, std::string> Gelesen = StrangDateiInhaltLesen(Bytes);
  // Only the inputs are kept; the proof, title and notes are dropped.
  if (auto* Meldung = std::get_if<std::string>(&Gelesen)) return std::move(*Meldung);
  return std::get<TStrangDatei>(Gelesen).Eingaben;
}

std::variant<TStrangDatei, std::string> StrangDateiInhaltLesen(std::string_view Bytes) {
  // The size is checked before parsing, so a text that is too large is refused unread.
  if (Bytes.size() > StrangDateiHoechstgroesse)
    return std::string("Die Datei ist größer als 1 MiB; eine Strangwerk-Datei ist viel kleiner.");
  const std::variant<json, JsonFehlerByte> Dokument = JsonLesen(Bytes);
  if (const auto* Lesefehler = std::get_if<JsonFehlerByte>(&Dokument))
    return "Die Datei ist kein gültiges JSON (Fehler bei Byte " + std::to_string(Lesefehler->Byte) + ").";
  const json& Objekt = std::get<json>(Dokument);
  // JsonLesen also accepts a list, which is not a line file.
  if (!Objekt.is_object())
    return std::string("Die Datei ist keine Strangwerk-Datei: sie enthält kein JSON-Objekt.");
  // Only a Fehler from the field checks is caught here, and its message becomes the returned text.
  try {
    const Felder Datei(Objekt);
    TStrangDatei Inhalt;
    Inhalt.Eingaben = EingabenLesen(Datei);
    Inhalt.Nachweis = NachweisLesen(Datei);
    Inhalt.Titel = FreierText(Datei, FeldTitel);
    Inhalt.Notizen = FreierText(Datei, FeldNotizen);
    return Inhalt;
  } catch (const Fehler& Fund) {
    return Fund.Meldung;
  }
}
