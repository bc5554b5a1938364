#include "ui/datei/extended_hex.h"

#include <algorithm>

namespace {

bool IstHexziffer(QChar Zeichen) { return QStringLiteral("0123456789abcdefABCDEF").contains(Zeichen); }

}  // namespace

QString ExtendedHex(Extended Wert) {
  const ExtendedBits M = Bits(Wert);
  return QStringLiteral("%1%2")
      .arg(M.VorzeichenExponent, 4, 16, QLatin1Char('0'))
      .arg(static_cast<qulonglong>(M.Mantisse), 16, 16, QLatin1Char('0'));
}

std::optional<Extended> ExtendedAusHex(const QString& Text) {
  // toUShort/toULongLong would also take a sign or blanks: only hex digits.
  if (Text.size() != 20 || !std::all_of(Text.begin(), Text.end(), IstHexziffer)) return std::nullopt;
  ExtendedBits M{};
  M.VorzeichenExponent = Text.left(4).toUShort(nullptr, 16);
  M.Mantisse = Text.mid(4).toULongLong(nullptr, 16);
  return AusBits(M);
}
