// Strike effects: slashes, impacts, shots and spells, drawn towards the right edge of a frame.
// Both-sides frames draw the same effect mirrored onto the left half.
#include <algorithm>
#include <cmath>

#include "hero_look.h"

namespace artgen {

namespace {

// A moon-shaped slash whose outer edge reaches `reachX`, fading out towards its tips.
void slash(Canvas& c, Vec2 centre, float r, float thickness, float reachX, float tilt, Color fx, Color core, float alpha) {
    // Only centre.y is used. The x is worked back from reachX so that origin.x + r lands exactly
    // on it: r 50 and reachX 126 put the origin at x 76.
    const Vec2 origin{reachX - r, centre.y};
    // The cutting circle's right edge lies at (-thickness - 2) + (r + 2) = r - thickness, so the
    // moon is exactly `thickness` wide at its middle. The paint below relies on that inner edge.
    const Shape moon = transformed(crescent({0, 0}, r, {-thickness - 2, 0}, r + 2), Xform{{0, 0}, tilt, 1});
    const Shape placed = moved(moon, origin);
    // Half-height at which the slash has faded to nothing. r 50 gives 42.5, and the cap of 44 only
    // takes over above a radius of about 51.8.
    const float span = std::min(r * 0.85f, 44.0f);
    const Paint paint([=](Vec2 p) {
        // Turns the canvas point back by the tilt, so that fade and colour are measured along the
        // moon's own axes and follow it when it is tilted.
        const Vec2 q = rotate(p - origin, -tilt);
        const float fade = 1 - smoothstep(span * 0.35f, span, std::fabs(q.y));
        // Runs from 0 on the inner edge to 1 on the outer one, which puts core on the cutting edge
        // and fx on the inside. Thickness must not be zero.
        const float t = clamp01((length(q) - (r - thickness)) / thickness);
        return withAlpha(mix(core, fx, 1 - t), alpha * fade);
    });
    c.soft(placed, withAlpha(fx, 0.35f * alpha), 4);
    c.fill(placed, paint);
}

// Painted from the outside in: glow, then a four-pointed star, then a white centre that would be
// hidden if it came earlier.
void sparkle(Canvas& c, Vec2 at, float size, Color col) {
    c.soft(circle(at, size * 0.6f), withAlpha(col, 0.5f), size * 0.5f);
    c.fill(star(at, 4, size, size * 0.28f), col);
    c.fill(circle(at, size * 0.22f), kWhite);
}

// Two stars share a centre and point count, but their rotations differ by 0.3 radians, so the
// points of the inner star fall beside those of the inked outer one.
void burst(Canvas& c, Vec2 at, float outer, Color fx, Color core, int points = 9) {
    c.soft(circle(at, outer * 0.7f), withAlpha(fx, 0.45f), outer * 0.4f);
    c.draw(star(at, points, outer, outer * 0.5f, 0.2f), fx, 2.0f, withAlpha(kInk, 0.8f));
    c.fill(star(at, points, outer * 0.62f, outer * 0.32f, 0.5f), core);
}

// Spreads n horizontal lines evenly around yMid. n must be at least 2, because the spacing divides
// by n - 1.
void speedLines(Canvas& c, float x0, float x1, float yMid, float spread, Color col, int n) {
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f;
        const float y = yMid + k * spread;
        // Outer lines start up to 9 further right than a middle one, which gives the group a
        // pointed tail. With n 3 and spread 12 the lines sit at -6, 0 and +6 and start at x0 + 9,
        // x0 and x0 + 9.
        const float start = x0 + std::fabs(k) * 18;
        c.fill(capsule({start, y}, {x1, y}, 0.3f, 1.4f), withAlpha(col, 0.8f));
    }
}

// Builds a zigzag of eight points whose two ends are exact, while the six between are pushed
// sideways. The caller's seed fixes the zigzag, so a given call keeps its shape from run to run,
// and two bolts need different seeds to look different.
void bolt(Canvas& c, Vec2 from, Vec2 to, float width, Color fx, Color core, uint64_t seed) {
    Rng rng(seed);
    std::vector<Vec2> pts{from};
    const int steps = 7;
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const Vec2 n = normalized(Vec2{-(to - from).y, (to - from).x});
        // The push is at right angles to the line from `from` to `to`, at most 7 either way
        // whatever the length, so short bolts look more jagged than long ones.
        pts.push_back(lerp(from, to, t) + n * rng.range(-7, 7));
    }
    pts.push_back(to);
    const Shape s = polyline(pts, width);
    c.soft(s, withAlpha(fx, 0.5f), 5);
    c.draw(s, fx, 1.5f, withAlpha(kInk, 0.7f));
    // Reuses the same points at 40% of the width, which keeps the bright core inside the coloured
    // bolt at every bend.
    c.fill(polyline(pts, width * 0.4f), core);
}

// All offsets are multiplied by s, so s 1 gives a wingspan of 16. The wings are symmetrical; only
// the eye, set right of centre, shows which way it faces.
void bat(Canvas& c, Vec2 at, float s, Color col) {
    const Shape wings = polygon({at + Vec2{-8, -3} * s, at + Vec2{-5, -1} * s, at + Vec2{-3, -4} * s, at + Vec2{0, 0} * s,
                                 at + Vec2{3, -4} * s, at + Vec2{5, -1} * s, at + Vec2{8, -3} * s, at + Vec2{5, 3} * s,
                                 at + Vec2{0, 2} * s, at + Vec2{-5, 3} * s});
    c.draw(wings, col, 1.2f, kInk);
    c.fill(circle(at + Vec2{1.2f, -0.5f} * s, 0.6f * s), hex(0xffe040));
}

void claws(Canvas& c, Color fx, Color core, float alpha) {
    for (int i = 0; i < 3; ++i) {
        const float dx = static_cast<float>(i) * 7.0f;
        // Each mark runs 14 right and 44 down, with the sine bowing its middle by 4. The third is
        // shifted by 14 and so ends at x 124.
        const Shape mark = ribbon([dx](float t) { return Vec2{96 + dx + 14 * t, 58 + 44 * t + 4 * std::sin(t * kPi)}; },
                                  [](float t) { return 2.6f * std::sin(t * kPi) + 0.2f; }, 12);
        c.soft(mark, withAlpha(fx, 0.4f * alpha), 3);
        c.draw(mark, withAlpha(core, alpha), 1.2f, withAlpha(fx, alpha));
    }
}

// `base` is the middle of the foot, and the spike rises from it by h, since y grows downwards. w
// is half the foot's width. The two shoulders differ in height and distance to keep it from
// looking regular.
void iceSpike(Canvas& c, Vec2 base, float h, float w, Color fx) {
    const Shape s = polygon({base + Vec2{-w, 0}, base + Vec2{-w * 0.3f, -h * 0.7f}, base + Vec2{0, -h}, base + Vec2{w * 0.4f, -h * 0.6f}, base + Vec2{w, 0}});
    c.draw(s, linear(base + Vec2{0, -h}, kWhite, base, fx), 2.0f);
    // The highlight stops at 92% of the height, leaving the point itself to the gradient.
    c.fill(polygon({base + Vec2{-w * 0.2f, 0}, base + Vec2{0, -h * 0.92f}, base + Vec2{w * 0.15f, 0}}), hex(0xffffff, 0.7f));
}

void heart(Canvas& c, Vec2 at, float s, Color col) {
    // The circles and the triangle are merged before drawing so that the ink outline goes round
    // the whole heart and not through it. It is 5.6 * s wide, so s 2 gives 11.2.
    const Shape h = unite(unite(circle(at + Vec2{-1.3f, -0.8f} * s, 1.5f * s), circle(at + Vec2{1.3f, -0.8f} * s, 1.5f * s)),
                          polygon({at + Vec2{-2.7f, -0.2f} * s, at + Vec2{2.7f, -0.2f} * s, at + Vec2{0, 3.0f} * s}));
    c.draw(h, col, 1.2f, withAlpha(kInk, 0.8f));
}

// Distance from the front hand, along the weapon's direction, to where an effect starts.
// rangedEffect and chargeGlow's caller both use it, so a change moves shots and charge glow
// together. Items without a case, such as the Bow, get 30.
float itemReach(Item item) {
    switch (item) {
        case Item::Shotgun: return 33;
        case Item::Revolver: return 21;
        case Item::Hose: return 12;
        case Item::ThunderStaff: return 30;
        case Item::IceWand: return 36;
        case Item::HealStaff: return 32;
        case Item::FlameHand: return 6;
        default: return 30;
    }
}

// Works in layers: the switch picks the basic stroke by item, then the blocks after it add extras
// by style or item on top. `main` marks the first strike frame; the second gets a thinner, paler
// stroke.
void meleeEffect(Canvas& c, const HeroLook& look, bool main) {
    const Color fx = look.fx, core = look.fxCore;
    const float a = main ? 0.95f : 0.5f;
    switch (look.item) {
        case Item::Katana:
            slash(c, {0, 80}, 50, main ? 11 : 6, main ? 126 : 122, main ? -0.2f : 0.35f, fx, core, a);
            if (main) c.fill(capsule({82, 70}, {127, 60}, 0.4f, 1.6f), withAlpha(kWhite, 0.9f));
            break;
        case Item::Knife:
            // Two small slashes, 18 apart in height and tilted in opposite directions, stand for a
            // pair of cuts.
            slash(c, {0, 70}, 30, main ? 7 : 4, 124, -0.6f, fx, core, a);
            slash(c, {0, 88}, 30, main ? 7 : 4, 120, 0.6f, fx, core, a);
            if (main)
                for (float y : {66.0f, 84.0f}) {
                    c.draw(polygon({{104, y - 1.5f}, {116, y - 1.5f}, {121, y}, {116, y + 1.5f}, {104, y + 1.5f}}), look.gear, 1.4f);
                    speedLines(c, 86, 102, y, 2, fx, 2);
                }
            break;
        case Item::ThunderBlade:
            slash(c, {0, 80}, 44, main ? 14 : 7, 125, 0.0f, fx, core, a);
            if (main) {
                bolt(c, {104, 46}, {124, 78}, 1.6f, fx, core, 7);
                bolt(c, {124, 84}, {104, 116}, 1.6f, fx, core, 8);
            }
            break;
        case Item::Rapier:
            // No moon here: this item shows only straight lines, more and longer ones in the main
            // frame.
            if (main) {
                speedLines(c, 84, 127, 80, 22, fx, 6);
                sparkle(c, {118, 79}, 7, core);
            } else {
                speedLines(c, 96, 124, 82, 14, fx, 4);
            }
            break;
        default:
            slash(c, {0, 80}, 44, main ? 15 : 8, main ? 126 : 121, main ? 0.0f : 0.45f, fx, core, a);
            break;
    }
    if (styleOf(look.item) == Style::Heavy) {
        if (main) {
            burst(c, {110, 104}, 10, fx, core, 8);
            // The fixed seed puts the pieces in the same places on every run. Each draw advances
            // the generator, so adding or removing one inside the loop moves all the later pieces.
            Rng rng(3);
            for (int i = 0; i < 5; ++i) {
                const Vec2 p{rng.range(96, 124), rng.range(88, 100)};
                if (look.item == Item::CandyCane) {
                    c.draw(star(p, 5, 3.0f, 1.4f, rng.range(0, 3)), i % 2 ? hex(0xe02030) : hex(0x30b050), 1.2f);
                } else {
                    c.draw(ellipse(p, rng.range(1.6f, 2.6f), 1.5f, rng.range(0, 3)), hex(0x9a8a76), 1.2f);
                }
            }
        } else {
            // Three dust puffs step right and slightly up, from (100, 106) to (118, 102).
            for (int i = 0; i < 3; ++i) c.soft(circle({100.0f + i * 9, 106.0f - i * 2}, 4.5f), hex(0xd8ccb8, 0.6f), 2.5f);
        }
    }
    if (look.item == Item::Ninjato && main) {
        c.draw(star({114, 96}, 4, 5.5f, 1.8f, 0.3f), hex(0xb8c0cc), 1.3f);
        c.fill(circle({114, 96}, 1.1f), kInk);
    }
    // Outside the Heavy block and not tied to `main`, so these sparkles appear in both strike
    // frames, at heights 58, 68 and 58.
    if (look.item == Item::CandyCane)
        for (int i = 0; i < 3; ++i) sparkle(c, {100.0f + i * 10, 58.0f + (i % 2) * 10}, main ? 5 : 3, i % 2 ? hex(0xffe070) : hex(0xffffff));
}

void rangedEffect(Canvas& c, const HeroLook& look, const Rig& rig, const Pose& pose, bool main, bool both) {
    const Color fx = look.fx, core = look.fxCore;
    // Start point of most effects below; it follows the pose, while the far ends are mostly fixed
    // near the right edge.
    const Vec2 tip = rig.handFront + dirOf(pose.weapon) * itemReach(look.item);
    switch (look.item) {
        case Item::Shotgun:
        case Item::Revolver:
            if (main) {
                burst(c, tip + Vec2{4, 0}, look.item == Item::Shotgun ? 10 : 8, fx, core, 8);
                const int n = look.item == Item::Shotgun ? 3 : 1;
                for (int i = 0; i < n; ++i) {
                    // Centres the fan on the barrel: three shots give -6, 0 and 6, a single one
                    // gives 0. Trails leave the muzzle at 0.3 of that offset and so spread as they
                    // fly.
                    const float dy = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 6;
                    c.fill(capsule(tip + Vec2{14, dy * 0.3f}, {127, tip.y + dy}, 0.4f, 1.6f), withAlpha(core, 0.9f));
                    c.draw(circle({120, tip.y + dy * 0.95f}, 1.8f), hex(0x8a8a8a), 1.0f);
                }
            } else {
                for (int i = 0; i < 3; ++i)
                    c.soft(circle(tip + Vec2{4.0f + i * 6, -3.0f - i * 4}, 3.5f + i), hex(0xd8d8d8, 0.55f), 2.5f);
            }
            break;
        case Item::Hose: {
            const Vec2 from = tip;
            const Vec2 to{127, from.y + (main ? 4.0f : 10.0f)};
            const float w = main ? 1.0f : 0.6f;
            // The t squared term bends the stream down by a further 3 at its end, while its width
            // grows from 2.2 to 7.2 before scaling by w.
            const Shape stream = ribbon([&](float t) { return lerp(from, to, t) + Vec2{0, 3 * t * t}; },
                                        [w](float t) { return (2.2f + 5 * t) * w; }, 12);
            c.draw(stream, withAlpha(fx, main ? 0.92f : 0.7f), 1.5f, withAlpha(darker(fx, 0.4f), 0.9f));
            // Follows the same curve, raised by 1.5 * w and narrower, so it reads as light on the
            // upper side. Any change to the stream's path must be made here too.
            c.fill(ribbon([&](float t) { return lerp(from, to, t) + Vec2{0, 3 * t * t - 1.5f * w}; },
                          [w](float t) { return (0.8f + 1.5f * t) * w; }, 8),
                   withAlpha(core, 0.9f));
            // A seed per frame scatters the droplets differently, so they seem to move between the
            // two frames.
            Rng rng(main ? 11 : 12);
            for (int i = 0; i < 6; ++i)
                c.draw(circle({rng.range(100, 125), to.y + rng.range(-12, 12)}, rng.range(1.2f, 2.4f)), withAlpha(fx, 0.9f), 1.0f, darker(fx, 0.4f));
            break;
        }
        case Item::Bow: {
            // Both-sides frames use a fixed height instead of the pose's tip. `both` matters only
            // to this item.
            const float y = both ? 76 : tip.y;
            // The arrow sits 12 further right in the second frame, which reads as flight.
            const float x = main ? 112 : 124;
            if (main || both) speedLines(c, x - 30, x - 12, y, 8, fx, 3);
            c.draw(capsule({x - 16, y}, {x + 4, y}, 0.9f), hex(0xc89050), 1.2f);
            c.draw(polygon({{x + 3, y - 3}, {x + 10, y}, {x + 3, y + 3}}), hex(0xd6dce6), 1.2f);
            c.draw(polygon({{x - 17, y}, {x - 12, y - 3.5f}, {x - 9, y}, {x - 12, y + 3.5f}}), hex(0xe04030), 1.0f);
            if (main) sparkle(c, {x - 4, y - 8}, 4, core);
            break;
        }
        case Item::FlameHand:
            if (main) {
                const Vec2 ball{108, tip.y};
                // The trail widens from 1 at the hand to 9 at the ball, just under the ball's
                // radius of 10.5, so the ball drawn later covers its end.
                const Shape trail = ribbon([&](float t) { return lerp(tip + Vec2{4, 0}, ball, t); }, [](float t) { return 1 + 8 * t; }, 10);
                c.soft(trail, withAlpha(fx, 0.5f), 4);
                c.fill(trail, linear(tip, withAlpha(fx, 0.2f), ball, withAlpha(hex(0xffa020), 0.9f)));
                c.soft(circle(ball, 13), withAlpha(fx, 0.45f), 6);
                c.draw(circle(ball, 10.5f), radial(ball + Vec2{2, -2}, 11, hex(0xfffbd0), fx), 2.0f);
                for (int i = 0; i < 4; ++i) c.fill(circle(ball + Vec2{-12.0f - i * 5, -6.0f + i * 4}, 1.6f), hex(0xffc040));
            } else {
                burst(c, {119, tip.y + 2}, 9, fx, core, 10);
                for (int i = 0; i < 3; ++i) c.soft(circle({110.0f + i * 6, tip.y - 8 - i * 5}, 3.5f), hex(0x8a8a8a, 0.4f), 2);
            }
            break;
        case Item::ThunderStaff:
            if (main) {
                bolt(c, tip, {127, 92}, 2.4f, fx, core, 21);
                // The branch leaves from halfway along the straight line to the target and has its
                // own seed, so it does not copy the main zigzag.
                bolt(c, lerp(tip, {127, 92}, 0.5f), {120, 60}, 1.4f, fx, core, 22);
                burst(c, {122, 92}, 7, fx, core, 7);
            } else {
                bolt(c, {104, 70}, {124, 100}, 1.3f, fx, core, 23);
                sparkle(c, {116, 62}, 5, core);
            }
            break;
        case Item::IceWand:
            if (main) {
                // The spikes stand on kGroundY, with the tallest in the middle; the mist comes
                // after them to veil their feet.
                iceSpike(c, {100, kGroundY}, 20, 6, fx);
                iceSpike(c, {113, kGroundY}, 32, 8, fx);
                iceSpike(c, {123, kGroundY}, 24, 6, fx);
                c.soft(ellipse({112, kGroundY - 2}, 16, 4), hex(0xe0f8ff, 0.6f), 3);
                c.draw(polygon({tip, tip + Vec2{10, -3}, tip + Vec2{16, 0}, tip + Vec2{10, 3}}), linear(tip, kWhite, tip + Vec2{16, 0}, fx), 1.5f);
            } else {
                Rng rng(31);
                for (int i = 0; i < 6; ++i) {
                    const Vec2 p{rng.range(98, 124), rng.range(84, 110)};
                    c.draw(polygon({p + Vec2{0, -4}, p + Vec2{2, 0}, p + Vec2{0, 4}, p + Vec2{-2, 0}}), lighter(fx, 0.4f), 1.0f);
                }
                c.soft(ellipse({112, kGroundY - 4}, 16, 6), hex(0xe0f8ff, 0.5f), 4);
            }
            break;
        case Item::HealStaff: {
            if (main) {
                // The beam is a triangle opening from the staff's tip to 28 high at x 127, with a
                // brighter one 12 high inside it.
                const Shape beam = polygon({tip, {127, tip.y - 14}, {127, tip.y + 14}});
                c.soft(beam, withAlpha(fx, 0.45f), 5);
                c.fill(polygon({tip, {127, tip.y - 6}, {127, tip.y + 6}}), withAlpha(core, 0.8f));
                heart(c, {116, tip.y - 14}, 2.0f, fx);
                heart(c, {106, tip.y + 12}, 1.6f, fx);
                sparkle(c, {122, tip.y + 2}, 7, core);
            } else {
                for (int i = 0; i < 4; ++i) sparkle(c, {100.0f + i * 7, tip.y - 10 + (i % 2) * 16}, 4, i % 2 ? core : fx);
                heart(c, {118, tip.y - 4}, 1.5f, fx);
            }
            break;
        }
        default: break;
    }
}

void punchEffect(Canvas& c, const HeroLook& look, const Rig& rig, bool main) {
    const Color fx = look.fx, core = look.fxCore;
    // Claw marks have fixed positions and need no fist, so this item leaves early; bats join them
    // only in the main frame of a look with kFangs.
    if (look.item == Item::Claw) {
        claws(c, fx, core, main ? 1.0f : 0.5f);
        if (look.has(kFangs) && main)
            for (auto [p, s] : {std::pair{Vec2{112, 48}, 1.0f}, {Vec2{122, 64}, 0.8f}, {Vec2{104, 110}, 0.9f}}) bat(c, p, s, hex(0x2a1e30));
        return;
    }
    const Vec2 fist = rig.handFront + Vec2{8, 0};
    if (main) {
        speedLines(c, fist.x - 26, fist.x - 8, fist.y, 12, withAlpha(kWhite, 0.9f), 3);
        // The cap at 116 keeps a burst of radius 12 from going past x 128: a fist at x 110 would
        // otherwise centre it at 122.
        burst(c, {std::min(fist.x + 12, 116.0f), fist.y}, 12, fx, core, 10);
        if (look.hair == Hair::TwinTails) heart(c, {122, fist.y - 14}, 1.8f, fx);
    } else {
        for (int i = 0; i < 3; ++i) sparkle(c, {108.0f + i * 6, fist.y - 8 + i * 7}, 3.5f, core);
    }
}

void chargeGlow(Canvas& c, const HeroLook& look, Vec2 at) {
    c.soft(circle(at, 7), withAlpha(look.fx, 0.5f), 5);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns offset by 0.4 radians, which keeps the four sparkles off the horizontal
        // and vertical axes.
        const float a = static_cast<float>(i) * kPi / 2 + 0.4f;
        sparkle(c, at + Vec2{std::cos(a), std::sin(a)} * 11, 3, look.fxCore);
    }
}

}  // namespace

// Chooses the effect by frame and style and adds it to whatever `c` already holds. Frames that are
// neither charge nor strike frames add nothing visible.
void drawStrikeEffect(Canvas& c, const HeroLook& look, Frame frame, const Rig& rig, const Pose& pose) {
    const bool both = isBothSides(frame);
    const Style style = styleOf(look.item);
    // The effect gets its own layer because a both-sides frame needs it twice, and mirroring `c`
    // itself would flip the hero as well.
    Canvas fx(c.width(), c.height());
    const bool charge = frame == Frame::Attack0 || frame == Frame::Both0;
    if (charge) {
        // Only Cast items glow while charging; for other styles the layer stays empty.
        if (style == Style::Cast) chargeGlow(fx, look, rig.handFront + dirOf(pose.weapon) * itemReach(look.item));
    } else if (frame == Frame::Attack1 || frame == Frame::Attack2 || frame == Frame::Both1 || frame == Frame::Both2) {
        const bool main = frame == Frame::Attack1 || frame == Frame::Both1;
        switch (style) {
            case Style::Swing:
            case Style::Heavy: meleeEffect(fx, look, main); break;
            case Style::Thrust:
                if (main) {
                    speedLines(fx, 70, 118, 80, 18, look.fx, 5);
                    burst(fx, {118, 80}, 9, look.fx, look.fxCore, 8);
                } else {
                    speedLines(fx, 90, 122, 82, 10, look.fx, 3);
                }
                break;
            case Style::Punch: punchEffect(fx, look, rig, main); break;
            // Every style not named above ends up here, and rangedEffect then decides by item,
            // drawing nothing for items it has no case for.
            default: rangedEffect(fx, look, rig, pose, main, both); break;
        }
    }
    // The mirrored copy goes down first, so the right-hand effect wins where the two overlap.
    if (both) c.composite(fx.flippedHorizontally());
    c.composite(fx);
}

}  // namespace artgen
