#pragma once

#include "calc/fehler.h"

// Which input a text of the calculation was read from, so that a text which is
// no number can be traced back to its place in the window.
enum class TEingabeFeld { Temperatur, Verlust, Spannung, Zelle };

struct TEingabeOrt {
  TEingabeFeld Feld = TEingabeFeld::Zelle;
  int Spalte = 0;  // Zelle only: 1 Ampere, 2 Länge in m, 3 cosPhi
  int Zeile = 0;   // Zelle only: the load, from 1
};

// A conversion error of one input text together with where that text stands.
// The message is the conversion's own, unchanged, so whoever shows only the
// message sees exactly what a plain TRechenFehler would show.
class TEingabeFehler : public TRechenFehler {
 public:
  TEingabeFehler(const TRechenFehler& Fehler, TEingabeOrt Ort) : TRechenFehler(Fehler), Ort_(Ort) {}
  const TEingabeOrt& Ort() const noexcept { return Ort_; }

 private:
  TEingabeOrt Ort_;
};
