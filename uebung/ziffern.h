#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// A positive whole number as a user types it where only such a number fits
// (a task's number, a sheet's count): digits alone, no sign, no leading zero,
// at most LaengsteZahl digits; else nothing.
//   ("17", 6) -> 17   ("017", 6) -> nothing   ("1000", 3) -> nothing
std::optional<int> ZiffernWert(std::string_view Ziffern, std::size_t LaengsteZahl);
