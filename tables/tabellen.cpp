#include "tables/tabellen.h"

using namespace extended_literale;

namespace {

using Werte = std::array<Extended, TabellenSpalten>;

// Columns 1..12 from the list of twelve values.
constexpr TTabellenZeile Zeile(const Werte& Quelle) {
  TTabellenZeile Z;
  for (std::size_t k = 1; k <= TabellenSpalten; ++k) Z.Spalte[k] = Quelle[k - 1];
  return Z;
}

constexpr std::array<TTabellenZeile, TabellenZeilen> Tabelle(
    const std::array<Werte, TabellenZeilen>& Quelle) {
  std::array<TTabellenZeile, TabellenZeilen> T{};
  for (std::size_t r = 0; r < TabellenZeilen; ++r) T[r] = Zeile(Quelle[r]);
  return T;
}

}  // namespace

// clang-format off
// Column order:                                      1.5     2.5       4  4b  6  10  10b  16   25   35   50   70
constexpr TTabellenZeile Querschnitte = Zeile({1.5_ex, 2.5_ex, 4, 4, 6, 10, 10, 16, 25, 35, 50, 70});

constexpr std::array<TTabellenZeile, TabellenZeilen> Belastbarkeit = Tabelle({{
    {16.5_ex, 21, 28, 0, 36, 49, 0, 65, 85, 105, 126, 160},       // A1 Wechselstrom
    {14.5_ex, 19, 25, 0, 33, 45, 0, 59, 77, 94, 114, 144},        // A1 Drehstrom
    {16.5_ex, 19.5_ex, 27, 0, 34, 46, 0, 60, 80, 98, 117, 147},   // A2 Wechselstrom
    {14, 18.5_ex, 24, 0, 31, 41, 0, 55, 72, 88, 105, 133},        // A2 Drehstrom
    {18.5_ex, 25, 34, 0, 43, 60, 0, 81, 107, 133, 160, 204},      // B1 Wechselstrom
    {16.5_ex, 22, 30, 0, 38, 53, 0, 72, 94, 117, 142, 181},       // B1 Drehstrom
    {17.5_ex, 24, 32, 0, 40, 55, 0, 73, 95, 118, 141, 178},       // B2 Wechselstrom
    {16, 21, 29, 0, 36, 49, 50, 66, 85, 105, 125, 158},           // B2 Drehstrom
    {21, 29, 38, 0, 49, 67, 0, 90, 119, 146, 178, 226},           // C  Wechselstrom
    {18.5_ex, 25, 34, 35, 43, 60, 63, 81, 102, 126, 153, 195},    // C  Drehstrom
    {23, 32, 42, 0, 54, 74, 0, 100, 126, 157, 191, 246},          // E  Wechselstrom
    {19.5_ex, 27, 36, 0, 46, 64, 0, 85, 107, 134, 162, 208},      // E  Drehstrom
}});

// The supplementary columns are never looked up here; they repeat their pair.
constexpr std::array<TTabellenZeile, TabellenZeilen> MaxSicherung = Tabelle({{
    {16, 20, 25, 25, 35, 40, 40, 63, 80, 100, 125, 160},   // A1 Wechselstrom
    {13, 16, 25, 25, 32, 40, 40, 50, 63, 80, 100, 125},    // A1 Drehstrom
    {16, 16, 25, 25, 32, 40, 40, 50, 80, 80, 100, 125},    // A2 Wechselstrom
    {13, 16, 20, 20, 25, 40, 40, 50, 63, 80, 100, 125},    // A2 Drehstrom
    {16, 25, 32, 32, 40, 50, 50, 80, 107, 125, 160, 200},  // B1 Wechselstrom
    {16, 20, 25, 25, 35, 50, 50, 63, 80, 100, 125, 160},   // B1 Drehstrom
    {16, 20, 32, 32, 40, 50, 50, 63, 80, 100, 125, 160},   // B2 Wechselstrom
    {16, 20, 25, 25, 35, 40, 40, 63, 80, 100, 125, 125},   // B2 Drehstrom
    {21, 25, 32, 32, 40, 63, 63, 80, 100, 125, 160, 200},  // C  Wechselstrom
    {16, 25, 32, 32, 40, 50, 50, 80, 100, 125, 125, 160},  // C  Drehstrom
    {20, 32, 40, 40, 50, 63, 63, 100, 125, 125, 160, 200}, // E  Wechselstrom
    {20, 25, 35, 35, 40, 63, 63, 80, 100, 125, 160, 200},  // E  Drehstrom
}});
// clang-format on

// Nothing to fill: the tables are constants, complete before main.
void InitTabellen() {}

int TabellenZeile(int VerlegungsArt, int Stromart) { return 2 * VerlegungsArt + Stromart; }
