#include "uebung/ziffern.h"

std::optional<int> ZiffernWert(std::string_view Ziffern, int Hoechstens) {
  if (Ziffern.empty() || Ziffern.front() == '0' ||
      Ziffern.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  // Stops as soon as the value passes the bound, so no text overflows.
  long long Wert = 0;
  for (char c : Ziffern) {
    Wert = Wert * 10 + (c - '0');
    if (Wert > Hoechstens) return std::nullopt;
  }
  return static_cast<int>(Wert);
}
