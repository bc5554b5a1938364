#pragma once

#include <cstdint>

// SplitMix64: fully defined by its few lines, unlike the distributions of
// <random>, whose results may differ between standard libraries.
class Zufall {
 public:
  explicit Zufall(std::uint64_t Start) : Zustand_(Start) {}
  std::uint64_t Naechste() {
    std::uint64_t z = (Zustand_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // 0 .. Grenze-1
  int Bis(int Grenze) { return static_cast<int>(Naechste() % static_cast<std::uint64_t>(Grenze)); }
  bool Selten(int Von) { return Bis(Von) == 0; }

 private:
  std::uint64_t Zustand_;
};
