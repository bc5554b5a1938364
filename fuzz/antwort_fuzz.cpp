// The reader of a trainee's answers on arbitrary bytes, and of the command
// line's choice of a task and a sheet's count, for every unit a
// question has, and the marking of a whole answer sheet made of them. An
// answer is a number exactly when it has the accepted form (matched here on
// its own), and then its value is what the C library reads from its digits;
// the marking never fails and its counts add up.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fuzz/c_zahl.h"
#include "uebung/antwort.h"
#include "uebung/bewertung.h"
#include "uebung/uebungsblatt.h"
#include "uebung/wahl.h"

// The reference value comes from strtold: x87 only.
#if !STRANGWERK_X87_EXTENDED
#error "fuzz: build the answer fuzzer with the native x87 extended type"
#endif

namespace {

const char* const Einheiten[] = {"A", "A·m", "A²·m", "V", "W", "mm²", "%", "Ω", "m", "s", ""};

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool Rand(char c) { return c == ' ' || c == '\t'; }

// The number part of an accepted answer with '.' as its separator, or
// nothing; Rest receives what follows it, blanks removed at both ends.
std::optional<std::string> ZahlTeil(const std::string& Text, std::string& Rest) {
  std::size_t i = 0, Ende = Text.size();
  while (i < Ende && Rand(Text[i])) ++i;
  while (Ende > i && Rand(Text[Ende - 1])) --Ende;
  std::string Zahl;
  if (i < Ende && (Text[i] == '+' || Text[i] == '-')) Zahl += Text[i++];
  bool Trenner = false, Ziffern = false;
  for (; i < Ende; ++i) {
    if (Ziffer(Text[i])) {
      Ziffern = true;
    } else if ((Text[i] == ',' || Text[i] == '.') && !Trenner) {
      Trenner = true;
    } else {
      break;
    }
    Zahl += Text[i] == ',' ? '.' : Text[i];
  }
  if (!Ziffern) return std::nullopt;
  std::size_t RestAnfang = i;
  while (RestAnfang < Ende && Rand(Text[RestAnfang])) ++RestAnfang;
  Rest = Text.substr(RestAnfang, Ende - RestAnfang);
  return Zahl;
}

void AntwortPruefen(const std::string& Text, const char* Einheit) {
  const TAntwort A = ZahlAntwortLesen(Text, Einheit);
  std::string Rest;
  const std::optional<std::string> Zahl = ZahlTeil(Text, Rest);
  const bool Leer = Text.find_first_not_of(" \t") == std::string::npos;
  if (Text.size() > LaengsteAntwort) {
    if (A.Art != TAntwort::TArt::Unlesbar) Befund("an over-long answer is not unreadable", Text);
    return;
  }
  if (Leer != (A.Art == TAntwort::TArt::Leer)) Befund("empty answers and Leer disagree", Text);
  if (A.Art != TAntwort::TArt::Zahl) {
    if (Zahl && Rest.empty()) Befund("a bare number of the accepted form is not read", Text);
    return;
  }
  if (!Zahl) Befund("a text outside the accepted form reads as a number", Text);
  if (!Rest.empty() && ZahlAntwortLesen(*Zahl + " " + Einheit, Einheit).Art != TAntwort::TArt::Zahl)
    Befund("the question's own unit after a number is refused", Text);
  std::size_t Gelesen = 0;
  // strtold reads "5.", ".5" and "-.5" as written.
  const Extended Erwartet = CWert(*Zahl, Gelesen);
  if (Gelesen != Zahl->size()) Befund("the C library stops early in an accepted number", Text);
  if (!(A.Wert == Erwartet)) Befund("the value differs from strtold in the C locale", Text);
}

// The command line's "STUFE:NUMMER": accepted exactly for a level's name, a
// colon and 1 to 6 digits without a leading zero.
void WahlPruefen(const std::string& Text) {
  const auto Doppelpunkt = Text.find(':');
  bool Form = Doppelpunkt != std::string::npos;
  int Nummer = 0;
  if (Form) {
    const std::string Name = Text.substr(0, Doppelpunkt), Ziffern = Text.substr(Doppelpunkt + 1);
    Form = (Name == "einstieg" || Name == "uebung" || Name == "pruefung") && !Ziffern.empty() &&
           Ziffern.size() <= 6 && Ziffern[0] != '0';
    for (char c : Ziffern) {
      Form = Form && Ziffer(c);
      if (Form) Nummer = Nummer * 10 + (c - '0');
    }
  }
  const auto Wahl = UebungsWahlLesen(Text);
  if (Form != std::holds_alternative<TUebungsWahl>(Wahl))
    Befund("the task choice accepts the wrong texts", Text);
  if (Form && std::get<TUebungsWahl>(Wahl).Nummer != Nummer)
    Befund("the task choice reads another number", Text);
  if (!Form && std::get<std::string>(Wahl).empty()) Befund("a refused task choice has no message", Text);
}

// A sheet's count: accepted exactly for 1 to GroessteBlattAnzahl in digits,
// without a leading zero.
void BlattAnzahlPruefen(const std::string& Text) {
  bool Form = !Text.empty() && Text.size() <= 3 && Text[0] != '0';
  int Anzahl = 0;
  for (char c : Text) {
    Form = Form && Ziffer(c);
    if (Form) Anzahl = Anzahl * 10 + (c - '0');
  }
  Form = Form && Anzahl <= GroessteBlattAnzahl;
  const auto Gelesen = BlattAnzahlLesen(Text);
  if (Form != std::holds_alternative<int>(Gelesen)) Befund("the sheet's count accepts the wrong texts", Text);
  if (Form && std::get<int>(Gelesen) != Anzahl) Befund("the sheet's count reads another number", Text);
  if (!Form && std::get<std::string>(Gelesen).empty()) Befund("a refused sheet's count has no message", Text);
}

// A task of "Prüfung" and one of "Nachweis", whose steps carry follow-ons of their own.
const std::vector<TUebungsAufgabe>& Aufgaben() {
  static const std::vector<TUebungsAufgabe> A = {UebungsAufgabe(TStufe::Pruefung, 4),
                                                 UebungsAufgabe(TStufe::Nachweis, 7)};
  return A;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DeutschesGebietsschema();
  Aufgaben();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string Text(reinterpret_cast<const char*>(Daten), Groesse);
  for (const char* Einheit : Einheiten) AntwortPruefen(Text, Einheit);
  WahlPruefen(Text);
  BlattAnzahlPruefen(Text);
  const TAntwort J = JaNeinAntwortLesen(Text);
  if (J.Art == TAntwort::TArt::Zahl) Befund("a yes/no answer reads as a number", Text);

  // The same text as every answer, and as every answer after the first.
  for (const TUebungsAufgabe& A : Aufgaben())
    for (std::size_t Erste : {std::size_t{0}, std::size_t{1}}) {
      std::vector<std::string> Bogen(A.Fragen.size(), Text);
      for (std::size_t i = 0; i < Erste; ++i) Bogen[i].clear();
      const TZusammenfassung Z = Bewerten(A, Bogen).Zusammenfassung;
      if (Z.Richtig + Z.Folgefehler + Z.Falsch + Z.NichtBeantwortet != Z.Fragen ||
          Z.Punkte != Z.Richtig + Z.Folgefehler)
        Befund("the summary's counts do not add up", Text);
    }
  return 0;
}
