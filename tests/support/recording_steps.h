#pragma once

#include "calc/rechenweg.h"
#include "tests/support/recording_output.h"

// Records the output operations and, beside them, every step of the worked
// solution.
class RecordingSteps : public RecordingOutput {
 public:
  TRechenweg Schritte;

  void RechenSchritt(const TRechenSchritt& Schritt) override { Schritte.push_back(Schritt); }
};
