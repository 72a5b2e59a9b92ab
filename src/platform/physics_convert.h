#pragma once
// Private to the physics files: conversions between the engine's values and Box2D's.
#include <box2d/b2_math.h>

#include <cmath>
#include <cstdint>

#include "platform/vector.h"

namespace zed {

constexpr float kPhysicsDegToRad = 3.14159265358979f / 180.0f;
constexpr float kPhysicsRadToDeg = 180.0f / 3.14159265358979f;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The mask bit of a layer; 0 for a layer outside 0..31, which then meets nothing.
inline uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

}  // namespace zed
