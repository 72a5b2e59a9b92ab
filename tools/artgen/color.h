// Straight-alpha colours and the helpers the art uses to derive shades from a base colour.
#pragma once

#include <cstdint>

#include "geometry.h"

namespace artgen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
constexpr Color hex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Towards black by `amount` (0..1), keeping a little of the hue's saturation.
inline Color darker(Color c, float amount) {
    const Color deep{c.r * 0.35f, c.g * 0.3f, c.b * 0.45f + 0.03f, c.a};
    return mix(c, deep, amount * 1.4f > 1 ? 1 : amount * 1.4f);
}
inline Color lighter(Color c, float amount) { return mix(c, Color{1, 1, 1, c.a}, amount); }

// The ink of every outline: a warm near-black reads softer than pure black.
constexpr Color kInk = hex(0x22182a);
constexpr Color kWhite = hex(0xffffff);
constexpr Color kClear{0, 0, 0, 0};

}  // namespace artgen
