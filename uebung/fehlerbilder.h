#pragma once

#include <string>
#include <vector>

#include "nachweis/abwandlung.h"
#include "uebung/aufgabe.h"
#include "uebung/nachrechnen.h"

// The typical mistakes of this task: the whole chain worked out once per
// mistake, each with that one step changed; for a task with a Nachweis also
// the exact Nachweis once per mistake of its own.
class TFehlerbilder {
 public:
  explicit TFehlerbilder(const TLoesung& L);

  // The sentence naming the mistake whose value the wrong answer matches
  // within 1 %; empty when none does. A mistake that gives the right value
  // (cos φ 1, factor 1, a single load) is never named.
  std::string Erkennen(const TFrage& Frage, Extended Antwort) const;

 private:
  struct TBild {
    TAbwandlung Abwandlung;
    TKette Kette;
  };
  struct TNachweisBild {
    TNachweisAbwandlung Abwandlung;
    TNachweisErgebnis Ergebnis;
  };
  std::string NachweisErkennen(const TFrage& Frage, Extended Antwort) const;

  const TLoesung& L_;
  TKette Exakt_;
  std::vector<TBild> Bilder_;
  std::vector<TNachweisBild> NachweisBilder_;
};

// The sentence for a mistake, by the task's current type.
std::string FehlerbildSatz(TAbwandlung Abwandlung, int Stromart);

// The sentence for a mistake of the Nachweis, by the task's device.
std::string FehlerbildSatz(TNachweisAbwandlung Abwandlung, int Schutzorgan);

// The value a chain gives for a question's key; false for ja/nein.
bool KettenWert(const TKette& K, const std::string& Schluessel, Extended& Wert);
