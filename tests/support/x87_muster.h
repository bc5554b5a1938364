#pragma once

// The x87's own long double as the reference for the software extended real:
// its 80-bit pattern read and written through the ten significant bytes. Only
// where long double is that format (x86 with GCC or Clang); tests, benchmarks
// and fuzzers only, never the product.

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define STRANGWERK_X87_REFERENZ 1

#include <cmath>
#include <cstring>

#include "zahlen/extended_bits.h"

inline long double X87Wert(ExtendedBits b) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &b.Mantisse, 8);
  std::memcpy(bytes + 8, &b.VorzeichenExponent, 2);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

inline ExtendedBits X87Muster(long double v) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &v, sizeof v);
  ExtendedBits b{};
  std::memcpy(&b.Mantisse, bytes, 8);
  std::memcpy(&b.VorzeichenExponent, bytes + 8, 2);
  return b;
}

#else
#define STRANGWERK_X87_REFERENZ 0
#endif
