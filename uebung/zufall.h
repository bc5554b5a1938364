#pragma once

#include <cstdint>

// SplitMix64, written out: the same numbers from the same start on every
// platform and compiler, unlike the distributions of <random>, whose results
// differ between standard libraries. Only integer choices are drawn from it.
class TZufall {
 public:
  explicit TZufall(std::uint64_t Start) : Zustand_(Start) {}

  std::uint64_t Naechste() {
    std::uint64_t z = (Zustand_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // 0 .. Grenze-1 for Grenze >= 1. The small bias of the remainder does not
  // matter here; being the same everywhere does.
  int Bis(int Grenze) { return static_cast<int>(Naechste() % static_cast<std::uint64_t>(Grenze)); }

  // Von .. Bis, both included.
  int Zwischen(int Von, int Bis_) { return Von + Bis(Bis_ - Von + 1); }

  // True once in Von draws on average.
  bool EinsAus(int Von) { return Bis(Von) == 0; }

 private:
  std::uint64_t Zustand_;
};
