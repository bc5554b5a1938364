#include "ui/datei/extended_hex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The 80-bit pattern as the core's Bits/AusBits give it: sign and biased
// exponent, then the significand with its explicit integer bit.
struct Muster {
  std::uint16_t VorzeichenExponent = 0;
  std::uint64_t Mantisse = 0;
};

// The one place that knows how the x87 value lies in memory (little-endian,
// significand in bytes 0..7, sign and exponent in bytes 8..9).
Muster BitsVon(Extended Wert) {
  unsigned char Bytes[10];
  std::memcpy(Bytes, &Wert, sizeof Bytes);
  Muster M;
  std::memcpy(&M.Mantisse, Bytes, 8);
  M.VorzeichenExponent = static_cast<std::uint16_t>(Bytes[8] | Bytes[9] << 8);
  return M;
}

Extended AusBits(const Muster& M) {
  unsigned char Bytes[10];
  std::memcpy(Bytes, &M.Mantisse, 8);
  Bytes[8] = static_cast<unsigned char>(M.VorzeichenExponent & 0xff);
  Bytes[9] = static_cast<unsigned char>(M.VorzeichenExponent >> 8);
  Extended Wert = 0;
  std::memcpy(&Wert, Bytes, sizeof Bytes);
  return Wert;
}

bool IstHexziffer(QChar Zeichen) { return QStringLiteral("0123456789abcdefABCDEF").contains(Zeichen); }

}  // namespace

QString ExtendedHex(Extended Wert) {
  const Muster M = BitsVon(Wert);
  return QStringLiteral("%1%2")
      .arg(M.VorzeichenExponent, 4, 16, QLatin1Char('0'))
      .arg(static_cast<qulonglong>(M.Mantisse), 16, 16, QLatin1Char('0'));
}

std::optional<Extended> ExtendedAusHex(const QString& Text) {
  // toUShort/toULongLong would also take a sign or blanks: only hex digits.
  if (Text.size() != 20 || !std::all_of(Text.begin(), Text.end(), IstHexziffer)) return std::nullopt;
  Muster M;
  M.VorzeichenExponent = Text.left(4).toUShort(nullptr, 16);
  M.Mantisse = Text.mid(4).toULongLong(nullptr, 16);
  return AusBits(M);
}
