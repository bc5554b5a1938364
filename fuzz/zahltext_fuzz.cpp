// ZahlText and GitterZahlText on every finite 80-bit value. The first ten
// bytes of the input are the value's bit pattern (missing bytes are 0); the
// integer bit is set as the exponent demands, so every input is a valid
// finite number and every finite number is reachable. Checked: the forms of
// the report and the grid, the number of significant digits, and that the
// text read back lies within one unit of its last place of the value.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "zahlen/dezimalziffern.h"
#include "zahlen/zahltext.h"
#include "fuzz/c_zahl.h"

// This fuzzer computes its reference with long double itself: x87 only.
#if !STRANGWERK_X87_EXTENDED
#error "fuzz: build the number fuzzers with the native x87 extended type"
#endif

namespace {

constexpr int ZahlTextStellen = 15;
constexpr int GitterStellen = 18;  // the expansion the grid rounds from

std::optional<Extended> WertAusBits(const std::uint8_t* Daten, std::size_t Groesse) {
  std::uint8_t Bits[10] = {};
  std::memcpy(Bits, Daten, Groesse < sizeof Bits ? Groesse : sizeof Bits);
  std::uint64_t Mantisse = 0;
  std::memcpy(&Mantisse, Bits, 8);
  const unsigned Exponent = (Bits[8] | (Bits[9] << 8)) & 0x7FFFu;
  if (Exponent == 0x7FFFu) return std::nullopt;  // infinities and NaNs
  constexpr std::uint64_t Ganzzahlbit = std::uint64_t{1} << 63;
  Mantisse = Exponent == 0 ? Mantisse & ~Ganzzahlbit : Mantisse | Ganzzahlbit;
  return AusBits({static_cast<std::uint16_t>(Bits[8] | (Bits[9] << 8)), Mantisse});
}

bool Ziffer(char Zeichen) { return Zeichen >= '0' && Zeichen <= '9'; }

std::string Ziffern(const std::string& Text, std::size_t& i) {
  const std::size_t Anfang = i;
  while (i < Text.size() && Ziffer(Text[i])) ++i;
  return Text.substr(Anfang, i - Anfang);
}

// A number text taken apart: "-12,5" or "-1,25E-20".
struct Teile {
  bool Minus = false;
  std::string Ganz;   // digits before the comma or the 'E'
  std::string Bruch;  // digits after the comma, without it
  bool Komma = false;
  std::optional<std::string> Exponent;  // after 'E', with its '-'
};

std::optional<Teile> Zerlegen(const std::string& Text) {
  Teile T;
  std::size_t i = 0;
  if (i < Text.size() && Text[i] == '-') T.Minus = true, ++i;
  T.Ganz = Ziffern(Text, i);
  if (i < Text.size() && Text[i] == ',') T.Komma = true, ++i, T.Bruch = Ziffern(Text, i);
  if (i < Text.size() && Text[i] == 'E') {
    ++i;
    std::string E = (i < Text.size() && Text[i] == '-') ? (++i, "-") : "";
    E += Ziffern(Text, i);
    T.Exponent = E;
  }
  if (i != Text.size() || T.Ganz.empty()) return std::nullopt;
  return T;
}

// Digits from the first to the last non-zero one.
std::size_t GueltigeZiffern(const Teile& T) {
  const std::string Alle = T.Ganz + T.Bruch;
  const auto Erste = Alle.find_first_not_of('0');
  if (Erste == std::string::npos) return 0;
  return Alle.find_last_not_of('0') - Erste + 1;
}

bool OhneFuehrendeNull(const std::string& Z) { return Z == "0" || (!Z.empty() && Z[0] != '0'); }
bool OhneEndnull(const Teile& T) { return !T.Komma || (!T.Bruch.empty() && T.Bruch.back() != '0'); }

// 10^Hochzahl as the nearest extended, 0 below the format.
Extended Zehnerpotenz(int Hochzahl) {
  std::size_t Gelesen = 0;
  return CWert("1e" + std::to_string(Hochzahl), Gelesen);
}

// The text read back with '.' lies within Einheit of the value. Reading back
// rounds once more, to the binary spacing at the value, which only matters
// among the subnormals; that spacing is allowed for.
void RueckgelesenPruefen(const std::string& Text, Extended Wert, Extended Einheit, const std::string& Art) {
  std::size_t Gelesen = 0;
  const std::string CText = MitPunkt(Text);
  const Extended Zurueck = CWert(CText, Gelesen);
  if (Gelesen != CText.size()) Befund(Art + " is no number for the C library", Text);
  const Extended Abstand = std::fabs(Wert) == 0 ? 0 : std::ldexp(1.0L, std::ilogb(Wert) - 63);
  const Extended Spacing = std::fmax(Abstand, std::ldexp(1.0L, -16445));
  if (!(std::fabs(Zurueck - Wert) <= Einheit + Spacing))
    Befund(Art + " reads back too far from the value", Text);
}

void ZahlTextPruefen(Extended Wert) {
  const std::string Text = ZahlText(Wert);
  if (Wert == 0) {
    if (Text != "0") Befund("ZahlText of zero is not \"0\"", Text);
    return;
  }
  const std::optional<Teile> T = Zerlegen(Text);
  if (!T || T->Minus != std::signbit(Wert) || !OhneEndnull(*T)) Befund("ZahlText has a wrong form", Text);

  // The decimal exponent E of 0.d1d2... x 10^E decides between the forms.
  int E = 0;
  if (T->Exponent) {
    const std::string& X = *T->Exponent;
    const std::string Betrag = X[0] == '-' ? X.substr(1) : X;
    if (T->Ganz.size() != 1 || T->Ganz == "0" || Betrag.empty() || Betrag[0] == '0' || Betrag.size() > 5)
      Befund("ZahlText has a wrong scientific form", Text);
    E = std::stoi(X) + 1;
    if (E >= -3 && E <= 15) Befund("ZahlText is scientific where it must be fixed", Text);
  } else {
    if (!OhneFuehrendeNull(T->Ganz) || (T->Ganz == "0" && !T->Komma))
      Befund("ZahlText has a wrong fixed form", Text);
    E = T->Ganz != "0" ? static_cast<int>(T->Ganz.size())
                       : -static_cast<int>(T->Bruch.find_first_not_of('0'));
    if (E < -3 || E > 15) Befund("ZahlText is fixed where it must be scientific", Text);
  }
  if (GueltigeZiffern(*T) > ZahlTextStellen) Befund("ZahlText has more than 15 significant digits", Text);
  RueckgelesenPruefen(Text, Wert, Zehnerpotenz(E - ZahlTextStellen), "ZahlText");
}

void GitterZahlTextPruefen(Extended Wert) {
  const std::string Text = GitterZahlText(Wert);
  if (std::fabs(Wert) >= 1e18L) {
    if (Text != ZahlText(Wert)) Befund("GitterZahlText of a huge value is not ZahlText", Text);
    return;
  }
  const std::optional<Teile> T = Zerlegen(Text);
  if (!T || T->Exponent || !OhneFuehrendeNull(T->Ganz) || !OhneEndnull(*T) || T->Bruch.size() > 3)
    Befund("GitterZahlText is not of the form 0.###", Text);
  const bool Null = T->Ganz == "0" && !T->Komma;
  if (Null ? T->Minus : T->Minus != std::signbit(Wert)) Befund("GitterZahlText has a wrong sign", Text);
  if (GueltigeZiffern(*T) > GitterStellen) Befund("GitterZahlText has more than 18 significant digits", Text);

  // Below 10^15 the last place is the third decimal; above, the 18th digit.
  const int E = T->Ganz == "0" ? 0 : static_cast<int>(T->Ganz.size());
  RueckgelesenPruefen(Text, Wert, std::fmax(1e-3L, Zehnerpotenz(E - GitterStellen)), "GitterZahlText");
}

// to_chars gives "-d.ddddddddddddddddde+X": the same 18 digits, exponent X + 1.
void DezimalZiffernPruefen(Extended Wert) {
  char Puffer[64];
  const auto Ende =
      std::to_chars(Puffer, Puffer + sizeof Puffer, Wert, std::chars_format::scientific, 17).ptr;
  std::string Text(Puffer, Ende);
  const bool Negativ = Text[0] == '-';
  if (Negativ) Text.erase(0, 1);
  const std::string Ziffern = Text.substr(0, 1) + Text.substr(2, 17);
  const int Exponent = std::stoi(Text.substr(20)) + 1;

  const TDezimalZiffern D = DezimalZiffern(Wert);
  const std::string DZiffern(D.Ziffern.begin(), D.Ziffern.end());
  if (DZiffern != Ziffern || D.Exponent != Exponent || D.Negativ != Negativ)
    Befund("DezimalZiffern differs from to_chars: " + DZiffern + " E" + std::to_string(D.Exponent), Text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DeutschesGebietsschema();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::optional<Extended> Wert = WertAusBits(Daten, Groesse);
  if (!Wert) return 0;
  DezimalZiffernPruefen(*Wert);
  ZahlTextPruefen(*Wert);
  GitterZahlTextPruefen(*Wert);
  return 0;
}
