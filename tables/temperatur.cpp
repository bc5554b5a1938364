#include "tables/temperatur.h"

#include <array>

namespace {

constexpr std::int32_t NiedrigsteTemperatur = 10;  // °C
constexpr std::int32_t Schritt = 5;                // °C

// By temperature 10, 15, .. 60 °C.
constexpr std::array<Extended, 11> Faktoren = {1.15L, 1.10L, 1.06L, 1.00L, 0.94L, 0.89L,
                                               0.82L, 0.75L, 0.67L, 0.58L, 0.47L};

}  // namespace

Extended TemperaturFaktor(std::int32_t Temperatur) {
  const std::int64_t Abstand = std::int64_t{Temperatur} - NiedrigsteTemperatur;
  if (Abstand < 0 || Abstand % Schritt != 0) return 0;
  const std::int64_t Index = Abstand / Schritt;
  if (Index >= static_cast<std::int64_t>(Faktoren.size())) return 0;
  return Faktoren[static_cast<std::size_t>(Index)];
}
