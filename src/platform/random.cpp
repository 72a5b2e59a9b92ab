/*
 * Draws integers, floats and points from one shared 64-bit Mersenne Twister, so a draw by one
 * method shifts what the others return next.
 */
#include "platform/random.h"

namespace zed {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{0x5eed5eedULL};
  return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(Engine());
}

float Random::Value() {
  // 24 random bits give every float in [0, 1) with an exact 2^-24 spacing and never 1.0.
  return static_cast<float>(Engine()() >> 40) * (1.0f / 16777216.0f);
}

Vector3 Random::InsideUnitSphere() {
  // Rejection sampling: a cube point outside the sphere is redrawn, so one call uses three, six or
  // more Values.
  for (;;) {
    Vector3 p{Value() * 2 - 1, Value() * 2 - 1, Value() * 2 - 1};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace zed
