/*
 * Builds shapes as closures that return a distance, each paired with a bounding box. Primitives
 * compute the distance directly, while combinators capture existing shapes by value, so a finished
 * shape owns its parts. Sampling a point runs down the nested closures and combines their results,
 * mostly with min and max, on the way back. Polylines, ribbons and curves are unions of capsules.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen {

Box unionOf(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

namespace {

Box boxAround(Vec2 c, float r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }

Box boxOfPoints(const std::vector<Vec2>& pts, float margin) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2& p : pts) b = unionOf(b, Box{p.x, p.y, p.x, p.y});
    return b.grown(margin);
}

// Distance to two circles joined by their outer tangents. q.y is the position along the axis, 0 at
// pa and 1 at pb, and k picks the nearest part: first end, second end or straight side. For ends
// (0,0) and (10,0) with radius 2, the point (5,3) gives k = 5, m = 3 and distance 1.
float unevenCapsule(Vec2 p, Vec2 pa, Vec2 pb, float ra, float rb) {
    p = p - pa;
    pb = pb - pa;
    const float h = dot(pb, pb);
    // Coinciding ends would divide by zero below, so the larger circle stands in.
    if (h < 1e-6f) return length(p) - std::max(ra, rb);
    Vec2 q{dot(p, Vec2{pb.y, -pb.x}) / h, dot(p, pb) / h};
    q.x = std::fabs(q.x);
    const float b = ra - rb;
    // The floor keeps the root real when the radii differ by more than the axis length.
    const float cx = std::sqrt(std::max(h - b * b, 1e-6f));
    const Vec2 c{cx, b};
    const float k = cross(c, q);
    const float m = dot(c, q);
    const float n = dot(q, q);
    if (k < 0.0f) return std::sqrt(h * n) - ra;
    if (k > c.x) return std::sqrt(h * (n + 1.0f - 2.0f * q.y)) - rb;
    return m - ra;
}

}  // namespace

Shape circle(Vec2 c, float r) {
    return {[c, r](Vec2 p) { return length(p - c) - r; }, boxAround(c, r)};
}

Shape ellipse(Vec2 c, float rx, float ry, float angle) {
    const float m = std::max(rx, ry);
    return {[c, rx, ry, angle](Vec2 p) {
                const Vec2 q = rotate(p - c, -angle);
                const float k0 = length(Vec2{q.x / rx, q.y / ry});
                const float k1 = length(Vec2{q.x / (rx * rx), q.y / (ry * ry)});
                // At the centre both k0 and k1 are zero and the quotient is undefined, so the
                // depth is given directly.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                // An estimate that is zero on the edge: with rx 4 and ry 2, the unrotated offset
                // (6,0) gives 1.5 * 0.5 / 0.375 = 2.
                return k0 * (k0 - 1.0f) / k1;
            },
            boxAround(c, m)};
}

Shape roundRect(Vec2 c, Vec2 half, float radius, float angle) {
    radius = std::min({radius, half.x, half.y});
    const float reach = length(half);
    return {[c, half, radius, angle](Vec2 p) {
                const Vec2 q0 = rotate(p - c, -angle);
                const Vec2 q{std::fabs(q0.x) - half.x + radius, std::fabs(q0.y) - half.y + radius};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                // The first term measures outside, the second inside. With half extents (10,5) and
                // radius 2, the offset (13,0) gives q = (5,-3) and 5 - 2 = 3.
                return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            angle == 0 ? Box{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y} : boxAround(c, reach)};
}

Shape roundRectXYWH(float x, float y, float w, float h, float radius) {
    return roundRect({x + w / 2, y + h / 2}, {w / 2, h / 2}, radius);
}

Shape capsule(Vec2 a, Vec2 b, float ra, float rb) {
    const float m = std::max(ra, rb);
    return {[a, b, ra, rb](Vec2 p) { return unevenCapsule(p, a, b, ra, rb); }, boxOfPoints({a, b}, m)};
}

Shape polygon(std::vector<Vec2> v) {
    // The box must be read before v is moved into the closure, which needs at least one point.
    Box box = boxOfPoints(v, 0);
    return {[v = std::move(v)](Vec2 p) {
                float d = dot(p - v[0], p - v[0]);
                float s = 1.0f;
                const size_t n = v.size();
                for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                    const Vec2 e = v[j] - v[i];
                    const Vec2 w = p - v[i];
                    const float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.0f, 1.0f);
                    const Vec2 b = w - e * t;
                    d = std::min(d, dot(b, b));
                    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                    // Each edge crossed by a horizontal ray from p flips the sign, so overlapping
                    // areas follow the even-odd rule. The half-open test on y counts a shared
                    // vertex once.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            box};
}

Shape polyline(const std::vector<Vec2>& points, float r) {
    std::vector<Shape> parts;
    for (size_t i = 0; i + 1 < points.size(); ++i) parts.push_back(capsule(points[i], points[i + 1], r));
    return uniteAll(parts);
}

Shape star(Vec2 c, int points, float outer, float inner, float angle) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = angle - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return polygon(std::move(v));
}

Shape arc(Vec2 c, float r, float halfWidth, float a0, float a1) {
    if (a1 < a0) std::swap(a0, a1);
    const Vec2 e0 = c + Vec2{std::cos(a0), std::sin(a0)} * r;
    const Vec2 e1 = c + Vec2{std::cos(a1), std::sin(a1)} * r;
    return {[=](Vec2 p) {
                const Vec2 q = p - c;
                // atan2 returns -pi to pi, so the angle is then shifted into the turn that begins
                // at a0. With a0 = 3 and a1 = 4, -2.5 becomes 3.78 and lies on the arc.
                float t = std::atan2(q.y, q.x);
                while (t < a0) t += 2 * kPi;
                while (t >= a0 + 2 * kPi) t -= 2 * kPi;
                if (t <= a1) return std::fabs(length(q) - r) - halfWidth;
                return std::min(length(p - e0), length(p - e1)) - halfWidth;
            },
            boxAround(c, r + halfWidth)};
}

Shape crescent(Vec2 c, float r, Vec2 bite, float biteR) { return subtract(circle(c, r), circle(c + bite, biteR)); }

Shape ribbon(const std::function<Vec2(float)>& f, const std::function<float(float)>& radius, int steps) {
    std::vector<Shape> parts;
    for (int i = 0; i < steps; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(steps);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(steps);
        const float r0 = radius(t0), r1 = radius(t1);
        // Segments thin at both ends are dropped; one with a single thin end keeps a 0.05 floor
        // there, so tips still taper.
        if (r0 <= 0.05f && r1 <= 0.05f) continue;
        parts.push_back(capsule(f(t0), f(t1), std::max(r0, 0.05f), std::max(r1, 0.05f)));
    }
    return uniteAll(parts);
}

Shape curve(Vec2 a, Vec2 m, Vec2 b, float r0, float r1) {
    return ribbon([=](float t) { return lerp(lerp(a, m, t), lerp(m, b, t), t); }, [=](float t) { return r0 + (r1 - r0) * t; }, 14);
}

Shape unite(Shape a, Shape b) {
    Box box = unionOf(a.box, b.box);
    return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); }, box};
}

Shape uniteAll(const std::vector<Shape>& shapes) {
    // An empty list gives a shape very far from every point, with an empty box at the origin.
    if (shapes.empty()) return {[](Vec2) { return 1e9f; }, Box{0, 0, 0, 0}};
    Box box = shapes[0].box;
    for (const Shape& s : shapes) box = unionOf(box, s.box);
    return {[shapes](Vec2 p) {
                float d = 1e9f;
                for (const Shape& s : shapes) d = std::min(d, s(p));
                return d;
            },
            box};
}

Shape subtract(Shape a, Shape b) {
    Box box = a.box;
    return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); }, box};
}

Shape intersect(Shape a, Shape b) {
    // Boxes that do not overlap give an inverted box, with x0 above x1 or y0 above y1.
    Box box{std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0), std::min(a.box.x1, b.box.x1),
            std::min(a.box.y1, b.box.y1)};
    return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); }, box};
}

Shape inflate(Shape s, float amount) {
    Box box = s.box.grown(std::max(amount, 0.0f));
    return {[s = std::move(s), amount](Vec2 p) { return s(p) - amount; }, box};
}

Shape moved(Shape s, Vec2 by) {
    Box box{s.box.x0 + by.x, s.box.y0 + by.y, s.box.x1 + by.x, s.box.y1 + by.y};
    return {[s = std::move(s), by](Vec2 p) { return s(p - by); }, box};
}

Shape transformed(Shape s, const Xform& xf) {
    const Box& b = s.box;
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 corner : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
        const Vec2 q = xf.apply(corner);
        box = unionOf(box, Box{q.x, q.y, q.x, q.y});
    }
    // The point is taken back to the shape's own space; multiplying by the scale turns that
    // distance into pixels again.
    return {[s = std::move(s), xf](Vec2 p) { return s(xf.inverse(p)) * xf.scale; }, box};
}

Shape halfPlane(Vec2 at, Vec2 normal) {
    const Vec2 n = normalized(normal);
    // A half plane has no bounds, so the box is just very large; intersecting with a bounded shape
    // narrows it.
    return {[at, n](Vec2 p) { return dot(p - at, n); }, Box{-1e5f, -1e5f, 1e5f, 1e5f}};
}

}  // namespace artgen
