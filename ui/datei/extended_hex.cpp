#include "ui/datei/extended_hex.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

using Muster = std::array<std::uint8_t, 10>;  // little-endian, as the x87 stores it

// The one place that knows how the 80-bit value lies in memory.
Muster BitsVon(Extended Wert) {
  Muster Bytes{};
  std::memcpy(Bytes.data(), &Wert, Bytes.size());
  return Bytes;
}

Extended AusBits(const Muster& Bytes) {
  Extended Wert = 0;
  std::memcpy(&Wert, Bytes.data(), Bytes.size());
  return Wert;
}

}  // namespace

QString ExtendedHex(Extended Wert) {
  const Muster Bytes = BitsVon(Wert);
  QString Text;
  for (auto Byte = Bytes.rbegin(); Byte != Bytes.rend(); ++Byte)
    Text += QStringLiteral("%1").arg(*Byte, 2, 16, QLatin1Char('0'));
  return Text;
}

std::optional<Extended> ExtendedAusHex(const QString& Text) {
  Muster Bytes{};
  if (Text.size() != 2 * static_cast<qsizetype>(Bytes.size())) return std::nullopt;
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    bool ok = false;
    const QString Paar = Text.mid(static_cast<qsizetype>(2 * i), 2);
    // toUInt would accept a sign or blanks; only hex digits count.
    for (QChar Zeichen : Paar)
      if (!QStringLiteral("0123456789abcdefABCDEF").contains(Zeichen)) return std::nullopt;
    Bytes[Bytes.size() - 1 - i] = static_cast<std::uint8_t>(Paar.toUInt(&ok, 16));
    if (!ok) return std::nullopt;
  }
  return AusBits(Bytes);
}
