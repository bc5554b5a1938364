// The exact conversions between number texts and the 80-bit format: the big
// integer they rest on, hand-checked bit patterns at the edges of the format
// (on every backend), and, where long double is the x87 format, the C
// library's reading and writing as an independent reference on random texts
// and values. The reference is used here only, never in the product; in a
// build with the software type on x86 it compares that type's conversions
// with the native ones.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "tests/support/extended_werte.h"
#include "zahlen/dezimalziffern.h"
#include "zahlen/exakter_zahlwert.h"
#include "zahlen/fehler.h"
#include "zahlen/ganzzahl_ziffern.h"
#include "zahlen/grosse_zahl.h"
#include "zahlen/zahltext.h"
#include "zahlen/zahlwert.h"

#include "tests/support/x87_muster.h"
#if STRANGWERK_X87_REFERENZ
#include <locale.h>
#include <stdlib.h>

#include <charconv>
#endif

namespace {

std::string Hex(ExtendedBits b) {
  char t[32];
  std::snprintf(t, sizeof t, "%04X:%016llX", b.VorzeichenExponent,
                static_cast<unsigned long long>(b.Mantisse));
  return t;
}

std::string Ziffern(const TDezimalZiffern& z) { return std::string(z.Ziffern.begin(), z.Ziffern.end()); }

// The decimal digits of 5^n, by schoolbook multiplication on base 10^9.
std::string FuenfHoch(int n) {
  std::vector<std::uint32_t> Bloecke{1};  // least significant first
  for (int i = 0; i < n; ++i) {
    std::uint64_t Uebertrag = 0;
    for (std::uint32_t& b : Bloecke) {
      const std::uint64_t p = std::uint64_t{b} * 5 + Uebertrag;
      b = static_cast<std::uint32_t>(p % 1'000'000'000);
      Uebertrag = p / 1'000'000'000;
    }
    if (Uebertrag != 0) Bloecke.push_back(static_cast<std::uint32_t>(Uebertrag));
  }
  std::string Text = std::to_string(Bloecke.back());
  for (std::size_t i = Bloecke.size() - 1; i > 0; --i) {
    char t[16];
    std::snprintf(t, sizeof t, "%09u", Bloecke[i - 1]);
    Text += t;
  }
  return Text;
}

// m x 2^-k written out exactly in decimal: "0.000…digits" ("m x 5^k" shifted k places).
std::string ExaktDezimal(std::uint32_t m, int k) {
  std::string Ziffern5 = FuenfHoch(k);
  // Multiply the decimal string by the small m.
  std::string Produkt;
  std::uint64_t Uebertrag = 0;
  for (std::size_t i = Ziffern5.size(); i > 0; --i) {
    const std::uint64_t p = std::uint64_t(Ziffern5[i - 1] - '0') * m + Uebertrag;
    Produkt.insert(Produkt.begin(), static_cast<char>('0' + p % 10));
    Uebertrag = p / 10;
  }
  for (; Uebertrag != 0; Uebertrag /= 10)
    Produkt.insert(Produkt.begin(), static_cast<char>('0' + Uebertrag % 10));
  return "0." + std::string(static_cast<std::size_t>(k) - Produkt.size(), '0') + Produkt;
}

TEST(GrosseZahl, TeilenRundetAufDieHaelfte) {
  struct {
    std::uint64_t Zaehler, Nenner, Ganz;
    int Rest;
  } Faelle[] = {{7, 2, 3, 0}, {7, 3, 2, -1}, {8, 3, 2, 1}, {1, 3, 0, -1}, {2, 3, 0, 1}, {0, 5, 0, -1}};
  for (const auto& f : Faelle) {
    const TQuotient q = Teilen(GrosseZahl(f.Zaehler), GrosseZahl(f.Nenner));
    EXPECT_EQ(q.Ganz, f.Ganz) << f.Zaehler << "/" << f.Nenner;
    EXPECT_EQ(q.RestGegenHalbe, f.Rest) << f.Zaehler << "/" << f.Nenner;
  }
  // 10^40 / 10^21 across many limbs, exact; (10^40 + 1) / 3 x 10^21 has a remainder.
  GrosseZahl Gross(1), Teiler(1);
  Gross.MalZehnerpotenz(40);
  Teiler.MalZehnerpotenz(21);
  const TQuotient q = Teilen(Gross, Teiler);
  EXPECT_EQ(q.Ganz, 10'000'000'000'000'000'000ULL);
  EXPECT_EQ(q.RestGegenHalbe, -1);
  EXPECT_EQ(Gross.Bitlaenge(), 133);  // 2^132 < 10^40 < 2^133
  // Subtraction borrows across limbs: 2^96 - 1 = three limbs of ones.
  GrosseZahl Zwei96(1);
  Zwei96.Linksschieben(96).Abziehen(GrosseZahl(1));
  EXPECT_EQ(Zwei96.Bitlaenge(), 96);
  EXPECT_EQ(Vergleich(Zwei96.PlusKlein(1), GrosseZahl(1).Linksschieben(96)), 0);
}

struct TBitFall {
  std::string Text;
  ExtendedBits Bits;
};

TEST(ExakterZahlWert, RaenderDesFormats) {
  const TBitFall Faelle[] = {
      {"0.1", {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
      {"-0e5", {0x8000, 0}},
      {"0.000", {0x0000, 0}},
      {"1.18973149535723176502e4932", {0x7FFE, UINT64_MAX}},
      {"3.6451995318824746025e-4951", {0x0000, 1}},  // smallest subnormal
      {"1e-4950", {0x0000, 3}},
      {"1.8225997659412373012e-4951", {0x0000, 0}},  // just below half the smallest subnormal
      {"1.8225997659412373013e-4951", {0x0000, 1}},  // just above
      {"-1e-5000", {0x8000, 0}},
      {"3.3621031431120935063e-4932", {0x0001, 0x8000000000000000}},  // smallest normal
      {"3.3621031431120935062e-4932", {0x0001, 0x8000000000000000}},
      {"3.36210314311209350e-4932", {0x0000, 0x7FFFFFFFFFFFFFEF}},  // just below: subnormal
      {"18446744073709551615", {0x403E, UINT64_MAX}},               // 2^64 - 1, exact
      {"18446744073709551615.5", {0x403F, 0x8000000000000000}},     // a tie, to even: 2^64
      {"36893488147419103231", {0x4040, 0x8000000000000000}},       // 2^65 - 1 rounds up to 2^65
      {"123456789012345678901234567890", {0x405F, 0xC77487FB61B9F077}},
  };
  for (const TBitFall& f : Faelle) {
    const std::optional<Extended> w = ExakterZahlWert(f.Text);
    ASSERT_TRUE(w.has_value()) << f.Text;
    EXPECT_EQ(Hex(Bits(*w)), Hex(f.Bits)) << f.Text;
  }
  for (const char* Zuviel : {"1.18973149535723176509e4932", "1e4933", "-1e99999", "1e1000000000000"})
    EXPECT_FALSE(ExakterZahlWert(Zuviel).has_value()) << Zuviel;
}

// Halfway points are the hardest texts: thousands of digits, decided by the last.
TEST(ExakterZahlWert, HalbwegePunkteMitAllenZiffern) {
  // 2^-16446, half the smallest subnormal: 11,496 significant digits.
  const std::string Halb = ExaktDezimal(1, 16446);
  EXPECT_EQ(Hex(Bits(*ExakterZahlWert(Halb))), Hex({0x0000, 0}));  // a tie, to even
  EXPECT_EQ(Hex(Bits(*ExakterZahlWert(Halb + "1"))), Hex({0x0000, 1}));
  EXPECT_EQ(Hex(Bits(*ExakterZahlWert("-" + Halb + "00000001"))), Hex({0x8000, 1}));
  // Beyond the digits kept, a last non-zero digit still counts.
  EXPECT_EQ(Hex(Bits(*ExakterZahlWert(Halb + std::string(300, '0') + "1"))), Hex({0x0000, 1}));
  // 3 x 2^-16446 lies halfway between 1 and 2 units: to even, 2.
  const std::string DreiHalbe = ExaktDezimal(3, 16446);
  EXPECT_EQ(Hex(Bits(*ExakterZahlWert(DreiHalbe))), Hex({0x0000, 2}));
  // Just below it: its last digit lowered by one.
  std::string Darunter = DreiHalbe;
  --Darunter.back();
  EXPECT_EQ(Hex(Bits(*ExakterZahlWert(Darunter))), Hex({0x0000, 1}));
}

TEST(ExakteDezimalZiffern, RaenderDesFormats) {
  struct {
    Extended Wert;
    const char* Ziffern;
    int Exponent;
  } Faelle[] = {
      {grenzen::DenormMin, "364519953188247460", -4950},
      {grenzen::Max, "118973149535723177", 4933},
      {AusBits({0x0001, 0x8000000000000000}), "336210314311209351", -4931},
      {Extended(0), "000000000000000000", 1},
      {Dez("0.0004"), "400000000000000000", -3},
      {Dez("999999999999999999.5"), "100000000000000000", 19},
  };
  for (const auto& f : Faelle) {
    const TDezimalZiffern z = ExakteDezimalZiffern(f.Wert);
    EXPECT_EQ(Ziffern(z), f.Ziffern) << Hex(Bits(f.Wert));
    EXPECT_EQ(z.Exponent, f.Exponent) << Hex(Bits(f.Wert));
  }
}

// Random bit patterns of every magnitude, normal and subnormal.
[[maybe_unused]] Extended ZufallsWert(std::mt19937_64& g) {
  std::uint64_t m = g();
  auto e = static_cast<std::uint16_t>(g() % 0x7FFF);
  if (g() % 8 == 0) e = static_cast<std::uint16_t>(g() % 64);  // near and below the smallest normal
  if (e == 0)
    m >>= 1 + g() % 63;
  else
    m |= std::uint64_t{1} << 63;
  return AusBits({static_cast<std::uint16_t>(e | (g() % 2 == 0 ? 0 : 0x8000)), m});
}

TEST(GanzzahligeZiffern, GleichDenExaktenZiffern) {
  std::mt19937_64 g(20261215);
  int Verglichen = 0;
  for (int i = 0; i < 200'000; ++i) {
    // Magnitudes 2^-8 .. 2^128 around the range of the 128-bit way.
    const auto e = static_cast<std::uint16_t>(16383 - 8 + g() % 137);
    const Extended Wert = AusBits({e, g() | std::uint64_t{1} << 63});
    const std::optional<TDezimalZiffern> Schnell = GanzzahligeZiffern(Wert);
    if (!Schnell) continue;
    ++Verglichen;
    const TDezimalZiffern Exakt = ExakteDezimalZiffern(Wert);
    ASSERT_EQ(Ziffern(*Schnell), Ziffern(Exakt)) << Hex(Bits(Wert));
    ASSERT_EQ(Schnell->Exponent, Exakt.Exponent) << Hex(Bits(Wert));
  }
#if defined(__SIZEOF_INT128__)
  EXPECT_GT(Verglichen, 100'000);
#endif
}

#if STRANGWERK_X87_REFERENZ

long double AlsLongDouble(Extended Wert) { return X87Wert(Bits(Wert)); }

locale_t CLocale() {
  static const locale_t Locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  return Locale;
}

// A random number text of the window's form, with the C library's reading.
std::string ZufallsText(std::mt19937_64& g) {
  std::string Ziffern;
  const int Anzahl = 1 + static_cast<int>(g() % (g() % 4 == 0 ? 60 : 22));
  for (int i = 0; i < Anzahl; ++i) Ziffern += static_cast<char>('0' + g() % 10);
  if (g() % 3 == 0) Ziffern.insert(g() % (Ziffern.size() + 1), ",");
  std::string Text = (g() % 2 == 0 ? "-" : "") + Ziffern;
  if (g() % 2 == 0) {
    const int Bereich = g() % 3 == 0 ? 5000 : 40;
    Text += "e" + std::to_string(static_cast<int>(g() % (2 * Bereich + 1)) - Bereich);
  }
  return Text;
}

TEST(ZahlWertReferenz, GleichDerCBibliothekAufZufallstexten) {
  std::mt19937_64 g(4932);
  for (int i = 0; i < 100'000; ++i) {
    const std::string Text = ZufallsText(g);
    std::string CText = Text;
    for (char& c : CText)
      if (c == ',') c = '.';
    if (CText.front() == '.' || CText.substr(0, 2) == "-.") CText.insert(CText.find('.'), "0");
    const long double Erwartet = strtold_l(CText.c_str(), nullptr, CLocale());
    if (__builtin_isinf(Erwartet)) {
      EXPECT_THROW(ZahlWert(Text), TRechenFehler) << Text;
      continue;
    }
    ASSERT_EQ(Hex(Bits(ZahlWert(Text))), Hex(X87Muster(Erwartet))) << Text;
  }
}

TEST(DezimalZiffernReferenz, GleichToCharsAufZufallswerten) {
  std::mt19937_64 g(16445);
  for (int i = 0; i < 100'000; ++i) {
    const Extended Wert = ZufallsWert(g);
    char Puffer[64];
    const auto [Ende, Fehler] = std::to_chars(Puffer, Puffer + sizeof Puffer, AlsLongDouble(Wert),
                                              std::chars_format::scientific, AnzahlDezimalziffern - 1);
    ASSERT_EQ(Fehler, std::errc{});
    std::string Text(Puffer, Ende);
    const bool Minus = Text.front() == '-';
    if (Minus) Text.erase(0, 1);
    const std::string ErwarteteZiffern = Text.substr(0, 1) + Text.substr(2, AnzahlDezimalziffern - 1);
    const int ErwarteterExponent = std::stoi(Text.substr(AnzahlDezimalziffern + 2)) + 1;
    const TDezimalZiffern z = DezimalZiffern(Wert);
    ASSERT_EQ(Ziffern(z), ErwarteteZiffern) << Text;
    ASSERT_EQ(z.Exponent, ErwarteterExponent) << Text;
    ASSERT_EQ(z.Negativ, Minus) << Text;
  }
}

#endif

}  // namespace
