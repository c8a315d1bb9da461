#pragma once
// The engine's one seedable source of random numbers, the same on every machine.
#include <cstdint>

namespace sd {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // An int in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  float Value() { return Range(0.0f, 1.0f); }

 private:
  uint64_t s_[4]{};
};

}  // namespace sd
