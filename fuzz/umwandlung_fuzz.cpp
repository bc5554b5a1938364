// The exact conversions on their own, against the C library's long double as
// an independent reference (x86 only; the reference lives here, never in the
// product). Built with STRANGWERK_SOFT_EXTENDED=1 it compares the software
// type's conversions with the native ones.
//
// The first byte chooses the check:
//  - even: the rest builds a number text in the "C" form, with many digits
//    and exponents out to both ends of the format. ExakterZahlWert, and
//    KurzerZahlWert where it answers, must give strtold's bits exactly, and
//    nothing where strtold overflows.
//  - odd: the next ten bytes are a bit pattern; DezimalZiffern and
//    ExakteDezimalZiffern must give to_chars' 18 digits and exponent.

#include <locale.h>
#include <stdlib.h>

#include <cfloat>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "zahlen/dezimalziffern.h"
#include "zahlen/exakter_zahlwert.h"
#include "zahlen/extended.h"
#include "zahlen/kurzer_zahlwert.h"
#include "tests/support/x87_muster.h"

#if !((defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64)
#error "fuzz: the reference is the x87 long double of the C library"
#endif

namespace {

[[noreturn]] void Befund(const std::string& Was, const std::string& Eingabe) {
  std::fprintf(stderr, "\nFinding: %s\nInput: '%s'\n", Was.c_str(), Eingabe.c_str());
  std::abort();
}

locale_t CLocale() {
  static const locale_t Locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  return Locale;
}

bool Gleich(ExtendedBits a, ExtendedBits b) {
  return a.VorzeichenExponent == b.VorzeichenExponent && a.Mantisse == b.Mantisse;
}

// "[-]digits[.digits][e[-]exponent]": the bytes give the digits (many of
// them zeros or nines, where rounding is hardest), the point's place and an
// exponent spread over the whole format.
std::string TextAus(const std::uint8_t* Daten, std::size_t Groesse) {
  if (Groesse < 4) return "0";
  std::string Text = (Daten[0] & 1) != 0 ? "-" : "";
  const int Exponent = static_cast<int>((Daten[1] | Daten[2] << 8) % 10'001) - 5'000;
  const std::size_t Punkt = Daten[3];
  std::string Ziffern;
  for (std::size_t i = 4; i < Groesse; ++i) {
    const std::uint8_t b = Daten[i];
    // Runs: a byte above 200 repeats its digit up to 55 times.
    const char Ziffer = static_cast<char>('0' + b % 10);
    const std::size_t Wiederholung = b > 200 ? static_cast<std::size_t>(b - 200) : 1;
    Ziffern.append(Wiederholung, Ziffer);
  }
  if (Ziffern.empty()) Ziffern = "0";
  if (Punkt < Ziffern.size()) Ziffern.insert(Punkt, ".");
  Text += Ziffern;
  if ((Daten[0] & 2) != 0) Text += "e" + std::to_string(Exponent);
  return Text;
}

void TextPruefen(const std::string& Text) {
  char* Ende = nullptr;
  const long double Referenz = strtold_l(Text.c_str(), &Ende, CLocale());
  if (*Ende != '\0') Befund("the C library stops early", Text);
  const bool Ueberlauf = __builtin_isinf(Referenz);

  const std::optional<Extended> Exakt = ExakterZahlWert(Text);
  if (Ueberlauf != !Exakt) Befund("ExakterZahlWert disagrees on overflow", Text);
  if (Exakt && !Gleich(Bits(*Exakt), X87Muster(Referenz)))
    Befund("ExakterZahlWert differs from strtold", Text);

  const std::optional<Extended> Kurz = KurzerZahlWert(Text);
  if (Kurz && !Gleich(Bits(*Kurz), X87Muster(Referenz))) Befund("KurzerZahlWert differs from strtold", Text);
}

std::string Ziffern(const TDezimalZiffern& z) { return std::string(z.Ziffern.begin(), z.Ziffern.end()); }

void WertPruefen(const std::uint8_t* Daten, std::size_t Groesse) {
  std::uint8_t Roh[10] = {};
  std::memcpy(Roh, Daten, Groesse < sizeof Roh ? Groesse : sizeof Roh);
  std::uint64_t Mantisse = 0;
  for (int i = 7; i >= 0; --i) Mantisse = Mantisse << 8 | Roh[i];
  const auto VorzeichenExponent = static_cast<std::uint16_t>(Roh[8] | Roh[9] << 8);
  const int Exponent = VorzeichenExponent & 0x7FFF;
  if (Exponent == 0x7FFF) return;
  // The integer bit as the exponent demands: every finite value, no pseudo-forms.
  constexpr std::uint64_t Ganzzahlbit = std::uint64_t{1} << 63;
  Mantisse = Exponent == 0 ? Mantisse & ~Ganzzahlbit : Mantisse | Ganzzahlbit;
  const ExtendedBits B{VorzeichenExponent, Mantisse};

  char Puffer[64];
  const auto Ergebnis = std::to_chars(Puffer, Puffer + sizeof Puffer, X87Wert(B),
                                      std::chars_format::scientific, AnzahlDezimalziffern - 1);
  std::string Text(Puffer, Ergebnis.ptr);
  const bool Minus = Text[0] == '-';
  if (Minus) Text.erase(0, 1);
  const std::string Erwartet = Text.substr(0, 1) + Text.substr(2, AnzahlDezimalziffern - 1);
  const int ErwarteterExponent = std::atoi(Text.c_str() + AnzahlDezimalziffern + 2) + 1;

  const Extended Wert = AusBits(B);
  for (const TDezimalZiffern& z : {DezimalZiffern(Wert), ExakteDezimalZiffern(Wert)})
    if (Ziffern(z) != Erwartet || z.Exponent != ErwarteterExponent || z.Negativ != Minus)
      Befund("18 digits differ from to_chars: " + Ziffern(z) + " E" + std::to_string(z.Exponent), Text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setlocale(LC_ALL, "de_DE.UTF-8");  // a hidden use of the process locale shows up
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  if (Groesse == 0) return 0;
  if ((Daten[0] & 1) == 0)
    TextPruefen(TextAus(Daten + 1, Groesse - 1));
  else
    WertPruefen(Daten + 1, Groesse - 1);
  return 0;
}
