#pragma once

#include "zahlen/extended.h"
#include "zahlen/fehler.h"

// An Extended whose arithmetic reports the three floating-point errors at the
// operation that causes them, as explicit checks on the values: status flags
// are not reliable once the optimiser has moved the operations around. The
// operands are always finite, so a non-finite sum, difference or product is an
// overflow. Underflow and inexact results are not errors.
class CheckedReal {
 public:
  CheckedReal(Extended v = Extended(0)) : value_(v) {}  // NOLINT: implicit on purpose
  CheckedReal(int v) : value_(v) {}                     // NOLINT: the formulas' small integer factors
  Extended value() const { return value_; }

  friend CheckedReal operator+(CheckedReal a, CheckedReal b) { return Finite(a.value_ + b.value_); }
  friend CheckedReal operator-(CheckedReal a, CheckedReal b) { return Finite(a.value_ - b.value_); }
  friend CheckedReal operator*(CheckedReal a, CheckedReal b) { return Finite(a.value_ * b.value_); }
  friend CheckedReal operator/(CheckedReal a, CheckedReal b) {
    if (b.value_ == 0)
      throw TRechenFehler(a.value_ == 0 ? MeldungUngueltigeOperation : MeldungDivisionDurchNull);
    return Finite(a.value_ / b.value_);
  }
  CheckedReal& operator+=(CheckedReal b) { return *this = *this + b; }

  friend bool operator==(CheckedReal a, CheckedReal b) { return a.value_ == b.value_; }
  friend auto operator<=>(CheckedReal a, CheckedReal b) { return a.value_ <=> b.value_; }

 private:
  static CheckedReal Finite(Extended v) {
    if (IstNaN(v)) throw TRechenFehler(MeldungUngueltigeOperation);
    if (IstUnendlich(v)) throw TRechenFehler(MeldungUeberlauf);
    return CheckedReal(v);
  }

  Extended value_;
};

// The square root; a negative radicand is an invalid operation.
inline CheckedReal Wurzel(CheckedReal x) {
  if (x.value() < 0) throw TRechenFehler(MeldungUngueltigeOperation);
  return CheckedReal(Quadratwurzel(x.value()));
}
