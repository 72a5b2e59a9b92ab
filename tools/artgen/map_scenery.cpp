/*
 * Paints the pieces of a map's landscape onto a canvas, from the skyline and sky down to the soil.
 * Ridge and Peaks turn an x into the y of a skyline, with y growing downward, and drawMountains,
 * drawHills and drawGround fill what lies under such a line. Plants and props stand on a base
 * point and scale their parts by a size s, while outline widths are passed separately. Later calls
 * paint over earlier ones, so the background has to come first. Random variation comes from fixed
 * seeds or from the caller's Rng, which moves on with each draw, so the order of calls also
 * affects the look.
 */
#include "map_scenery.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Gives the height of the ridge at x. The generator is seeded anew on each call so that the three
// phases are the same for every x; phases that changed between calls would tear the line apart.
float Ridge::operator()(float x) const {
    Rng rng(seed);
    const float p1 = rng.range(0, 6.28f), p2 = rng.range(0, 6.28f), p3 = rng.range(0, 6.28f);
    const float w = 2 * kPi / wavelength;
    // The weights 0.55, 0.3 and 0.15 add up to 1, so the line stays within amplitude of base: 400
    // and 50 give 350 to 450. The factors 2.13 and 4.7 aren't whole numbers, which keeps the shape
    // from repeating after one wavelength.
    return base - amplitude * (0.55f * std::sin(x * w + p1) + 0.3f * std::sin(x * w * 2.13f + p2) +
                               0.15f * std::sin(x * w * 4.7f + p3));
}

// Scatters peaks from one spacing left of the map to beyond its right edge, so slopes also run in
// from outside. The spacing must be above zero, or x never reaches the end of the loop.
Peaks::Peaks(float base, float minH, float maxH, float spacing, uint64_t seed) : base_(base) {
    Rng rng(seed);
    for (float x = -spacing; x < static_cast<float>(kMapW) + spacing * 2; x += spacing * rng.range(0.7f, 1.3f))
        peaks_.push_back({x + rng.range(-spacing * 0.2f, spacing * 0.2f), rng.range(minH, maxH)});
}

// Takes the highest peak at x instead of adding them up, which leaves sharp valleys where two
// meet. A peak of height 100 reaches 160 to either side; 80 away from its middle t is 0.5 and it
// still stands about 45 high. The sines roughen the result by at most 4.
float Peaks::operator()(float x) const {
    float best = 0;
    for (const Peak& p : peaks_) {
        const float w = p.h * 1.6f;
        const float t = 1 - std::fabs(x - p.x) / w;
        // Beyond a peak's reach t is negative, and pow of a negative number with a fractional
        // exponent is not a number, so the test has to come first.
        if (t > 0) best = std::max(best, p.h * std::pow(t, 1.15f));
    }
    return base_ - best + 2.5f * std::sin(x * 0.09f) + 1.5f * std::sin(x * 0.23f + 1);
}

// Finds the peak that forms the skyline at x and tells whether x lies left of its top. The 1.6 and
// 1.15 must match those in operator(), or light and shade would change sides away from the crest.
// Where no peak reaches, peakX stays x and the answer is false.
bool Peaks::leftFace(float x) const {
    float best = -1, peakX = x;
    for (const Peak& p : peaks_) {
        const float t = 1 - std::fabs(x - p.x) / (p.h * 1.6f);
        if (t > 0 && p.h * std::pow(t, 1.15f) > best) {
            best = p.h * std::pow(t, 1.15f);
            peakX = p.x;
        }
    }
    return x < peakX;
}

// Snow starts 60 above the base and deepens with height: at 160 the excess of 100 gives 45, which
// the sine varies between 22.5 and 45. Lower slopes get 0.
float Peaks::snowDepth(float x) const {
    const float h = base_ - (*this)(x);
    return std::max(0.0f, h - 60) * 0.45f * (0.75f + 0.25f * std::sin(x * 0.11f));
}

// Works column by column: skyline, lit side and snow depth are found once per x, then the column
// is filled down to the bottom of the canvas.
void drawMountains(Canvas& c, const Peaks& p, const MountainColors& col, float snowScale, bool lightFromLeft) {
    for (int x = 0; x < c.width(); ++x) {
        const float fx = static_cast<float>(x) + 0.5f;
        const float yt = p(fx);
        // With light from the right both sides of the comparison are false on a right face, so
        // that face is the lit one.
        const bool lit = p.leftFace(fx) == lightFromLeft;
        const float snow = p.snowDepth(fx) * snowScale;
        // Starts a row early for the soft edge; the max keeps a summit above the canvas from
        // giving negative rows.
        for (int y = std::max(0, static_cast<int>(yt) - 1); y < c.height(); ++y) {
            const float fy = static_cast<float>(y) + 0.5f;
            // A pixel whose centre is on the skyline gets half coverage, and half a pixel either
            // way it is none or full, which smooths the edge.
            const float cov = clamp01(fy - yt + 0.5f);
            if (cov <= 0) continue;
            const bool inSnow = fy - yt < snow;
            Color k = inSnow ? (lit ? col.snowLit : col.snowShade) : (lit ? col.lit : col.shade);
            // Below the snow the rock drifts towards the shade colour, by half at most, reached
            // 400 pixels down.
            if (!inSnow) k = mix(k, col.shade, clamp01((fy - yt - snow) / 400) * 0.5f);
            c.blend(x, y, k, cov);
        }
    }
}

// The colour ramp hangs on the height at the middle of the map, from 40 above it to 260 below, so
// it runs level across the hills and doesn't follow the crest.
void drawHills(Canvas& c, const std::function<float(float)>& top, Color topColor, Color bottomColor, float outline,
               Color ink) {
    const float y0 = top(kMapW * 0.5f);
    c.fillBelow(top, vertical(y0 - 40, topColor, y0 + 260, bottomColor), outline, ink);
}

// The trunk is drawn first so that the canopy hides its upper end. Ten numbers are drawn from rng,
// two for each outer blob.
void roundTree(Canvas& c, Vec2 base, float s, Color leaves, Color trunk, float outline, Rng& rng) {
    const Color ink = darker(leaves, 0.55f);
    c.draw(capsule(base, base + Vec2{0, -s * 0.55f}, s * 0.07f, s * 0.05f), trunk, outline, darker(trunk, 0.5f));
    std::vector<Shape> blobs;
    const Vec2 mid = base + Vec2{0, -s * 0.72f};
    blobs.push_back(circle(mid, s * 0.3f));
    // The five blobs sit about 72 degrees apart, jittered by up to 0.3 radians, on a ring wider
    // than it is high.
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) / 5 * 2 * kPi + rng.range(-0.3f, 0.3f);
        blobs.push_back(circle(mid + Vec2{std::cos(a) * s * 0.22f, std::sin(a) * s * 0.16f}, s * rng.range(0.17f, 0.23f)));
    }
    // Joining the blobs before drawing puts one outline round the whole canopy; drawn singly, they
    // would show ink lines inside it.
    const Shape canopy = uniteAll(blobs);
    c.draw(canopy, leaves, outline, ink);
    c.fill(rim(canopy, {s * 0.06f, -s * 0.06f}), darker(leaves, 0.2f));
    c.fill(intersect(canopy, circle(mid + Vec2{s * 0.08f, -s * 0.14f}, s * 0.13f)), lighter(leaves, 0.18f));
}

// Stacks three tiers from the bottom up, each overlapping the one before. The lowest spans 0.12 to
// 0.54 of s above the base, the highest 0.62 to 0.96, so s is roughly the tree's height. A snow
// colour with zero alpha leaves the tree bare.
void pineTree(Canvas& c, Vec2 base, float s, Color needles, Color trunk, float outline, Color snow) {
    const Color ink = darker(needles, 0.55f);
    c.draw(roundRect(base + Vec2{0, -s * 0.08f}, {s * 0.05f, s * 0.1f}, 1), trunk, outline, darker(trunk, 0.5f));
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        const float bottom = base.y - s * (0.12f + 0.25f * k);
        const float half = s * (0.34f - 0.08f * k);
        const float apex = bottom - s * (0.42f - 0.04f * k);
        const Shape tier = inflate(polygon({{base.x - half, bottom}, {base.x + half, bottom}, {base.x, apex}}), 1.5f);
        c.draw(tier, needles, outline, ink);
        c.fill(intersect(tier, halfPlane({base.x, 0}, {-1, 0})), darker(needles, 0.18f));
        if (snow.a > 0) {
            // The snow ends in a ragged edge about 42 percent down the tier. Its polygon reaches 5
            // above the apex because the tier was inflated past its corners.
            const float cap = apex + (bottom - apex) * 0.42f;
            const Shape top = intersect(tier, polygon({{base.x - half, cap + s * 0.03f}, {base.x - half * 0.4f, cap - s * 0.02f},
                                                       {base.x, cap + s * 0.04f}, {base.x + half * 0.5f, cap - s * 0.01f},
                                                       {base.x + half, cap + s * 0.02f}, {base.x + half, apex - 5}, {base.x - half, apex - 5}}));
            c.fill(top, snow);
        }
    }
}

// A lean of 1 moves the top sideways by 0.35 of s but the control point by just 0.02, so the trunk
// leaves the ground nearly upright and bends higher up. Negative values lean left.
void palmTree(Canvas& c, Vec2 base, float s, Color leaves, Color trunk, float outline, float lean) {
    const Vec2 top = base + Vec2{lean * s * 0.35f, -s};
    const Vec2 ctrl = base + Vec2{lean * s * 0.02f, -s * 0.55f};
    // Nested lerps make a quadratic curve; the bark rings below use the same path and so stay on
    // the trunk however it leans.
    auto path = [&](float t) { return lerp(lerp(base, ctrl, t), lerp(ctrl, top, t), t); };
    const Shape stem = ribbon(path, [s](float t) { return s * (0.05f - 0.02f * t); }, 12);
    c.draw(stem, trunk, outline, darker(trunk, 0.5f));
    for (int i = 1; i < 8; ++i) {
        const Vec2 p = path(static_cast<float>(i) / 8);
        c.fill(capsule(p + Vec2{-s * 0.04f, 0}, p + Vec2{s * 0.04f, -s * 0.01f}, 0.8f), darker(trunk, 0.3f));
    }
    // Seven fronds fan over the upper half circle in steps of 30 degrees before flattening. The t
    // * t term lets them droop: the first one leaves level to the left and ends 0.5 of s out and
    // 0.225 of s down.
    for (int i = 0; i < 7; ++i) {
        const float a = -kPi + static_cast<float>(i) / 6 * kPi;
        const Vec2 dir{std::cos(a), std::sin(a) * 0.6f};
        const float len = s * 0.5f;
        const Shape frond = ribbon([&](float t) { return top + dir * (len * t) + Vec2{0, len * 0.45f * t * t}; },
                                   [s](float t) { return s * 0.07f * std::sin(t * kPi) + 0.5f; }, 10);
        c.draw(frond, leaves, outline, darker(leaves, 0.5f));
        // The midrib repeats the frond's curve, so a change to one has to be made in the other.
        c.fill(ribbon([&](float t) { return top + dir * (len * t) + Vec2{0, len * 0.45f * t * t}; }, [](float) { return 0.7f; }, 8),
               darker(leaves, 0.3f));
    }
    for (float dx : {-0.04f, 0.03f}) c.draw(circle(top + Vec2{dx * s, s * 0.05f}, s * 0.035f), hex(0x6a4a2a), 1.2f, darker(trunk, 0.5f));
}

// Note the argument order of branch: the end comes before the middle point, while curve takes the
// middle second. Branches taper to a fifth of their width and have no outline, so their joints
// blend into the trunk.
void deadTree(Canvas& c, Vec2 base, float s, Color wood) {
    auto branch = [&](Vec2 a, Vec2 b, Vec2 m, float r0) {
        c.fill(curve(a, m, b, r0, r0 * 0.2f), wood);
    };
    branch(base, base + Vec2{s * 0.05f, -s}, base + Vec2{-s * 0.08f, -s * 0.5f}, s * 0.07f);
    branch(base + Vec2{-s * 0.03f, -s * 0.5f}, base + Vec2{-s * 0.35f, -s * 0.85f}, base + Vec2{-s * 0.2f, -s * 0.55f}, s * 0.03f);
    branch(base + Vec2{0, -s * 0.65f}, base + Vec2{s * 0.32f, -s * 0.95f}, base + Vec2{s * 0.2f, -s * 0.7f}, s * 0.028f);
    branch(base + Vec2{s * 0.02f, -s * 0.85f}, base + Vec2{-s * 0.15f, -s * 1.1f}, base + Vec2{-s * 0.05f, -s * 1.0f}, s * 0.02f);
}

void lollipopTree(Canvas& c, Vec2 base, float s, Color candy, Color stripe, float outline) {
    const Vec2 centre = base + Vec2{0, -s * 0.72f};
    const float r = s * 0.26f;
    c.draw(capsule(base, centre, s * 0.035f), hex(0xfffaf4), outline, darker(candy, 0.5f));
    const Shape disc = circle(centre, r);
    c.draw(disc, Paint([=](Vec2 p) {
               const Vec2 q = p - centre;
               const float a = std::atan2(q.y, q.x);
               // The angle gives three bands round the disc and the distance twists them into a
               // spiral. Three being whole, the bands meet without a seam where atan2 jumps from
               // pi to -pi. Adding 10 keeps fmod's input positive, as the angle term can fall to
               // -1.5. Straight right of the centre at half the radius the value is 0.8, which
               // gives stripe.
               const float band = std::fmod(a / (2 * kPi) * 3 + length(q) / r * 1.6f + 10.0f, 1.0f);
               return band < 0.5f ? candy : stripe;
           }),
           outline, darker(candy, 0.5f));
    c.fill(ellipse(centre + Vec2{r * 0.35f, -r * 0.45f}, r * 0.25f, r * 0.12f, 0.6f), hex(0xffffff, 0.6f));
    c.draw(roundRect(centre + Vec2{0, r + s * 0.04f}, {s * 0.06f, s * 0.03f}, 2), stripe, outline * 0.8f, darker(candy, 0.5f));
}

// Unlike roundTree this has no middle blob. The flattened ring brings the nearest blobs within
// about 0.125 of s of the centre, and the smallest radius is 0.13, so the middle is still covered.
void cottonTree(Canvas& c, Vec2 base, float s, Color puff, Color stick, float outline, Rng& rng) {
    c.draw(capsule(base, base + Vec2{0, -s * 0.6f}, s * 0.04f, s * 0.03f), stick, outline, darker(stick, 0.5f));
    std::vector<Shape> blobs;
    const Vec2 mid = base + Vec2{0, -s * 0.75f};
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) / 7 * 2 * kPi;
        blobs.push_back(circle(mid + Vec2{std::cos(a) * s * 0.2f, std::sin(a) * s * 0.12f}, s * rng.range(0.13f, 0.18f)));
    }
    const Shape cloud = uniteAll(blobs);
    c.draw(cloud, puff, outline, darker(puff, 0.45f));
    c.fill(rim(cloud, {s * 0.05f, -s * 0.05f}), darker(puff, 0.12f));
    c.fill(intersect(cloud, circle(mid + Vec2{s * 0.08f, -s * 0.1f}, s * 0.1f)), lighter(puff, 0.35f));
}

void mushroom(Canvas& c, Vec2 base, float s, Color cap, Color stem, float outline) {
    c.draw(roundRect(base + Vec2{0, -s * 0.25f}, {s * 0.12f, s * 0.25f}, s * 0.08f), stem, outline, darker(stem, 0.55f));
    // The cap is an ellipse cut along a straight line at 0.4 of s above the base, a little below
    // its centre; inflating it by 1 afterwards softens the cut corners.
    const Shape top = intersect(ellipse(base + Vec2{0, -s * 0.45f}, s * 0.4f, s * 0.32f), halfPlane(base + Vec2{0, -s * 0.4f}, {0, 1}));
    c.draw(inflate(top, 1), cap, outline, darker(cap, 0.55f));
    for (Vec2 d : {Vec2{-0.18f, -0.58f}, Vec2{0.1f, -0.66f}, Vec2{0.24f, -0.5f}}) c.fill(circle(base + d * s, s * 0.06f), hex(0xfffaf4));
}

// The outline is built standing on the origin and then moved by xf, so the crystal tilts about its
// foot. The shaded half and the glint go through the same transform and turn with it.
void crystal(Canvas& c, Vec2 base, float s, float angle, Color lit, Color shade, float outline) {
    const Xform xf{base, angle, 1};
    const float w = s * 0.18f;
    const Shape body = transformed(polygon({{-w, 0}, {-w, -s * 0.75f}, {0, -s}, {w, -s * 0.75f}, {w, 0}}), xf);
    c.draw(body, lit, outline, darker(shade, 0.5f));
    c.fill(intersect(body, transformed(halfPlane({0, 0}, {-1, 0}), xf)), shade);
    c.fill(transformed(polygon({{w * 0.3f, -s * 0.1f}, {w * 0.55f, -s * 0.1f}, {w * 0.55f, -s * 0.7f}, {w * 0.3f, -s * 0.75f}}), xf), hex(0xffffff, 0.55f));
}

// Kind 0 is a round-topped slab with a crack; any other value gives a cross.
void tombstone(Canvas& c, Vec2 base, float s, Color stone, float outline, int kind) {
    const Color ink = darker(stone, 0.55f);
    Shape t = kind == 0 ? unite(roundRect(base + Vec2{0, -s * 0.3f}, {s * 0.22f, s * 0.3f}, 2), circle(base + Vec2{0, -s * 0.58f}, s * 0.22f))
                        : unite(roundRect(base + Vec2{0, -s * 0.4f}, {s * 0.07f, s * 0.4f}, 2), roundRect(base + Vec2{0, -s * 0.6f}, {s * 0.22f, s * 0.07f}, 2));
    c.draw(t, stone, outline, ink);
    c.fill(rim(t, {s * 0.05f, -s * 0.04f}), darker(stone, 0.2f));
    if (kind == 0) c.fill(polyline({base + Vec2{-s * 0.05f, -s * 0.7f}, base + Vec2{s * 0.03f, -s * 0.55f}, base + Vec2{-s * 0.02f, -s * 0.45f}}, 0.8f), ink);
}

// Four blobs lie side by side, the outer two set 0.1 of s lower for a rounded back, and the half
// plane through base cuts them off flat where they meet the ground.
void bush(Canvas& c, Vec2 base, float s, Color leaves, float outline, Rng& rng) {
    std::vector<Shape> blobs;
    for (int i = 0; i < 4; ++i) {
        const float k = static_cast<float>(i) / 3 - 0.5f;
        blobs.push_back(circle(base + Vec2{k * s * 0.9f, -s * (0.28f + rng.range(0, 0.12f)) + std::fabs(k) * s * 0.2f}, s * rng.range(0.26f, 0.34f)));
    }
    const Shape b = intersect(uniteAll(blobs), halfPlane(base, {0, 1}));
    c.draw(b, leaves, outline, darker(leaves, 0.55f));
    c.fill(rim(b, {s * 0.08f, -s * 0.08f}), darker(leaves, 0.18f));
}

// At angle 0 dir points straight up and side to the right, so the tip ends 0.25 of s right of the
// base and s above it. The bend grows with t squared, leaving the root straight.
void fern(Canvas& c, Vec2 base, float s, float angle, Color leaf, float outline) {
    const Vec2 dir{std::sin(angle), -std::cos(angle)};
    const Vec2 side{-dir.y, dir.x};
    auto along = [&](float t) { return base + dir * (s * t) + side * (s * 0.25f * t * t); };
    // The power of 0.7 moves the widest point from the middle to about 0.37 of the length, and the
    // added 0.5 keeps the ends from vanishing.
    const Shape blade = ribbon(along, [s](float t) { return s * 0.14f * std::sin(std::pow(t, 0.7f) * kPi) + 0.5f; }, 14);
    c.draw(blade, leaf, outline, darker(leaf, 0.55f));
    c.fill(rim(blade, side * (s * 0.05f)), darker(leaf, 0.15f));
    c.fill(ribbon(along, [](float) { return 0.9f; }, 10), darker(leaf, 0.3f));
}

// Hangs from the top of the canvas, starting 4 pixels above it so that the cut end stays out of
// sight. The leaves ask the same curve for their place and alternate right and left.
void vine(Canvas& c, float x, float length, Color stem, Color leaf, Rng& rng) {
    const float phase = rng.range(0, 6.28f);
    auto at = [&](float t) { return Vec2{x + 8 * std::sin(t * 5 + phase), t * length - 4}; };
    c.draw(ribbon(at, [](float) { return 1.8f; }, 20), stem, 1.5f, darker(stem, 0.5f));
    for (int i = 1; i < 9; ++i) {
        const float t = static_cast<float>(i) / 9;
        const Vec2 p = at(t);
        const float side = (i % 2) ? 1.0f : -1.0f;
        c.draw(ellipse(p + Vec2{side * 6, 2}, 6, 3.2f, side * 0.5f), leaf, 1.5f, darker(leaf, 0.5f));
    }
}

// Two halos, the wide faint one first, go under the disc, whose bright spot sits up and to the
// left.
void sun(Canvas& c, Vec2 at, float r, Color core, Color glow) {
    c.soft(circle(at, r * 1.6f), withAlpha(glow, 0.25f), r * 1.4f);
    c.soft(circle(at, r * 1.1f), withAlpha(glow, 0.45f), r * 0.4f);
    c.fill(circle(at, r), radial(at + Vec2{-r * 0.2f, -r * 0.2f}, r * 1.2f, lighter(core, 0.6f), core));
}

void moon(Canvas& c, Vec2 at, float r, Color face, Color glow) {
    c.soft(circle(at, r * 2.0f), withAlpha(glow, 0.18f), r * 1.6f);
    c.soft(circle(at, r * 1.2f), withAlpha(glow, 0.35f), r * 0.4f);
    c.fill(circle(at, r), face);
    // Crater places and sizes are in units of r; the farthest edge is about 0.6 from the centre,
    // so none leaves the disc.
    for (auto [d, k] : {std::pair{Vec2{-0.3f, -0.2f}, 0.22f}, {Vec2{0.25f, 0.3f}, 0.16f}, {Vec2{0.35f, -0.35f}, 0.1f}, {Vec2{-0.2f, 0.45f}, 0.09f}})
        c.fill(circle(at + d * r, r * k), darker(face, 0.12f));
}

// Each star uses four random numbers whichever way it is drawn, so a change to the size limit
// doesn't shift the stars after it. Sizes run from 1.0 to 3.2, and those above 2.6 get a glow and
// four points.
void stars(Canvas& c, float maxY, int count, Color col, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const Vec2 p{rng.range(0, kMapW), rng.range(0, maxY)};
        const float s = rng.range(1.0f, 3.2f);
        const Color k = withAlpha(col, rng.range(0.4f, 1.0f));
        if (s > 2.6f) {
            c.soft(circle(p, s), withAlpha(col, 0.3f), s);
            c.fill(star(p, 4, s * 1.8f, s * 0.45f), k);
        } else {
            c.fill(circle(p, s * 0.5f), k);
        }
    }
}

// The half width of 0.6 of the map takes the band a tenth past both edges, which keeps its rounded
// ends out of the picture.
void fogBand(Canvas& c, float y, float height, Color col) {
    c.soft(roundRect({kMapW / 2.0f, y}, {kMapW * 0.6f, height / 2}, height / 2), col, height * 0.4f);
}

// Builds the ground from the soil up: strata, stones, specks, then the lip over them and its
// details last. The caller's rng places just stones and specks; the lip and tufts use seeds of
// their own, so their shape doesn't depend on earlier draws.
void drawGround(Canvas& c, const GroundStyle& g, Rng& rng) {
    const float line = kGroundLine;
    c.fillBelow([line](float) { return line; }, vertical(line, g.soilTop, static_cast<float>(kMapH), g.soilBottom));
    // Soil strata.
    for (int i = 0; i < 3; ++i) {
        // Layers start around 95, 180 and 265 below the line. Each fill covers what lies beneath
        // it, so the tint grows stronger with depth.
        const Ridge r{line + 95.0f + 85.0f * static_cast<float>(i), 8, 260, 40u + static_cast<uint64_t>(i)};
        c.fillBelow([&r](float x) { return r(x); }, withAlpha(g.stripe, 0.35f));
    }
    // Stones and specks; kept clear of the lip.
    for (int i = 0; i < 46; ++i) {
        const Vec2 p{rng.range(0, kMapW), rng.range(line + g.lipDepth + 30, kMapH - 10.0f)};
        const float s = rng.range(5, 15);
        const Shape st = ellipse(p, s, s * rng.range(0.55f, 0.8f), rng.range(-0.4f, 0.4f));
        c.draw(st, g.stone, 2.0f, darker(g.stone, 0.45f));
        c.fill(intersect(st, ellipse(p + Vec2{s * 0.2f, -s * 0.25f}, s * 0.5f, s * 0.25f)), lighter(g.stone, 0.3f));
    }
    for (int i = 0; i < 260; ++i) {
        const Vec2 p{rng.range(0, kMapW), rng.range(line + g.lipDepth + 14, static_cast<float>(kMapH))};
        if (g.edge == GroundStyle::Edge::Frosting) {
            const Color sprinkle[] = {hex(0xffffff), hex(0x7ad8ff), hex(0xfff07a), hex(0x9aff9a), hex(0xff7ab8)};
            // Half a turn is enough, since a sprinkle looks the same from either end.
            const float a = rng.range(0, kPi);
            c.fill(capsule(p, p + Vec2{std::cos(a), std::sin(a)} * 5, 1.6f), sprinkle[rng.below(5)]);
        } else {
            c.fill(circle(p, rng.range(1.0f, 2.4f)), withAlpha(g.speck, rng.range(0.3f, 0.7f)));
        }
    }

    // The lip with its edge: its top is the ground line itself.
    const float depth = g.lipDepth;
    Rng edgeRng(77);
    // Holds one drip length for each 18 pixel cell; the 2 extra entries cover the cut-off cell at
    // the right edge.
    std::vector<float> drips(kMapW / 18 + 2);
    for (float& d : drips) d = edgeRng.range(0.2f, 1.0f);
    // Gives the y of the lip's lower edge at x. The fill below and the icicles both ask it, so
    // they stay joined.
    auto bottom = [&](float x) {
        switch (g.edge) {
            case GroundStyle::Edge::Grass:
            case GroundStyle::Edge::Moss: return line + depth + 5 * std::fabs(std::sin(x * kPi / 26));
            case GroundStyle::Edge::Snow: return line + depth + 9 * std::fabs(std::sin(x * kPi / 70)) + 3 * std::sin(x * 0.21f);
            case GroundStyle::Edge::Frosting: {
                const int k = static_cast<int>(x / 18);
                const float f = std::fmod(x, 18.0f) / 18;
                // The sine is 0 at both ends of a cell, so neighbouring drips of unequal length
                // meet without a step. Lengths run from 4.4 to 22 pixels, and the power of 0.6
                // makes the drips blunt.
                return line + depth + drips[static_cast<size_t>(k)] * 22 * std::pow(std::sin(f * kPi), 0.6f);
            }
        }
        return line + depth;
    };
    for (int x = 0; x < kMapW; ++x) {
        const float fx = static_cast<float>(x) + 0.5f;
        const float yb = bottom(fx);
        // The 4 further rows leave room for the ink under the edge.
        for (int y = static_cast<int>(line); y < static_cast<int>(yb) + 4; ++y) {
            const float fy = static_cast<float>(y) + 0.5f;
            const float d = fy - yb;  // negative inside
            // Ink reaches 3 pixels past the edge and is laid first; the lip colour then covers it
            // inside, leaving a dark rim along the underside.
            const float inkCov = clamp01(0.5f - (d - 2.5f));
            if (inkCov > 0) c.blend(x, y, darker(g.lipShade, 0.45f), inkCov * 0.8f);
            const float cov = clamp01(0.5f - d);
            if (cov > 0) c.blend(x, y, mix(g.lip, g.lipShade, clamp01((fy - line) / (depth + 10))), cov);
        }
        // Two lighter rows, the second weaker, mark the top edge on which things stand.
        c.blend(x, static_cast<int>(line), lighter(g.lip, 0.35f), 0.9f);
        c.blend(x, static_cast<int>(line) + 1, lighter(g.lip, 0.2f), 0.6f);
    }
    // Details standing on the line.
    Rng tuft(91);
    for (float x = 4; x < kMapW; x += tuft.range(14, 40)) {
        switch (g.edge) {
            case GroundStyle::Edge::Grass:
            case GroundStyle::Edge::Moss: {
                // Three blades to a tuft: the middle one has full height, the outer two 0.7 of it
                // with tips spread 3 pixels outward. They are rooted 3 pixels below the line so no
                // gap shows.
                const float h = tuft.range(5, 11);
                for (int k = -1; k <= 1; ++k) {
                    const Vec2 b{x + static_cast<float>(k) * 3.5f, line + 3};
                    c.draw(polygon({b + Vec2{-2.2f, 0}, b + Vec2{2.2f, 0}, b + Vec2{static_cast<float>(k) * 3.0f, -h * (k == 0 ? 1.0f : 0.7f)}}), g.lip, 1.2f,
                           darker(g.lipShade, 0.35f));
                }
                break;
            }
            case GroundStyle::Edge::Snow: {
                const float len = tuft.range(6, 16);
                const float xb = x;
                // Icicles start 1 pixel inside the lip so that they hang from it without a gap.
                const float yb = bottom(xb) - 1;
                c.draw(polygon({{xb - 3, yb}, {xb + 3, yb}, {xb, yb + len}}), lighter(g.lipShade, 0.3f), 1.2f, darker(g.lipShade, 0.35f));
                break;
            }
            // Frosting has no details here; its drips are part of the lip.
            default: break;
        }
    }
}

}  // namespace artgen
