/*
 * Small value types with componentwise arithmetic, passed by value and owning nothing. Their
 * equality compares floats exactly, so two results that differ by rounding count as different.
 */
#pragma once
// Plain value types shared by the engine and the game: world-space vectors and colours.
#include <cmath>

namespace zed {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3 a, Vector3 b) = default;
  Vector2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Moves `current` towards `target` by at most `maxDelta`, never beyond it.
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  // From (0, 0, 0) to (3, 4, 0) with maxDelta 2 the distance is 5, so d is scaled by 0.4 and the
  // result is (1.2, 1.6, 0).
  Vector3 d = target - current;
  float dist = d.Length();
  // Returning the target itself makes arrival exact, so callers may compare with ==. The zero test
  // keeps the division below from dividing by zero when maxDelta is negative.
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d * (maxDelta / dist);
}

// RGBA, each 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace zed
