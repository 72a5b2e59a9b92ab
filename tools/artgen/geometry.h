// Small 2D maths for the art generator: vectors, rigid transforms, a deterministic random source.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace artgen {

constexpr float kPi = std::numbers::pi_v<float>;

inline float deg(float degrees) { return degrees * kPi / 180.0f; }

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec2 rotate(Vec2 p, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
inline Vec2 normalized(Vec2 a) {
    const float l = length(a);
    return l > 0 ? a * (1.0f / l) : Vec2{0, 0};
}

// Direction of a limb or weapon: 0 points down, +90 degrees points right (forward), 180 up.
inline Vec2 dirOf(float angle) { return {std::sin(angle), std::cos(angle)}; }

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Rotation by `angle` and uniform `scale` about the local origin, then a move to `origin`.
struct Xform {
    Vec2 origin{0, 0};
    float angle = 0;
    float scale = 1;

    Vec2 apply(Vec2 p) const { return origin + rotate(p * scale, angle); }
    Vec2 inverse(Vec2 p) const { return rotate(p - origin, -angle) * (1.0f / scale); }
    // This transform applied after `inner`.
    Xform after(const Xform& inner) const {
        return {apply(inner.origin), angle + inner.angle, scale * inner.scale};
    }
};

// Rotation by `angle` about `pivot`.
inline Xform rotationAbout(Vec2 pivot, float angle) {
    return {pivot - rotate(pivot, angle), angle, 1};
}

// Deterministic generator so every build produces the same pictures and sounds.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<uint32_t>(state_ >> 32);
    }
    float uniform() { return static_cast<float>(next() >> 8) / 16777216.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint64_t state_;
};

}  // namespace artgen
