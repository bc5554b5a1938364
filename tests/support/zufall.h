#pragma once

#include "uebung/zufall.h"

// The exercises' SplitMix64 under the name the tests use; fully defined by
// its few lines, unlike the distributions of <random>.
class Zufall : public TZufall {
 public:
  using TZufall::TZufall;
  bool Selten(int Von) { return EinsAus(Von); }
};
