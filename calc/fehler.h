#pragma once

#include <stdexcept>
#include <string>

// The one kind of error the calculation raises; what() is the German message
// exactly as the user sees it, without the full stop the message box adds.
class TRechenFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* MeldungUngueltigeOperation = "Fehler bei Fließkommaoperation";
inline constexpr const char* MeldungDivisionDurchNull = "Fließkommadivision durch Null";
inline constexpr const char* MeldungUeberlauf = "Überlauf bei Fließkommaoperation";

// "'<Text>' ist kein gültiger Fließkommawert", the text unchanged.
std::string MeldungKeinFliesskommawert(const std::string& Text);
// "'<Text>' ist kein gültiger Integerwert", the text unchanged.
std::string MeldungKeinIntegerwert(const std::string& Text);
