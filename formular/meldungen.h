#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/eingabe_ort.h"

// An error that ended a handler, as the face shows it.
struct TMeldung {
  std::string Fehler;  // the error's own message, e.g. "'x' ist kein gültiger Fließkommawert"
  std::string Text;    // as the error box shows it: Fehler with the closing full stop
  // Where the failing input text stands, for a calculation's conversion error.
  // For a calculation's error that arose from inputs, the first of them.
  std::optional<TEingabeOrt> Ort;
  // A calculation's error: the second line, which names the step, its inputs
  // and what is wrong (FehlerHinweis); empty for every other error.
  std::string Hinweis;
};

// The message box text of an error message: a full stop is appended when the
// message is not empty and its last character has a higher code than ".".
//   "'' ist kein gültiger Fließkommawert" -> "'' ist kein gültiger Fließkommawert."
//   "Fehler."                             -> "Fehler."
std::string MeldungsText(const std::string& Fehler);

// Whether a message ending in this character gets the full stop; for a face
// that holds its texts in another encoding (a UTF-16 code unit answers as the
// character it belongs to does).
//   't' -> true   '.' -> false   '!' -> false   U+00DF -> true
constexpr bool SchlusspunktFolgt(char32_t Letztes) { return Letztes > U'.'; }

// The face's side of the errors. The form calls Melden at the moment the
// desktop shows its modal box, and goes on with the action once the call
// returns. A desktop face shows the box inside the call; a face that cannot
// block keeps the messages and shows them in order after the action.
class TMeldungen {
 public:
  virtual ~TMeldungen() = default;
  virtual void Melden(const TMeldung& Meldung) = 0;
};

// Keeps the messages in order until the face takes them.
class TMeldungsSammler : public TMeldungen {
 public:
  void Melden(const TMeldung& Meldung) override { Meldungen_.push_back(Meldung); }
  // The messages since the last call, oldest first.
  std::vector<TMeldung> Abholen();
  bool Leer() const { return Meldungen_.empty(); }

 private:
  std::vector<TMeldung> Meldungen_;
};
