#pragma once

#include <cstdint>

#include "zahlen/extended.h"

// Correction factor of the ampacities for the ambient temperature in °C,
// for 10, 15, .. 60; 0 for any other temperature.
//   25 -> 1.00   30 -> 0.94   60 -> 0.47   22 -> 0   65 -> 0
Extended TemperaturFaktor(std::int32_t Temperatur);
