#pragma once

#include <limits>

// Every real of the calculation, every table value and every intermediate
// result is an x87 80-bit extended real, rounded to nearest.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand");
