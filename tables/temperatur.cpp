#include "tables/temperatur.h"

#include <array>

namespace {

constexpr std::int32_t NiedrigsteTemperatur = 10;  // °C
constexpr std::int32_t Schritt = 5;                // °C

// By temperature 10, 15, .. 60 °C: the extended values nearest to the
// decimals, as their 80-bit patterns (the tests read the decimals and compare).
constexpr std::array<Extended, 11> Faktoren = {
    AusBits({0x3FFF, 0x9333333333333333}),  // 1.15
    AusBits({0x3FFF, 0x8CCCCCCCCCCCCCCD}),  // 1.10
    AusBits({0x3FFF, 0x87AE147AE147AE14}),  // 1.06
    AusBits({0x3FFF, 0x8000000000000000}),  // 1.00
    AusBits({0x3FFE, 0xF0A3D70A3D70A3D7}),  // 0.94
    AusBits({0x3FFE, 0xE3D70A3D70A3D70A}),  // 0.89
    AusBits({0x3FFE, 0xD1EB851EB851EB85}),  // 0.82
    AusBits({0x3FFE, 0xC000000000000000}),  // 0.75
    AusBits({0x3FFE, 0xAB851EB851EB851F}),  // 0.67
    AusBits({0x3FFE, 0x947AE147AE147AE1}),  // 0.58
    AusBits({0x3FFD, 0xF0A3D70A3D70A3D7}),  // 0.47
};

}  // namespace

Extended TemperaturFaktor(std::int32_t Temperatur) {
  const std::int64_t Abstand = std::int64_t{Temperatur} - NiedrigsteTemperatur;
  if (Abstand < 0 || Abstand % Schritt != 0) return Extended(0);
  const std::int64_t Index = Abstand / Schritt;
  if (Index >= static_cast<std::int64_t>(Faktoren.size())) return Extended(0);
  return Faktoren[static_cast<std::size_t>(Index)];
}
