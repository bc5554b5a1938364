/*
 * Converts an extended real to and from the 20 hex digits of its bit pattern: four digits for the
 * sign and exponent, and sixteen for the significand.
 */
#include "datei/extended_hex.h"

#include <cstdint>

namespace {

constexpr char Hexziffern[] = "0123456789abcdef";

int Hexwert(char Zeichen) {
  if (Zeichen >= '0' && Zeichen <= '9') return Zeichen - '0';
  if (Zeichen >= 'a' && Zeichen <= 'f') return Zeichen - 'a' + 10;
  if (Zeichen >= 'A' && Zeichen <= 'F') return Zeichen - 'A' + 10;
  return -1;
}

// Writes the low Ziffern nibbles of Wert, most significant first; for example, 0x4005 with 4 gives
// "4005".
void Anhaengen(std::string& Text, std::uint64_t Wert, int Ziffern) {
  for (int i = Ziffern - 1; i >= 0; --i) Text += Hexziffern[(Wert >> (4 * i)) & 0xf];
}

}  // namespace

std::string ExtendedHex(Extended Wert) {
  const ExtendedBits M = Bits(Wert);
  std::string Text;
  Anhaengen(Text, M.VorzeichenExponent, 4);
  Anhaengen(Text, M.Mantisse, 16);
  return Text;
}

std::optional<Extended> ExtendedAusHex(std::string_view Text) {
  if (Text.size() != 20) return std::nullopt;
  std::uint64_t Muster[2] = {0, 0};  // sign and exponent, significand
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const int Ziffer = Hexwert(Text[i]);
    if (Ziffer < 0) return std::nullopt;
    // The first four digits fill the sign and exponent, and the other sixteen fill exactly the 64
    // bits of the significand, so no digit is shifted out.
    std::uint64_t& Teil = Muster[i < 4 ? 0 : 1];
    Teil = Teil << 4 | static_cast<std::uint64_t>(Ziffer);
  }
  return AusBits({static_cast<std::uint16_t>(Muster[0]), Muster[1]});
}
