// Nanoseconds per operation of the two backends of the extended real: the
// software SoftExtended and, where long double is the x87 format, the native
// long double. Operands are ordinary values (exponents within ±20, random
// significands), the same bits for both; each iteration is one operation on
// the next pair of a ring of 1024, independent of the one before.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>

#include "bench/goal_reporter.h"
#include "tests/support/x87_muster.h"
#include "zahlen/soft_extended.h"

namespace {

constexpr std::size_t Ring = 1024;

std::array<ExtendedBits, Ring> Muster(std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::array<ExtendedBits, Ring> m{};
  for (ExtendedBits& b : m)
    b = {static_cast<std::uint16_t>(soft_extended::Bias - 20 + static_cast<int>(g() % 41)),
         g() | soft_extended::IntegerBit};
  return m;
}

const std::array<ExtendedBits, Ring> A = Muster(1), B = Muster(2);

template <class T>
T Aus(ExtendedBits b);

template <>
SoftExtended Aus<SoftExtended>(ExtendedBits b) {
  return SoftExtended::AusBits(b);
}

#if STRANGWERK_X87_REFERENZ
template <>
long double Aus<long double>(ExtendedBits b) {
  return X87Wert(b);
}
long double Wurzel(long double x) { return std::sqrt(x); }
#endif
SoftExtended Wurzel(SoftExtended x) { return Quadratwurzel(x); }

struct Plus {
  template <class T>
  static T Op(T a, T b) {
    return a + b;
  }
};
struct Minus {
  template <class T>
  static T Op(T a, T b) {
    return a - b;
  }
};
struct Mal {
  template <class T>
  static T Op(T a, T b) {
    return a * b;
  }
};
struct Durch {
  template <class T>
  static T Op(T a, T b) {
    return a / b;
  }
};
struct Quadratwurzel_ {
  template <class T>
  static T Op(T a, T) {
    return Wurzel(a);
  }
};

template <class T, class O>
void ProOperation(benchmark::State& State) {
  std::array<T, Ring> a{}, b{};
  for (std::size_t i = 0; i < Ring; ++i) {
    a[i] = Aus<T>(A[i]);
    b[i] = Aus<T>(B[i]);
  }
  std::size_t i = 0;
  for (auto _ : State) {
    T r = O::Op(a[i], b[i]);
    benchmark::DoNotOptimize(r);
    i = (i + 1) % Ring;
  }
}

template <class T>
void Registrieren(GoalReporter& Reporter, const char* Backend) {
  const auto eine = [&](const char* Name, void (*F)(benchmark::State&)) {
    const std::string Voll = std::string(Backend) + "/" + Name;
    benchmark::RegisterBenchmark(Voll.c_str(), F);
    Reporter.SetGoal(Voll, {std::nullopt, "ns per operation, reported"});
  };
  eine("Plus", ProOperation<T, Plus>);
  eine("Minus", ProOperation<T, Minus>);
  eine("Mal", ProOperation<T, Mal>);
  eine("Durch", ProOperation<T, Durch>);
  eine("Quadratwurzel", ProOperation<T, Quadratwurzel_>);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter Reporter;
  Registrieren<SoftExtended>(Reporter, "SoftExtended");
#if STRANGWERK_X87_REFERENZ
  Registrieren<long double>(Reporter, "long double");
#endif
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  Reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
