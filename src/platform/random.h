#pragma once
// The game's one random generator. Seeded once (from --seed or the clock), so a headless run with a seed and
// a script repeats exactly.
#include <cstdint>
#include <random>

#include "platform/vector.h"

namespace zed {

class Random {
 public:
  static void Seed(uint64_t seed);
  // A uniformly random integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A uniformly random float in [0, 1).
  static float Value();
  // A uniformly random point inside the unit sphere.
  static Vector3 InsideUnitSphere();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace zed
