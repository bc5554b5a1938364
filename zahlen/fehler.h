#pragma once

#include <memory>
#include <stdexcept>
#include <string>

// The one kind of error the calculation raises; Meldung() is the German
// message exactly as the user sees it, without the full stop the message box
// adds. what() holds the same text but ends at the first NUL character, which
// a text quoted in a conversion message may contain.
class TRechenFehler : public std::runtime_error {
 public:
  explicit TRechenFehler(const std::string& Text)
      : std::runtime_error(Text), Meldung_(std::make_shared<const std::string>(Text)) {}
  const std::string& Meldung() const noexcept { return *Meldung_; }

 private:
  std::shared_ptr<const std::string> Meldung_;  // shared, so copying cannot throw
};

inline constexpr const char* MeldungUngueltigeOperation = "Fehler bei Fließkommaoperation";
inline constexpr const char* MeldungDivisionDurchNull = "Fließkommadivision durch Null";
inline constexpr const char* MeldungUeberlauf = "Überlauf bei Fließkommaoperation";

// "'<Text>' ist kein gültiger Fließkommawert", the text unchanged.
std::string MeldungKeinFliesskommawert(const std::string& Text);
// "'<Text>' ist kein gültiger Integerwert", the text unchanged.
std::string MeldungKeinIntegerwert(const std::string& Text);
