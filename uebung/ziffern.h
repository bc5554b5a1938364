#pragma once

#include <optional>
#include <string_view>

// A positive whole number as a user types it where only such a number fits
// (a task's number, a sheet's count): digits alone, no sign, no leading zero,
// 1 to Hoechstens; else nothing.
//   ("17", 999999) -> 17   ("017", 999999) -> nothing   ("101", 100) -> nothing
std::optional<int> ZiffernWert(std::string_view Ziffern, int Hoechstens);
