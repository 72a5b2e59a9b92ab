// Shapes as signed distance functions (negative inside, in pixels) with a bounding box,
// so any shape can be filled, outlined, combined, moved or rotated the same way.
#pragma once

#include <functional>
#include <vector>

#include "geometry.h"

namespace artgen {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box grown(float m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
};
Box unionOf(const Box& a, const Box& b);

struct Shape {
    std::function<float(Vec2)> distance;
    Box box;
    float operator()(Vec2 p) const { return distance(p); }
};

Shape circle(Vec2 c, float r);
Shape ellipse(Vec2 c, float rx, float ry, float angle = 0);
// Rectangle centred at `c` with half extents `half` and corner radius `radius`.
Shape roundRect(Vec2 c, Vec2 half, float radius, float angle = 0);
// Rectangle from its top-left corner and size, for UI layout.
Shape roundRectXYWH(float x, float y, float w, float h, float radius);
// A thick line with round ends; `ra` and `rb` are the radii at each end (tapered when different).
Shape capsule(Vec2 a, Vec2 b, float ra, float rb);
inline Shape capsule(Vec2 a, Vec2 b, float r) { return capsule(a, b, r, r); }
Shape polygon(std::vector<Vec2> points);
// A polyline of round-jointed thick segments.
Shape polyline(const std::vector<Vec2>& points, float r);
// Regular star with `points` tips.
Shape star(Vec2 c, int points, float outer, float inner, float angle = 0);
// Ring arc centred at `c`: radius `r`, thickness 2*`halfWidth`, from angle a0 to a1 (screen radians, 0 = +x).
Shape arc(Vec2 c, float r, float halfWidth, float a0, float a1);
// Crescent: a disc minus the same disc moved by `bite`, the classic slash shape.
Shape crescent(Vec2 c, float r, Vec2 bite, float biteR);
// A curve sampled from f(t), t in [0,1], with a radius varying along it.
Shape ribbon(const std::function<Vec2(float)>& f, const std::function<float(float)>& radius, int steps);
// A quadratic curve from a through control point m to b, its radius going from r0 to r1.
Shape curve(Vec2 a, Vec2 m, Vec2 b, float r0, float r1);

Shape unite(Shape a, Shape b);
Shape uniteAll(const std::vector<Shape>& shapes);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
// Grows (positive) or shrinks (negative) a shape by `amount` pixels.
Shape inflate(Shape s, float amount);
Shape moved(Shape s, Vec2 by);
Shape transformed(Shape s, const Xform& xf);
// Region inside `s` that is not inside `s` moved by `by`: a rim on the side opposite `by`.
inline Shape rim(const Shape& s, Vec2 by) { return subtract(s, moved(s, by)); }
// Half plane where dot(p - at, normal) > 0 is outside.
Shape halfPlane(Vec2 at, Vec2 normal);

}  // namespace artgen
