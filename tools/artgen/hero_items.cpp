// What the heroes hold, drawn along +x from the grip at the origin and then put in the hand.
#include <cmath>

#include "hero_look.h"

namespace artgen {

namespace {

const Color kWood = hex(0x8a5a2e);
const Color kGold = hex(0xf2c23a);
const Color kSteel = hex(0xd6dce6);
const Color kIron = hex(0x5a606c);

Paint bladePaint(const LocalPen& pen, Color base) {
    return pen.local(linear({0, -4}, lighter(base, 0.6f), {0, 4}, darker(base, 0.12f)));
}

// The last 2 * halfW units form the point, so the tip has the same angle at every width. The
// sword, from 4 to 37 with half-width 3.4, is straight up to x 30.2 and then tapers. The length
// must stay well above 2 * halfW, or the shoulders fall behind the start and the outline folds
// over itself.
void blade(const LocalPen& pen, float from, float to, float halfW, Color col) {
    const Shape s = polygon({{from, -halfW}, {to - halfW * 2, -halfW}, {to, 0}, {to - halfW * 2, halfW}, {from, halfW}});
    pen.draw(s, bladePaint(pen, col), 2.0f);
    pen.fill(capsule({from + 2, -0.2f}, {to - halfW * 2.5f, -0.2f}, 0.6f), darker(col, 0.25f));
}

// The guard colour goes only on the pommel. The cross-guard is drawn by the caller beforehand, and
// the handle's front end then overlaps it. A grip of 6 puts the pommel's centre at x -7.
void hilt(const LocalPen& pen, float grip, Color guard, Color handle) {
    pen.draw(capsule({-grip, 0}, {1, 0}, 2.1f), handle, 1.8f);
    pen.draw(circle({-grip - 1, 0}, 2.6f), guard, 1.6f);
}

void drawGlove(const LocalPen& pen, Color col, bool hearts) {
    pen.draw(roundRect({-3.5f, 0}, {2.6f, 5.2f}, 1.5f), kWhite, 2.0f);
    const Shape g = unite(ellipse({3.5f, 0}, 7.5f, 6.6f), ellipse({1.5f, -5.0f}, 3.8f, 2.6f, 0.3f));
    pen.draw(g, col, 2.2f);
    pen.shade(g, col, 2.5f, 0.22f);
    pen.fill(ellipse({5, -3}, 3, 1.6f, 0.3f), hex(0xffffff, 0.5f));
    if (hearts) {
        const Shape heart = unite(unite(circle({3.2f, 1.2f}, 1.5f), circle({5.8f, 1.2f}, 1.5f)), polygon({{1.8f, 2}, {7.2f, 2}, {4.5f, 5}}));
        pen.fill(heart, kWhite);
    }
}

void drawPaw(const LocalPen& pen, Color fur, bool claws) {
    const Shape paw = ellipse({2.5f, 0}, 6.5f, 5.8f);
    // Claws go under the paw so that their roots at x 6.5 vanish behind its edge at 9. The factor
    // 1.3 spreads the tips: the outer ones start at 3.2 and end near 4.2.
    if (claws)
        for (float k : {-3.2f, 0.0f, 3.2f})
            pen.draw(polygon({{6.5f, k - 1.3f}, {14.0f, k * 1.3f}, {6.5f, k + 1.3f}}), hex(0xfaf6f0), 1.4f);
    pen.draw(paw, fur, 2.2f);
    pen.shade(paw, fur, 2.0f, 0.15f);
    const Color pad = hex(0xff8aa8);
    pen.fill(ellipse({3.5f, 1.5f}, 2.4f, 2.0f), pad);
    for (Vec2 t : {Vec2{6.3f, -2.5f}, Vec2{4.0f, -3.9f}, Vec2{7.2f, 0.6f}}) pen.fill(circle(t, 1.1f), pad);
}

// Each head sits past the shaft's end at x 22, and its glow goes down first so that it shines from
// behind instead of veiling the shape.
void drawStaffTop(const LocalPen& pen, Item item, Color gem) {
    switch (item) {
        case Item::ThunderStaff: {
            pen.soft(circle({29, 0}, 6), withAlpha(gem, 0.5f), 5);
            pen.draw(crescent({28, 0}, 8, {6, 0}, 7), kGold, 1.8f);
            pen.draw(circle({29, 0}, 4.5f), pen.local(radial({28, -1.5f}, 5, hex(0xfffbe0), gem)), 1.8f);
            break;
        }
        case Item::IceWand: {
            pen.soft(circle({27, 0}, 6), hex(0xbff0ff, 0.5f), 5);
            const Paint ice = pen.local(linear({18, -5}, kWhite, {34, 5}, gem));
            pen.draw(polygon({{19, -1.5f}, {23, -6}, {27, -2}, {24, 3}}), ice, 1.6f);
            pen.draw(polygon({{19, 0}, {27, -5.5f}, {37, 0}, {27, 5.5f}}), ice, 1.8f);
            pen.fill(capsule({23, -1}, {33, -0.5f}, 0.7f), hex(0xffffff, 0.8f));
            break;
        }
        case Item::HealStaff: {
            pen.soft(circle({27, 0}, 6), hex(0xffd0e8, 0.55f), 5);
            pen.draw(arc({27, 0}, 6.5f, 1.6f, 0, 2 * kPi), kGold, 1.6f);
            const Shape heart = unite(unite(circle({27, -1.8f}, 2.6f), circle({27, 1.8f}, 2.6f)), polygon({{26, -4}, {26, 4}, {32, 0}}));
            pen.draw(heart, hex(0xff5a8a), 1.4f);
            pen.draw(star({35, 0}, 4, 3.2f, 1.1f, 0), kGold, 1.2f);
            break;
        }
        default: break;
    }
}

// The shape scales with size but its offset of 3 along x does not, which keeps the root on the
// hand while the tip travels: 0.85 ends at about (14, -5.1) and 1.25 at (19.25, -7.5).
void drawFlame(const LocalPen& pen, float size) {
    const Shape outer = unite(circle({3, 0}, 5.0f * size), polygon({{3 - 4.6f * size, -2 * size}, {3 + 4.6f * size, -2 * size}, {3 + 13 * size, -6 * size}}));
    pen.soft(circle({4, 0}, 7 * size), hex(0xff8a20, 0.5f), 4 * size);
    pen.draw(outer, pen.local(linear({0, 0}, hex(0xffe060), {14 * size, -6 * size}, hex(0xff4a10))), 1.8f);
    pen.fill(circle({3.5f, 0.3f}, 2.4f * size), hex(0xfffbd0));
}

}  // namespace

// FlameHand answers false: drawFlame paints no hand of its own, so the hero's hand is still wanted
// with it. The three items named here draw a full hand shape.
bool itemReplacesHand(Item item) {
    return item == Item::Glove || item == Item::PawGlove || (item == Item::Claw);
}

// Each case paints back to front in item coordinates. The striking flag changes only three items:
// the cat's paw shows its claws, the bow looses its arrow and the flame grows. The switch has no
// default, so an item added without a case here draws nothing.
void drawItem(Canvas& c, const HeroLook& look, Vec2 hand, float angle, bool striking) {
    const LocalPen pen{c, itemXform(hand, angle)};
    const Color g = look.gear;
    switch (look.item) {
        case Item::Sword:
            blade(pen, 4, 37, 3.4f, g);
            pen.draw(roundRect({3, 0}, {2, 7.5f}, 1.5f), kGold, 1.8f);
            hilt(pen, 6, kGold, hex(0x6a3a1a));
            break;
        case Item::ThunderBlade: {
            pen.soft(polygon({{4, -5}, {36, -5}, {42, 0}, {36, 5}, {4, 5}}), hex(0xfff070, 0.55f), 4);
            blade(pen, 4, 38, 3.3f, g);
            pen.fill(polyline({{8, 0}, {14, -2}, {19, 1.5f}, {25, -1.5f}, {31, 0.5f}}, 0.7f), hex(0xffb000));
            pen.draw(polygon({{1, -7}, {5, -2}, {4, 2}, {1, 7}, {2.5f, 0}}), hex(0x2c2c3e), 1.6f);
            hilt(pen, 6, hex(0xffd23a), hex(0x2c2c3e));
            break;
        }
        case Item::Katana: {
            // The bend comes from -3 * t * t, flat at the guard and 3 units off the axis at the
            // tip. The width uses t cubed, so it stays near full for long: 2.55 at the start, 2.31
            // halfway, 0.63 at the tip. The white line below repeats the same bend shifted by 1.2
            // and has to change with it.
            const Shape edge = ribbon([](float t) { return Vec2{3 + 38 * t, -3.0f * t * t}; },
                                      [](float t) { return 2.4f * (1 - t * t * t * 0.8f) + 0.15f; }, 16);
            pen.draw(edge, bladePaint(pen, g), 2.0f);
            pen.fill(ribbon([](float t) { return Vec2{4 + 34 * t, -3.0f * t * t - 1.2f}; }, [](float) { return 0.5f; }, 8), kWhite);
            pen.draw(ellipse({2, 0}, 1.6f, 5.0f), kGold, 1.6f);
            pen.draw(capsule({-11, 0}, {0.5f, 0}, 2.1f), hex(0x2a2a3a), 1.6f);
            for (float x : {-8.0f, -4.5f, -1.0f}) pen.fill(polygon({{x - 1.2f, 0}, {x, -1.2f}, {x + 1.2f, 0}, {x, 1.2f}}), hex(0xf0f0f0));
            break;
        }
        case Item::Ninjato:
            blade(pen, 4, 31, 2.7f, g);
            pen.draw(roundRect({2.5f, 0}, {1.5f, 4.2f}, 0.5f), hex(0x3a3a48), 1.5f);
            hilt(pen, 8, hex(0x3a3a48), hex(0xd82a3a));
            break;
        case Item::Rapier: {
            const Shape thin = polygon({{2, -1.5f}, {38, -0.4f}, {41, 0}, {38, 0.4f}, {2, 1.5f}});
            pen.draw(thin, bladePaint(pen, g), 1.6f);
            pen.draw(intersect(circle({1.5f, 0}, 5), halfPlane({1.5f, 0}, {1, 0})), kGold, 1.6f);
            pen.draw(arc({-2, 0}, 4.5f, 0.9f, deg(-90), deg(90)), kGold, 1.2f);
            hilt(pen, 5, kGold, hex(0x2a3a4a));
            break;
        }
        case Item::Axe:
        case Item::DoubleAxe: {
            const bool twin = look.item == Item::DoubleAxe;
            pen.draw(capsule({-9, 0}, {28, 0}, 2.5f), kWood, 2.0f);
            // The side factor mirrors the head across the shaft by flipping each y. A double axe
            // runs the loop for both signs; a single one runs it once and gets a short iron block
            // on the other side. The socket is drawn after them to cover the join.
            for (float side : twin ? std::vector<float>{1.0f, -1.0f} : std::vector<float>{1.0f}) {
                const Shape head = polygon({{16, 0}, {16, 3.5f * side}, {12, 14 * side}, {19, 17 * side}, {28, 17 * side}, {33, 13 * side}, {28, 3.5f * side}, {28, 0}});
                pen.draw(head, bladePaint(pen, g), 2.2f);
                pen.fill(intersect(head, halfPlane({0, 13.5f * side}, {0, -side})), lighter(g, 0.55f));
            }
            if (!twin) pen.draw(polygon({{20, 0}, {20, -5}, {26, -7}, {26, 0}}), kIron, 1.8f);
            pen.draw(roundRect({22, 0}, {4, 3.2f}, 1), kIron, 1.6f);
            pen.fill(capsule({-7, 0}, {-2, 0}, 2.6f), hex(0x4a2e1e));
            break;
        }
        case Item::Lance: {
            const Shape cone = polygon({{2, -5}, {2, 5}, {36, 0}});
            const Color a = kSteel, b = g;
            // Stripes are slanted bands numbered floor((x + 1.2y) / 6), and odd bands take steel.
            // The point (7, 0) is in band 1 and (3, 0) in band 0, the gear colour. A plain cast
            // without floor would round toward zero and make the band there twice as wide.
            pen.draw(cone, pen.local(Paint([a, b](Vec2 p) { return (static_cast<int>(std::floor((p.x + p.y * 1.2f) / 6)) & 1) ? a : b; })), 2.0f);
            pen.draw(polygon({{18, -2}, {28, -1}, {24, -9}, {18, -9}}), hex(0xffffff), 1.5f);
            pen.draw(ellipse({0, 0}, 2.5f, 7.5f), kSteel, 1.8f);
            pen.draw(capsule({-18, 0}, {-2, 0}, 2.3f), kWood, 1.8f);
            break;
        }
        case Item::Knife:
            blade(pen, 3, 17, 2.6f, g);
            pen.draw(roundRect({2, 0}, {1.2f, 3.8f}, 0.6f), look.trim, 1.4f);
            hilt(pen, 5, look.trim, hex(0x2a2a3a));
            break;
        case Item::Glove: drawGlove(pen, g, look.hair == Hair::TwinTails); break;
        case Item::PawGlove: drawPaw(pen, g, false); break;
        case Item::Claw:
            // With a cat face the item is a paw in the skin colour, clawed only during the strike.
            // Otherwise three nails are drawn whether striking or not, then a round fist over
            // their roots.
            if (look.has(kCatFace)) {
                drawPaw(pen, look.skin, striking);
            } else {
                for (float k : {-3.0f, 0.0f, 3.0f})
                    pen.draw(ribbon([k](float t) { return Vec2{3 + 11 * t, k * (1 + 0.4f * t) + 2.0f * t * t}; },
                                    [](float t) { return 1.3f * (1 - t) + 0.2f; }, 6),
                             hex(0x7a1020), 1.2f);
                pen.draw(circle({0, 0}, 4.8f), look.skin, 2.2f);
            }
            break;
        case Item::Shotgun: {
            pen.draw(polygon({{-16, -1}, {-3, -3}, {-1, 2}, {-15, 7}}), kWood, 1.8f);
            pen.draw(roundRect({19, -1.6f}, {14, 1.6f}, 1.2f), kIron, 1.6f);
            pen.draw(roundRect({19, 1.6f}, {14, 1.6f}, 1.2f), darker(kIron, 0.1f), 1.6f);
            pen.draw(roundRect({2, 0}, {5, 3.4f}, 1.2f), hex(0x3a3e48), 1.6f);
            pen.draw(roundRect({11, 3.6f}, {5, 2.2f}, 1.5f), kWood, 1.5f);
            pen.fill(capsule({6, -2.4f}, {31, -2.4f}, 0.5f), hex(0xffffff, 0.45f));
            break;
        }
        case Item::Revolver: {
            pen.draw(polygon({{-3, 0}, {3, -1}, {2, 7}, {-3, 8}}), hex(0x8a5a2e), 1.6f);
            pen.draw(roundRect({13, -2.2f}, {8, 1.7f}, 1), g, 1.6f);
            pen.draw(roundRect({5, -1.4f}, {3.6f, 3.0f}, 1.2f), darker(g, 0.1f), 1.6f);
            pen.draw(arc({3, 3}, 2.5f, 0.6f, 0, kPi), kInk, 0.5f);
            pen.fill(capsule({7, -3.2f}, {20, -3.2f}, 0.5f), hex(0xffffff, 0.5f));
            break;
        }
        case Item::Bow: {
            // The limbs are part of a circle of radius 20 centred at x -20, which puts the middle
            // of the bow on the grip. The string ends below repeat that radius and the 68 degrees
            // to find the limb tips, at about x -12.5 and y -18.5 and 18.5, so these numbers must
            // change together.
            const Shape limbs = arc({-20, 0}, 20, 1.9f, deg(-68), deg(68));
            const Vec2 e0{-20 + 20 * std::cos(deg(68)), -20 * std::sin(deg(68))}, e1{e0.x, -e0.y};
            // A drawn string is pulled back to x -19; on release it is straight between the tips,
            // and the arrow below is left out because it has gone.
            const Vec2 nock = striking ? Vec2{e0.x, 0} : Vec2{-19, 0};
            pen.fill(polyline({e0, nock, e1}, 0.55f), hex(0xf4f0e0));
            pen.draw(limbs, g, 2.0f);
            pen.draw(roundRect({0, 0}, {2.2f, 3.6f}, 1), hex(0x5a3a1e), 1.5f);
            if (!striking) {
                pen.draw(capsule({nock.x, 0}, {8, 0}, 0.9f), hex(0xc89050), 1.2f);
                pen.draw(polygon({{8, -2.6f}, {13, 0}, {8, 2.6f}}), kSteel, 1.2f);
                pen.draw(polygon({{nock.x, 0}, {nock.x + 5, -3}, {nock.x + 7, 0}, {nock.x + 5, 3}}), hex(0xe04030), 1.0f);
            }
            break;
        }
        case Item::FlameHand:
            drawFlame(pen, striking ? 1.25f : 0.85f);
            break;
        case Item::ThunderStaff:
        case Item::IceWand:
        case Item::HealStaff: {
            // The gear colour lands on different parts: the shaft of the thunder staff, the
            // crystal of the ice wand, and nothing on the heal staff, whose colours are fixed
            // here.
            const Color shaft = look.item == Item::ThunderStaff ? g : (look.item == Item::IceWand ? hex(0xe0f4ff) : hex(0xfff4e0));
            pen.draw(capsule({-18, 0}, {22, 0}, 2.0f), shaft, 1.8f);
            pen.fill(capsule({-16, -0.8f}, {20, -0.8f}, 0.6f), lighter(shaft, 0.35f));
            drawStaffTop(pen, look.item, look.item == Item::ThunderStaff ? hex(0xffd820) : (look.item == Item::IceWand ? g : hex(0xff78b8)));
            break;
        }
        case Item::Hose: {
            pen.draw(polygon({{-3, -3.5f}, {8, -2.2f}, {12, -3.2f}, {12, 3.2f}, {8, 2.2f}, {-3, 3.5f}}), g, 1.8f);
            pen.draw(roundRect({0, 0}, {2.5f, 4.2f}, 1), hex(0x2e2e34), 1.6f);
            pen.fill(capsule({0, -1.8f}, {11, -1.8f}, 0.6f), hex(0xffffff, 0.5f));
            break;
        }
        case Item::CandyCane: {
            const Color red = hex(0xe02030);
            const Paint stripes = pen.local(Paint([red](Vec2 p) {
                return (static_cast<int>(std::floor((p.x - p.y * 0.9f) / 4.5f)) & 1) ? red : hex(0xfff8f0);
            }));
            // The hook is a half circle centred at (26, -7) with radius 7, so one end is at (26,
            // 0), where the straight part stops. Both use 3.2 for thickness, which makes the bend
            // flush.
            const Shape cane = unite(capsule({-10, 0}, {26, 0}, 3.2f), arc({26, -7}, 7, 3.2f, deg(-90), deg(90)));
            pen.draw(cane, stripes, 2.2f);
            pen.draw(roundRect({20, 0}, {1.6f, 4.5f}, 1), hex(0x30a040), 1.4f);
            break;
        }
    }
}

// Unlike the items, the shield takes no angle and is drawn straight on the canvas, so it stays
// upright however the arm turns. Its rim is the ring between radii 8.5 and 11, around a centre 2
// units to the left of the hand.
void drawShield(Canvas& c, Vec2 hand, Color main, Color rimColor) {
    const Shape s = circle(hand + Vec2{-2, 0}, 11);
    c.draw(s, main, 2.5f);
    c.fill(subtract(s, circle(hand + Vec2{-2, 0}, 8.5f)), rimColor);
    c.draw(star(hand + Vec2{-2, 0}, 4, 5.5f, 2.2f), rimColor, 1.5f);
    c.fill(ellipse(hand + Vec2{-5, -5}, 3.5f, 1.8f, -0.7f), hex(0xffffff, 0.45f));
}

}  // namespace artgen
