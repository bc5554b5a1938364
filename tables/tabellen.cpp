#include "tables/tabellen.h"

TTabellenZeile Querschnitte;
std::array<TTabellenZeile, TabellenZeilen> Belastbarkeit;
std::array<TTabellenZeile, TabellenZeilen> MaxSicherung;

namespace {

using Werte = std::array<Extended, TabellenSpalten>;

// clang-format off
// Column order:            1.5   2.5    4   4b    6   10  10b   16   25   35   50   70
constexpr Werte QuerschnitteMm2 = {1.5L, 2.5L, 4, 4, 6, 10, 10, 16, 25, 35, 50, 70};

constexpr std::array<Werte, TabellenZeilen> BelastbarkeitA = {{
    {16.5L, 21, 28, 0, 36, 49, 0, 65, 85, 105, 126, 160},     // A1 Wechselstrom
    {14.5L, 19, 25, 0, 33, 45, 0, 59, 77, 94, 114, 144},      // A1 Drehstrom
    {16.5L, 19.5L, 27, 0, 34, 46, 0, 60, 80, 98, 117, 147},   // A2 Wechselstrom
    {14, 18.5L, 24, 0, 31, 41, 0, 55, 72, 88, 105, 133},      // A2 Drehstrom
    {18.5L, 25, 34, 0, 43, 60, 0, 81, 107, 133, 160, 204},    // B1 Wechselstrom
    {16.5L, 22, 30, 0, 38, 53, 0, 72, 94, 117, 142, 181},     // B1 Drehstrom
    {17.5L, 24, 32, 0, 40, 55, 0, 73, 95, 118, 141, 178},     // B2 Wechselstrom
    {16, 21, 29, 0, 36, 49, 50, 66, 85, 105, 125, 158},       // B2 Drehstrom
    {21, 29, 38, 0, 49, 67, 0, 90, 119, 146, 178, 226},       // C  Wechselstrom
    {18.5L, 25, 34, 35, 43, 60, 63, 81, 102, 126, 153, 195},  // C  Drehstrom
    {23, 32, 42, 0, 54, 74, 0, 100, 126, 157, 191, 246},      // E  Wechselstrom
    {19.5L, 27, 36, 0, 46, 64, 0, 85, 107, 134, 162, 208},    // E  Drehstrom
}};

// The supplementary columns are never looked up here; they repeat their pair.
constexpr std::array<Werte, TabellenZeilen> MaxSicherungA = {{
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
}};
// clang-format on

void Fuellen(TTabellenZeile& Zeile, const Werte& Quelle) {
  for (int k = 1; k <= TabellenSpalten; ++k) Zeile[k] = Quelle[static_cast<std::size_t>(k - 1)];
}

}  // namespace

void InitTabellen() {
  Fuellen(Querschnitte, QuerschnitteMm2);
  for (std::size_t r = 0; r < TabellenZeilen; ++r) {
    Fuellen(Belastbarkeit[r], BelastbarkeitA[r]);
    Fuellen(MaxSicherung[r], MaxSicherungA[r]);
  }
}

int TabellenZeile(int VerlegungsArt, int Stromart) { return 2 * VerlegungsArt + Stromart; }
