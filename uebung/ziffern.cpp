#include "uebung/ziffern.h"

std::optional<int> ZiffernWert(std::string_view Ziffern, std::size_t LaengsteZahl) {
  if (Ziffern.empty() || Ziffern.size() > LaengsteZahl || Ziffern.front() == '0' ||
      Ziffern.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int Wert = 0;
  for (char c : Ziffern) Wert = Wert * 10 + (c - '0');
  return Wert;
}
