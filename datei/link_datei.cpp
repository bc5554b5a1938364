/*
 * Turns bytes into base64url text without padding and back. It also reads a Strangwerk file from a
 * link's text, applying the same checks as for an opened file.
 */
#include "datei/link_datei.h"

#include <cstdint>

#include "formular/datei_texte.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int Wert(char Zeichen) {
  if (Zeichen >= 'A' && Zeichen <= 'Z') return Zeichen - 'A';
  if (Zeichen >= 'a' && Zeichen <= 'z') return Zeichen - 'a' + 26;
  if (Zeichen >= '0' && Zeichen <= '9') return Zeichen - '0' + 52;
  if (Zeichen == '-') return 62;
  if (Zeichen == '_') return 63;
  return -1;
}

}  // namespace

std::string Base64UrlText(std::string_view Bytes) {
  std::string Text;
  // Reserves four characters per three bytes, rounded up: 3 bytes reserve 4, and 1 byte reserves
  // 2.
  Text.reserve((Bytes.size() * 4 + 2) / 3);
  std::uint32_t Puffer = 0;
  int Bits = 0;
  for (const char Byte : Bytes) {
    Puffer = (Puffer << 8) | static_cast<unsigned char>(Byte);
    Bits += 8;
    while (Bits >= 6) {
      Bits -= 6;
      Text += Alphabet[(Puffer >> Bits) & 63];
    }
  }
  // Two or four leftover bits are shifted up and filled with zeros. For example, one byte (8 bits)
  // gives one full character, and a last character holding its low 2 bits.
  if (Bits > 0) Text += Alphabet[(Puffer << (6 - Bits)) & 63];
  return Text;
}

std::optional<std::string> Base64UrlBytes(std::string_view Text) {
  // One character holds only 6 bits, fewer than a byte, so a lone last character cannot carry
  // data.
  if (Text.size() % 4 == 1) return std::nullopt;
  std::string Bytes;
  Bytes.reserve(Text.size() * 3 / 4);
  std::uint32_t Puffer = 0;
  int Bits = 0;
  for (const char Zeichen : Text) {
    const int W = Wert(Zeichen);
    if (W < 0) return std::nullopt;
    // The mask keeps the buffer bounded; at most 13 unread bits are held at any time.
    Puffer = ((Puffer << 6) | static_cast<std::uint32_t>(W)) & 0xffff;
    Bits += 6;
    if (Bits >= 8) {
      Bits -= 8;
      Bytes += static_cast<char>((Puffer >> Bits) & 0xff);
    }
  }
  // The bits left over are padding of the last character: zero in a text
  // that was written from bytes.
  if ((Puffer & ((1u << Bits) - 1)) != 0) return std::nullopt;
  return Bytes;
}

std::variant<TStrangDatei, std::string> LinkDateiLesen(std::string_view Text) {
  // A longer text cannot hold a file of the allowed size; it is refused unread.
  if (Text.size() > (StrangDateiHoechstgroesse * 4 + 2) / 3) return std::string(LinkUngueltig);
  const std::optional<std::string> Bytes = Base64UrlBytes(Text);
  if (!Bytes) return std::string(LinkUngueltig);
  std::variant<TStrangDatei, std::string> Gelesen = StrangDateiInhaltLesen(*Bytes);
  if (const auto* Meldung = std::get_if<std::string>(&Gelesen))
    return DateiNichtZuOeffnen(LinkDateiname, *Meldung);
  return Gelesen;
}
