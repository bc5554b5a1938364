#pragma once

#include <QString>

#include <optional>

#include "zahlen/extended.h"

// An extended real as the 20 hex digits of its 80-bit pattern, most
// significant first: 4 digits sign and exponent, 16 digits significand with
// its explicit integer bit.   100 -> "4005c800000000000000"
QString ExtendedHex(Extended Wert);

// The value of 20 hex digits (either case); nullopt for any other text.
// Every pattern is taken as it stands, also NaNs and unnormals: the caller
// checks the value.
std::optional<Extended> ExtendedAusHex(const QString& Text);
