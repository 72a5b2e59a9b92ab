// Cloud bands that drift over each map: 1600 x 320, transparent, seamless left to right.
#include <cmath>

#include "canvas.h"

namespace artgen {

namespace {

struct CloudPalette {
    Color top, bottom, rim;
    float alpha;
};

// Indexed directly by mapIndex, so the order of the rows matters.
const CloudPalette kPalettes[6] = {
    {hex(0xffffff), hex(0xd4e6f6), hex(0xa8c4e0), 0.95f},  // green
    {hex(0x6a5a8a), hex(0x3a3058), hex(0x8a7ab8), 0.8f},   // dark
    {hex(0xfffaff), hex(0xffd0e8), hex(0xf0a0c8), 0.95f},  // pink
    {hex(0xf8fff8), hex(0xcfeede), hex(0x9ad0b8), 0.85f},  // deep green
    {hex(0xffffff), hex(0xdce8f6), hex(0xb0c8e4), 0.95f},  // ice mountain
    {hex(0xfff0f8), hex(0xe8c0e4), hex(0xc898d0), 0.92f},  // pink ice mountain
};

// Joins a rounded bar with three to five circles, smaller towards the ends, and cuts the underside
// flat.
Shape cloudShape(Vec2 c, float s, Rng& rng) {
    std::vector<Shape> parts{roundRect(c, {s * 1.1f, s * 0.28f}, s * 0.28f)};
    const int puffs = 3 + rng.below(3);
    for (int i = 0; i < puffs; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(puffs) - 0.5f;
        const float r = s * rng.range(0.32f, 0.5f) * (1 - std::fabs(t) * 0.8f);
        parts.push_back(circle(c + Vec2{t * s * 1.7f, -s * 0.12f - r * 0.45f}, r));
    }
    return intersect(uniteAll(parts), halfPlane(c + Vec2{0, s * 0.26f}, {0, 1}));
}

}  // namespace

// mapIndex must be 0 to 5. It also seeds the generator, so a map's clouds are the same on each
// run.
Canvas cloudLayer(int mapIndex) {
    const CloudPalette& p = kPalettes[mapIndex];
    constexpr int kW = 1600, kH = 320;
    Canvas c(kW, kH);
    Rng rng(500 + static_cast<uint64_t>(mapIndex));
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // One cloud per slot of about 229 pixels, shifted within it, avoids clumps and large gaps.
        const float x = (static_cast<float>(i) + rng.range(0.1f, 0.9f)) * kW / count;
        const float s = rng.range(55, 105);
        const Vec2 at{x, rng.range(110, 240)};
        // Each shape takes a single number from the main generator, so changing how puffs are
        // drawn does not move later clouds.
        Rng shapeRng(rng.next());
        const Shape cloud = cloudShape(at, s, shapeRng);
        // Copies one width to either side make the layer seamless: a cloud at 1590 also appears at
        // -10.
        for (float wrap : {-static_cast<float>(kW), 0.0f, static_cast<float>(kW)}) {
            const Shape placed = moved(cloud, {wrap, 0});
            if (placed.box.x1 < -10 || placed.box.x0 > kW + 10) continue;
            c.draw(placed, vertical(at.y - s * 0.8f, withAlpha(p.top, p.alpha), at.y + s * 0.3f, withAlpha(p.bottom, p.alpha)), 2.5f,
                   withAlpha(p.rim, p.alpha * 0.8f));
            // Overlapping the cloud with its own shifted copy leaves the upper left rim free of
            // the highlight.
            c.fill(intersect(placed, moved(placed, {s * 0.08f, s * 0.12f})), withAlpha(lighter(p.top, 0.3f), p.alpha * 0.5f));
        }
    }
    return c;
}

}  // namespace artgen
