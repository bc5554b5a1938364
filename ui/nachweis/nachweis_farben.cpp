/*
 * Maps a check's status to a text colour and a background colour. NichtTabelliert, like any value
 * the switch does not list, falls through to grey-blue. ErgebnisFarbe reuses the pairs for
 * Erfuellt and NichtErfuellt, so the headline shares the colours of the table's outcome cells.
 */
#include "ui/nachweis/nachweis_farben.h"

NachweisFarbe StatusFarbe(TPruefStatus Status) {
  switch (Status) {
    case TPruefStatus::Erfuellt:
      return {QColor(0x1b, 0x5e, 0x20), QColor(0xe8, 0xf5, 0xe9)};  // green, 7.0 : 1
    case TPruefStatus::NichtErfuellt:
      return {QColor(0xb7, 0x1c, 0x1c), QColor(0xff, 0xeb, 0xee)};  // red, 5.7 : 1
    case TPruefStatus::NichtGeprueft:
      return {QColor(0x7a, 0x4f, 0x01), QColor(0xff, 0xf8, 0xe1)};  // amber, 6.7 : 1
    case TPruefStatus::NichtTabelliert:
      break;
  }
  return {QColor(0x37, 0x47, 0x4f), QColor(0xec, 0xef, 0xf1)};  // grey-blue, 8.3 : 1
}

NachweisFarbe ErgebnisFarbe(bool Erfuellt) {
  return StatusFarbe(Erfuellt ? TPruefStatus::Erfuellt : TPruefStatus::NichtErfuellt);
}
