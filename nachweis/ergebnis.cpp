/*
 * Turns a check's status into the German word shown in its table row.
 */
#include "nachweis/ergebnis.h"

std::string PruefStatusText(TPruefStatus Status) {
  switch (Status) {
    case TPruefStatus::Erfuellt:
      return "erfüllt";
    case TPruefStatus::NichtErfuellt:
      return "nicht erfüllt";
    case TPruefStatus::NichtGeprueft:
      return "nicht geprüft";
    case TPruefStatus::NichtTabelliert:
      return "nicht tabelliert";
  }
  // Reached only for a value outside the four enumerators.
  return "";
}
