// Text to real and text to integer on arbitrary bytes. Each gives a value or
// the conversion message with the whole text; an accepted real equals what
// the C library reads from the same text with '.' for ',', and an accepted
// integer equals its digits read here. The accepted forms are matched below
// on their own, not with the conversions' code.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "zahlen/fehler.h"
#include "zahlen/zahlwert.h"
#include "fuzz/c_zahl.h"

// This fuzzer computes its reference with long double itself: x87 only.
#if !STRANGWERK_X87_EXTENDED
#error "fuzz: build the number fuzzers with the native x87 extended type"
#endif

namespace {

bool Ziffer(char Zeichen) { return Zeichen >= '0' && Zeichen <= '9'; }

// The parts of a real text of the accepted form: blanks, sign, digits with an
// optional comma, an optional exponent, blanks.
struct RealForm {
  bool Minus = false;
  bool MantisseHatZiffern = false;
};

std::optional<RealForm> RealFormVon(const std::string& Text) {
  std::size_t i = 0;
  std::size_t Ende = Text.size();
  while (i < Ende && Text[i] == ' ') ++i;
  while (Ende > i && Text[Ende - 1] == ' ') --Ende;

  RealForm Form;
  if (i < Ende && (Text[i] == '+' || Text[i] == '-')) Form.Minus = Text[i++] == '-';
  bool Komma = false;
  for (; i < Ende && (Ziffer(Text[i]) || (Text[i] == ',' && !Komma)); ++i) {
    if (Text[i] == ',')
      Komma = true;
    else
      Form.MantisseHatZiffern = true;
  }
  if (!Form.MantisseHatZiffern && !Komma) return std::nullopt;
  if (i < Ende && (Text[i] == 'e' || Text[i] == 'E')) {
    ++i;
    if (i < Ende && (Text[i] == '+' || Text[i] == '-')) ++i;
    const std::size_t ErsteZiffer = i;
    while (i < Ende && Ziffer(Text[i])) ++i;
    if (i == ErsteZiffer) return std::nullopt;
  }
  if (i != Ende) return std::nullopt;
  return Form;
}

// The value the C library gives for an accepted text, nothing on overflow.
// strtold needs a digit in the mantissa, so "," and ",e5" are zero here.
std::optional<Extended> ErwarteterWert(const std::string& Text, const RealForm& Form) {
  if (!Form.MantisseHatZiffern) return Form.Minus ? -0.0L : 0.0L;
  const std::string CText = MitPunkt(Text);
  std::size_t Gelesen = 0;
  const Extended Wert = CWert(CText, Gelesen);
  if (CText.find_first_not_of(' ', Gelesen) != std::string::npos)
    Befund("the C library stops early in a text of the accepted form", Text);
  if (std::isinf(Wert)) return std::nullopt;
  return Wert;
}

bool GleicheBits(Extended a, Extended b) {
  const ExtendedBits x = Bits(a), y = Bits(b);
  return x.VorzeichenExponent == y.VorzeichenExponent && x.Mantisse == y.Mantisse;
}

void RealPruefen(const std::string& Text) {
  const std::optional<RealForm> Form = RealFormVon(Text);
  const std::optional<Extended> Erwartet = Form ? ErwarteterWert(Text, *Form) : std::nullopt;
  try {
    const Extended Wert = ZahlWert(Text);
    if (!Erwartet) Befund("ZahlWert accepts a text outside the form or beyond the format", Text);
    if (!GleicheBits(Wert, *Erwartet)) Befund("ZahlWert differs from strtold in the C locale", Text);
  } catch (const TRechenFehler& Fehler) {
    if (Erwartet) Befund("ZahlWert rejects a text of the accepted form", Text);
    if (Fehler.Meldung() != "'" + Text + "' ist kein gültiger Fließkommawert")
      Befund(std::string("ZahlWert's message is not the conversion message: ") + Fehler.Meldung(), Text);
  }
}

// The integer of an accepted text: leading blanks, a sign, digits to the end;
// nothing when the form is wrong or the value leaves the 32-bit range.
std::optional<std::int32_t> ErwarteteGanzzahl(const std::string& Text) {
  std::size_t i = Text.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  const bool Minus = Text[i] == '-';
  if (Text[i] == '+' || Text[i] == '-') ++i;
  if (i == Text.size()) return std::nullopt;
  std::int64_t Betrag = 0;
  for (; i < Text.size(); ++i) {
    if (!Ziffer(Text[i])) return std::nullopt;
    Betrag = Betrag * 10 + (Text[i] - '0');
    if (Betrag > 3'000'000'000) Betrag = 3'000'000'000;  // beyond the range either way
  }
  const std::int64_t Wert = Minus ? -Betrag : Betrag;
  if (Wert < INT32_MIN || Wert > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(Wert);
}

void GanzzahlPruefen(const std::string& Text) {
  const std::optional<std::int32_t> Erwartet = ErwarteteGanzzahl(Text);
  try {
    const std::int32_t Wert = GanzzahlWert(Text);
    if (!Erwartet) Befund("GanzzahlWert accepts a text outside the form or the range", Text);
    if (Wert != *Erwartet) Befund("GanzzahlWert reads a different value", Text);
  } catch (const TRechenFehler& Fehler) {
    if (Erwartet) Befund("GanzzahlWert rejects an integer text", Text);
    if (Fehler.Meldung() != "'" + Text + "' ist kein gültiger Integerwert")
      Befund(std::string("GanzzahlWert's message is not the conversion message: ") + Fehler.Meldung(), Text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DeutschesGebietsschema();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string Text(reinterpret_cast<const char*>(Daten), Groesse);
  RealPruefen(Text);
  GanzzahlPruefen(Text);
  return 0;
}
