#pragma once

#include <string>
#include <string_view>

#include "zahlen/extended.h"

// A trainee's answer as read.
struct TAntwort {
  enum class TArt { Leer, Unlesbar, Zahl, Ja, Nein };
  TArt Art = TArt::Leer;
  Extended Wert = 0;  // Zahl only: the decimal value, rounded once to the extended format
};

inline constexpr std::size_t LaengsteAntwort = 100;  // characters; anything longer is unreadable

// Reads the answer to a numeric question whose unit is Einheit ("A", "A·m",
// "A²·m", "V", "W", "mm²", "%", "Ω", "m", "s", or "" for a factor, which
// takes the number alone). Blanks and tabs around it are ignored. A
// number is an optional sign, digits with at most one decimal comma or point
// and at least one digit, no thousands separator and no exponent; after it,
// optionally a blank and the question's unit in one of its usual spellings
// ("mm2", "A*m", "A^2*m", "Am", "Ohm" …). Only blanks: Leer. Anything else: Unlesbar.
//   ("24,57", "A") -> 24.57   ("-3.5", "V") -> -3.5   ("2,5 mm²", "mm²") -> 2.5
//   ("460 A·m", "A·m") -> 460   (",5", "A") -> 0.5   ("  ", "A") -> Leer
//   ("1.234,5", "A") -> Unlesbar   ("12 V", "A") -> Unlesbar   ("1e3", "A") -> Unlesbar
TAntwort ZahlAntwortLesen(std::string_view Text, std::string_view Einheit);

// Reads a yes/no answer: "ja" or "nein" in any case, blanks around ignored.
TAntwort JaNeinAntwortLesen(std::string_view Text);
