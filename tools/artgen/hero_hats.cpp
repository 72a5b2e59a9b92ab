// Hats, helmets, hoods and ears of the heroes, in head coordinates (head centre at the origin, facing right).
#include <cmath>
#include <tuple>

#include "hero_look.h"

namespace artgen {

// Each case paints from back to front, so the order of calls decides what covers what. Some hats
// use fixed sizes, while those built from `head` or b.headRx follow the build. A shade call
// repeats the shape just drawn and must change along with it.
void drawHat(const LocalPen& pen, const HeroLook& look, const Build& b) {
    const Color m = look.hatMain, t = look.hatTrim;
    const Shape head = headEllipse(b);
    switch (look.hat) {
        case Hat::Wizard: {
            // The half plane cuts the cone flat at y -14. The brim, centred at -15.5 and 5 high
            // each way, is drawn later and hides the cut.
            const Shape cone = intersect(curve({-1, -16}, {-3, -42}, {-25, -45}, 15.0f, 2.0f), halfPlane({0, -14}, {0, 1}));
            pen.draw(cone, m);
            pen.shade(cone, m);
            pen.fill(intersect(cone, roundRect({-1, -20}, {20, 3.0f}, 1)), t);
            pen.draw(star({1.5f, -31.0f}, 5, 5.0f, 2.2f, 0.2f), t, 1.5f);
            const Shape brim = ellipse({-1, -15.5f}, 27.0f, 5.0f, -0.06f);
            pen.draw(brim, m);
            pen.shade(brim, m, 2.0f);
            break;
        }
        case Hat::FireHelmet: {
            const Shape dome = intersect(ellipse({-1, -5}, 22.5f, 19.5f), halfPlane({0, -4}, {0, 1}));
            // Drawn before the dome so that only its rim shows. It reaches 34 back but 25 forward,
            // giving the longer neck guard behind.
            pen.draw(polygon({{-34, -3}, {-18, -8}, {20, -8}, {25, -4}, {20, -1}, {-28, 2}}), darker(m, 0.15f));
            pen.draw(dome, m);
            pen.shade(dome, m);
            pen.draw(capsule({-18, -18}, {6, -25}, 2.2f), darker(m, 0.1f), 1.5f);
            pen.draw(polygon({{5, -22}, {14, -22}, {15, -14}, {9.5f, -9}, {4, -14}}), t, 2.0f);
            pen.fill(circle({9.5f, -16.5f}, 2.2f), m);
            pen.fill(ellipse({-8, -18}, 6, 2.2f, -0.3f), hex(0xffffff, 0.45f));
            break;
        }
        case Hat::Viking: {
            // The horns start inside the dome's outline and are drawn first, so the dome covers
            // their roots.
            const Shape backHorn = curve({-15, -11}, {-29, -17}, {-27, -39}, 5.0f, 1.2f);
            const Shape frontHorn = curve({13, -12}, {26, -18}, {25, -39}, 5.0f, 1.2f);
            for (const Shape& h : {backHorn, frontHorn}) {
                pen.draw(h, t);
                pen.shade(h, t, 2.5f);
            }
            const Shape dome = intersect(ellipse({-1, -4}, 21.5f, 19.5f), halfPlane({0, -5}, {0, 1}));
            pen.draw(dome, m);
            pen.shade(dome, m);
            // Spans y -9.3 to -2.7 and so hides the dome's flat edge at -5. The rivets and nose
            // guard have to come after it.
            const Shape band = roundRect({-1, -6}, {22.5f, 3.3f}, 2);
            pen.draw(band, darker(m, 0.2f), 2.0f);
            for (float x : {-15.0f, -6.0f, 3.0f, 12.0f}) pen.fill(circle({x, -6}, 1.2f), lighter(m, 0.5f));
            pen.draw(capsule({12, -6}, {13, 4}, 2.2f), darker(m, 0.1f), 1.8f);
            pen.fill(ellipse({-6, -16}, 7, 2.4f, -0.2f), hex(0xffffff, 0.5f));
            break;
        }
        case Hat::Cowboy: {
            // The ellipse bites 3 deep into the top edge, from y -33.5 to -30.5, to make the
            // crease.
            Shape crown = subtract(roundRect({-1, -24}, {14, 9.5f}, 6), ellipse({-1, -34.5f}, 6, 4));
            pen.draw(crown, m);
            pen.shade(crown, m);
            // The strip is wider than the crown, 15 against 14 each way, and is clipped to it, so
            // the band meets both sides without spilling over.
            pen.fill(intersect(crown, roundRect({-1, -17.5f}, {15, 2.4f}, 1)), t);
            // The fourth power keeps the brim nearly flat and curls only its ends: y is -14 in the
            // middle, about -14.4 a quarter of the way along and -20 at either end.
            const Shape brim = ribbon([](float s) { return Vec2{-31 + 61 * s, -14.0f - 6.0f * std::pow(2 * s - 1, 4.0f)}; },
                                      [](float) { return 3.0f; }, 24);
            pen.draw(brim, m);
            pen.shade(brim, m, 1.5f);
            break;
        }
        case Hat::Kabuto: {
            const Shape bowl = intersect(ellipse({-1, -5}, 22.5f, 20), halfPlane({0, -4}, {0, 1}));
            pen.draw(bowl, m);
            pen.shade(bowl, m);
            for (float x : {-12.0f, -4.0f, 4.0f}) pen.fill(capsule({x, -22}, {x + 1.5f, -5}, 0.7f), lighter(m, 0.2f));
            // The cutting circle is shifted up by 6, which leaves the crest's two points facing
            // upwards.
            pen.draw(crescent({8, -30}, 11, {0, -6}, 11.5f), t, 2.0f);
            pen.draw(circle({10, -15}, 3.0f), t, 1.8f);
            break;
        }
        case Hat::Santa: {
            const Shape cone = intersect(curve({-1, -16}, {-6, -46}, {-30, -30}, 15.5f, 3.5f), halfPlane({0, -13}, {0, 1}));
            pen.draw(cone, m);
            pen.shade(cone, m);
            // Centred about 2.2 from the end of the cone's curve, so the ball covers the tip.
            pen.draw(circle({-31, -28}, 6.0f), t);
            pen.shade(circle({-31, -28}, 6.0f), t, 2.0f, 0.15f);
            const Shape brim = roundRect({-1, -15}, {22, 5.5f}, 5.5f);
            pen.draw(brim, t);
            pen.shade(brim, t, 2.0f, 0.15f);
            break;
        }
        case Hat::NinjaHood: {
            // The eye slot runs from x -2 to 22, on the side the hero faces.
            const Shape hood = subtract(inflate(head, 2.2f), roundRect({10, 2}, {12, 4.8f}, 4.5f));
            pen.draw(hood, m);
            pen.shade(hood, m);
            // Cut from the head shape grown by 2.8, against 2.2 for the hood, so the band stands
            // out a little and follows the skull. Its strip is made extra wide so that only its
            // height limits the band.
            const Shape band = intersect(inflate(head, 2.8f), roundRect({0, -8}, {30, 3}, 1, -0.05f));
            const Shape knot = circle({-21, -7}, 3.5f);
            // The tails come before band and knot, which then cover the ends where they are tied.
            pen.draw(curve({-21, -7}, {-34, -12}, {-46, -4}, 3.0f, 1.6f), t, 2.0f);
            pen.draw(curve({-21, -6}, {-32, 2}, {-42, 6}, 3.0f, 1.6f), t, 2.0f);
            pen.draw(band, t, 2.0f);
            pen.draw(knot, t, 2.0f);
            pen.draw(roundRect({9, -8}, {4, 2.5f}, 1), hex(0xc8ccd6), 1.5f);
            break;
        }
        case Hat::Hood: {
            // Scales with the head: a headRx of 20 puts the opening from x -7 to 25, so it is open
            // towards the front.
            const Shape window = ellipse({b.headRx * 0.45f, 8.5f}, b.headRx * 0.8f, 13.5f);
            const Shape hood = subtract(unite(inflate(head, 3.5f), polygon({{-8, -20}, {-36, -6}, {-14, 2}})), window);
            pen.draw(hood, m);
            pen.shade(hood, m, 4.0f);
            // The opening is already cut out of the hood, so growing it by 2.5 and intersecting
            // leaves just a thin lining round the face.
            pen.fill(intersect(hood, inflate(window, 2.5f)), lighter(m, 0.18f));
            pen.draw(capsule({-30, -6}, {-38, -18}, 1.6f), hex(0xe04030), 1.5f);
            break;
        }
        case Hat::CatEars: break;  // ears are drawn behind the head
        case Hat::NurseCap: {
            const Shape capShape = roundRect({-2, -21}, {13, 5.5f}, 3, -0.12f);
            pen.draw(capShape, m);
            pen.shade(capShape, m, 2.0f, 0.12f);
            // Two bars with swapped half sizes form a cross; they share the cap's tilt of -0.12
            // and must turn with it.
            pen.fill(roundRect({-1, -21.2f}, {4.2f, 1.4f}, 0.6f, -0.12f), t);
            pen.fill(roundRect({-1, -21.2f}, {1.4f, 4.2f}, 0.6f, -0.12f), t);
            break;
        }
        case Hat::IceCrown: {
            // The gradient is given in head coordinates, hence pen.local; its white end at y -34
            // makes the shards palest at their tips.
            const Paint ice = pen.local(verticalStops({{-34, kWhite}, {-16, m}}));
            pen.draw(arc({0, 2}, 20.5f, 1.8f, deg(-150), deg(-45)), t, 1.5f);
            for (auto [x, h] : {std::pair{-11.0f, 9.0f}, {-2.0f, 14.0f}, {7.0f, 10.0f}}) {
                // Outer shards sit slightly lower to follow the curve of the head: x -11 gives
                // about -16.7, x -2 about -17.8.
                const float y = -18.0f + std::fabs(x) * 0.12f;
                pen.draw(polygon({{x, y - h}, {x + 3.8f, y - h * 0.35f}, {x, y + 2}, {x - 3.8f, y - h * 0.35f}}), ice, 1.8f);
            }
            break;
        }
        case Hat::Knight: {
            const Shape plume = curve({-3, -20}, {-12, -34}, {-34, -20}, 6.5f, 2.0f);
            pen.draw(plume, t);
            pen.shade(plume, t, 2.5f);
            // The box adds a jaw below the head shape. Merging the two first gives one outline,
            // and the plume drawn before it loses its root behind the helm.
            const Shape helm = unite(inflate(head, 2.5f), roundRect({1, 10}, {19.5f, 10}, 7));
            const Paint steel = pen.local(linear({-10, -20}, lighter(m, 0.35f), {10, 20}, darker(m, 0.15f)));
            pen.draw(helm, steel);
            pen.shade(helm, m, 3.0f, 0.2f);
            pen.draw(capsule({-3, -21}, {17, -9}, 1.6f), lighter(m, 0.3f), 1.5f);
            pen.fill(roundRect({12, 1}, {10, 2.2f}, 1.5f), kInk);
            for (Vec2 h : {Vec2{15, 9}, Vec2{19, 9}, Vec2{15, 13}, Vec2{19, 13}}) pen.fill(circle(h, 0.9f), kInk);
            break;
        }
        case Hat::Headband: {
            const Shape band = intersect(inflate(head, 3.0f), roundRect({0, -9}, {30, 3}, 1, -0.1f));
            pen.draw(curve({-21, -8}, {-36, -14}, {-50, -8}, 3.0f, 1.8f), m, 2.0f);
            pen.draw(curve({-21, -7}, {-34, 0}, {-48, 2}, 3.0f, 1.8f), m, 2.0f);
            pen.draw(band, m, 2.0f);
            if (look.item == Item::DoubleAxe) pen.draw(circle({12, -10}, 2.2f), hex(0x40e0ff), 1.4f);
            break;
        }
        case Hat::Cap: {
            // The slightly tilted normal makes the cap's lower edge slope instead of lying level.
            const Shape crown = intersect(inflate(head, 2.8f), halfPlane({0, -5}, {0.08f, 1}));
            pen.draw(crown, m);
            pen.shade(crown, m);
            pen.draw(ellipse({22, -6}, 11.0f, 3.0f, 0.12f), darker(m, 0.1f), 2.0f);
            pen.draw(circle({4, -11.5f}, 3.0f), t, 1.5f);
            pen.fill(circle({-2, -21}, 1.8f), darker(m, 0.2f));
            break;
        }
        case Hat::None: break;
    }
}

// Does not look at look.hat, so the caller decides when ears are wanted.
void drawCatEars(const LocalPen& pen, const HeroLook& look) {
    const Color outer = look.hatMain, inner = look.hatTrim;
    for (auto [a, tip, c] : {std::tuple{Vec2{-17, -10}, Vec2{-13, -32}, Vec2{-2, -17}},
                             std::tuple{Vec2{0, -17}, Vec2{10, -34}, Vec2{16, -11}}}) {
        pen.draw(polygon({a, tip, c}), outer);
        // Middle of the ear's base. The inner triangle shrinks towards it, 55% along the base and
        // 70% up: the first ear's tip at (-13, -32) gives an inner tip near (-12, -26.5), leaving
        // a rim of the outer colour.
        const Vec2 mid = (a + c) * 0.5f;
        pen.fill(polygon({lerp(mid, a, 0.55f), lerp(mid, tip, 0.7f), lerp(mid, c, 0.55f)}), inner);
    }
}

}  // namespace artgen
