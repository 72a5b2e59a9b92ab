// Torsos and outfits of the heroes, and what hangs behind them (capes, tails, quivers, tanks),
// drawn in rest-pose body coordinates and carried by the upper body transform.
#include "hero_look.h"

namespace artgen {

namespace {

struct TorsoEdges {
    float left, right, top, bottom;  // torso edges in rest coordinates
};

// With the default build this gives left 51.5, right 76.5, top 70 and bottom 95.
TorsoEdges edges(const Build& b) {
    return {kCenterX - b.torsoHalfW, kCenterX + b.torsoHalfW, b.hipY - 2 * b.torsoHalfH, b.hipY};
}

// The polygon is drawn 1.5 pixels inside the wanted sides and hem, then inflated by the same
// amount, which rounds the corners without making the skirt larger. `flare` is how far the hem
// sticks out beyond the torso on each side.
Shape skirt(const TorsoEdges& e, float yTop, float yBottom, float flare) {
    return inflate(polygon({{e.left + 1.5f, yTop}, {e.right - 1.5f, yTop}, {e.right + flare - 1.5f, yBottom - 1.5f},
                            {e.left - flare + 1.5f, yBottom - 1.5f}}),
                   1.5f);
}

// The strap is cut from the torso shape so that it follows its outline. The buckle sits 6 pixels
// right of centre because figures face right, and is drawn second to lie on the strap.
void drawBelt(const LocalPen& pen, const Shape& torso, const TorsoEdges& e, Color belt, Color buckle) {
    pen.fill(band(torso, e.bottom - 8, e.bottom - 4), belt);
    pen.draw(roundRect({kCenterX + 6, e.bottom - 6}, {2.6f, 2.6f}, 0.8f), buckle, 1.4f);
}

// Hangs the cape to the left, behind a figure facing right, with an uneven hem between 8 and 2
// pixels above the ground. Fangs switch to a fixed dark cloth with the trim colour as lining;
// other capes derive both colours from the gear colour.
void drawCape(const LocalPen& pen, const HeroLook& look, const TorsoEdges& e) {
    const bool vampire = look.has(kFangs);
    const Color outer = vampire ? hex(0x2a1c36) : look.gear;
    const Color inner = vampire ? look.trim : darker(look.gear, 0.3f);
    const float top = e.top + 2;
    const Shape cape = polygon({{kCenterX - 4, top}, {kCenterX + 6, top}, {kCenterX + 2, kGroundY - 8},
                                {kCenterX - 10, kGroundY - 2}, {kCenterX - 22, kGroundY - 6}, {kCenterX - 29, kGroundY - 3},
                                {kCenterX - 20, top + 12}});
    pen.draw(cape, outer);
    // Shrinking the lining by a pixel leaves a frame of the outer colour around it.
    pen.fill(inflate(polygon({{kCenterX - 3, top + 6}, {kCenterX + 1, top + 6}, {kCenterX - 2, kGroundY - 9},
                              {kCenterX - 10, kGroundY - 5}, {kCenterX - 20, top + 16}}),
                     -1.0f),
             inner);
    if (vampire) {
        // Drawn after the cape, so the points of the collar rise over its top edge.
        const Shape collar = polygon({{kCenterX - 2, top + 2}, {kCenterX - 22, top - 22}, {kCenterX - 12, top - 6},
                                      {kCenterX - 16, top - 30}, {kCenterX - 4, top - 8}});
        pen.draw(collar, outer);
        pen.fill(inflate(collar, -2.5f), inner);
    }
}

}  // namespace

// Picks a sleeve that agrees with what drawTorso paints: a vest shows the trim-coloured shirt
// under it, armour gets a slightly darker metal, and fur leaves the arms bare.
Color sleeveColor(const HeroLook& look) {
    switch (look.outfit) {
        case Outfit::Vest: return look.trim;
        case Outfit::Armor: return darker(look.top, 0.18f);
        case Outfit::Fur: return look.skin;
        default: return look.top;
    }
}

// Has to run before drawTorso, since later drawing covers earlier. The same holds inside: the cape
// lies deepest and the hair is drawn last. Shapes are given in rest coordinates and the pen
// applies the upper body transform, so all of them lean with the figure.
void drawBehindBody(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b) {
    const LocalPen pen{c, rig.upper};
    const TorsoEdges e = edges(b);
    if (look.has(kCape)) drawCape(pen, look, e);
    if (look.has(kTail)) {
        const Shape tailShape = curve({e.left + 3, e.bottom - 4}, {e.left - 22, e.bottom + 2}, {e.left - 16, e.bottom - 30}, 3.2f, 4.8f);
        pen.draw(tailShape, look.hatMain);
        pen.shade(tailShape, look.hatMain, 2.0f);
        // Only the cat gets a coloured tail tip; the circle is cut by the tail so it cannot spill
        // outside.
        if (look.has(kCatFace)) pen.fill(intersect(tailShape, circle({e.left - 16, e.bottom - 31}, 6)), look.trim);
    }
    if (look.has(kQuiver)) {
        const Shape q = roundRect({e.left + 1, e.top + 12}, {5.5f, 13}, 3, -0.45f);
        // Arrows come before the quiver so that its body hides their lower ends. The middle one is
        // white and the outer two are red.
        for (float k : {-4.0f, 0.0f, 4.0f}) {
            const Vec2 at = Vec2{e.left - 4, e.top - 1} + Vec2{k * 0.9f, k * 0.5f};
            pen.draw(polygon({at + Vec2{-3, -6}, at + Vec2{3, -5}, at + Vec2{1, 3}, at + Vec2{-2, 3}}),
                     k == 0 ? hex(0xffffff) : hex(0xe04030), 1.5f);
        }
        pen.draw(q, look.gear);
        pen.shade(q, look.gear, 2.0f);
        pen.fill(intersect(q, roundRect({e.left + 1, e.top + 4}, {12, 1.6f}, 0)), darker(look.gear, 0.3f));
    }
    if (look.has(kTank)) {
        const Shape tank = roundRect({e.left - 1, e.top + 13}, {6, 12.5f}, 5);
        // The valve is drawn first and reaches 1.5 pixels below the top of the tank, which then
        // covers the joint.
        pen.draw(roundRect({e.left - 1, e.top - 1}, {2.5f, 3}, 1), hex(0xb0b4bc), 2.0f);
        pen.draw(tank, hex(0xd8d8dc));
        pen.shade(tank, hex(0xd8d8dc), 2.5f);
        pen.fill(intersect(tank, roundRect({e.left - 1, e.top + 13}, {8, 2.2f}, 0)), hex(0xd8261e));
    }
    if (look.has(kScarf)) {
        // The loose end of the scarf. drawTorso chooses the colour of the wrapped part by the same
        // rule, so both must change together.
        const Color s = look.hat == Hat::Cowboy ? hex(0xf0c030) : look.hatMain;
        pen.draw(curve({kCenterX - 6, e.top + 2}, {kCenterX - 22, e.top - 2}, {kCenterX - 32, e.top + 10}, 3.8f, 2.6f), s, 2.0f);
    }
    if (look.outfit == Outfit::Hoodie) {
        const Shape hood = ellipse({kCenterX - 8, e.top + 1}, 9, 6, -0.3f);
        pen.draw(hood, look.top);
        pen.fill(ellipse({kCenterX - 7, e.top + 2}, 5, 3, -0.3f), darker(look.top, 0.35f));
    }
    drawHairBehind(c, look, rig, b);
}

// Paints in three layers: the skirt or coat tails, the torso over them, then the details of the
// outfit. Most flat details are intersected with the torso or cut by band, which lets their shapes
// be longer than needed without leaving the body.
void drawTorso(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b) {
    const LocalPen pen{c, rig.upper};
    const TorsoEdges e = edges(b);
    const Shape torso = restTorso(b);
    const Color top = look.top, trim = look.trim;
    // Skirts start here, 7 pixels above the lower edge of the torso, so no gap can open between
    // the two.
    const float waist = e.bottom - 7;

    // Skirts and coat tails go first so the torso overlaps their top edge.
    switch (look.outfit) {
        case Outfit::Robe: {
            // The robe is measured from the ground, not from the hips, so it ends 4 pixels above
            // the floor for any build. Its trim starts at 9.5 above the ground, a hem of 5.5
            // pixels.
            const Shape s = skirt(e, waist, kGroundY - 4.0f, 5.0f);
            pen.draw(s, top);
            pen.shade(s, top, 4.0f, 0.22f);
            pen.fill(intersect(s, halfPlane({0, kGroundY - 9.5f}, {0, -1})), trim);
            break;
        }
        case Outfit::Dress:
        case Outfit::Qipao: {
            // The dress is longer and much wider at the hem than the qipao. With the hips at 95
            // they end at 107 and 105, the last 4 pixels in trim.
            const float len = look.outfit == Outfit::Dress ? 12.0f : 10.0f;
            const Shape s = skirt(e, waist, e.bottom + len, look.outfit == Outfit::Dress ? 6.0f : 2.5f);
            pen.draw(s, top);
            pen.shade(s, top, 3.0f, 0.2f);
            pen.fill(intersect(s, halfPlane({0, e.bottom + len - 4}, {0, -1})), trim);
            break;
        }
        case Outfit::Coat:
        case Outfit::SantaCoat:
        case Outfit::Gi:
        case Outfit::Tunic:
        case Outfit::Armor:
        case Outfit::Fur: {
            // These outfits share one short skirt; the coat reaches 9 pixels below the torso and
            // the rest 5. Armour uses the trim colour here to set the skirt apart from the
            // breastplate.
            const float len = look.outfit == Outfit::Coat ? 9.0f : 5.0f;
            const Color col = look.outfit == Outfit::Armor ? trim : top;
            const Shape s = skirt(e, waist, e.bottom + len, 2.5f);
            pen.draw(s, col);
            pen.shade(s, col, 2.5f, 0.22f);
            if (look.outfit == Outfit::SantaCoat) pen.fill(intersect(s, halfPlane({0, e.bottom + 1}, {0, -1})), trim);
            if (look.outfit == Outfit::Coat) {
                pen.fill(intersect(s, halfPlane({0, e.bottom + len - 3.5f}, {0, -1})), trim);
                // Continues the front opening that the second switch draws on the torso, so the
                // two offsets of 5 from the centre must stay equal.
                pen.fill(intersect(s, roundRect({kCenterX + 5, e.bottom}, {0.8f, 12}, 0)), darker(col, 0.3f));
            }
            if (look.outfit == Outfit::Armor)
                for (float x : {-6.0f, 2.0f}) pen.fill(intersect(s, roundRect({kCenterX + x, e.bottom + 2}, {0.7f, 10}, 0)), darker(trim, 0.35f));
            break;
        }
        // Outfits not listed above have nothing below the torso.
        default: break;
    }

    // Covers the upper edge of the skirt, outline included; the details that follow need this base
    // beneath them.
    pen.draw(torso, top);
    pen.shade(torso, top, 3.5f, 0.22f);

    switch (look.outfit) {
        case Outfit::Tunic:
            // The neckline lies right of centre, as the chest is seen turned towards the right.
            pen.fill(polygon({{kCenterX + 2, e.top + 0.5f}, {kCenterX + 10, e.top + 0.5f}, {kCenterX + 6, e.top + 7}}), look.skin);
            drawBelt(pen, torso, e, trim, hex(0xffd84a));
            // The quiver's strap, tilted by about 40 degrees. Its half length of 30 exceeds the
            // torso, so after the cut it runs from edge to edge.
            if (look.has(kQuiver)) pen.fill(intersect(torso, roundRect({kCenterX, e.top + 12}, {30, 1.8f}, 0, -0.7f)), look.gear);
            break;
        case Outfit::Robe:
        case Outfit::Dress:
            pen.fill(polygon({{kCenterX + 1, e.top + 0.5f}, {kCenterX + 11, e.top + 0.5f}, {kCenterX + 6, e.top + 8}}), trim);
            pen.fill(band(torso, waist - 1, waist + 2.5f), trim);
            // The emblem depends on the item held, not on the outfit: two crossed bars with
            // swapped sizes for the healing staff, a bolt for the thunder blade.
            if (look.item == Item::HealStaff) {
                pen.fill(roundRect({kCenterX + 4, e.top + 13}, {4.2f, 1.4f}, 0.6f), trim);
                pen.fill(roundRect({kCenterX + 4, e.top + 13}, {1.4f, 4.2f}, 0.6f), trim);
            }
            if (look.item == Item::ThunderBlade) pen.draw(polygon({{kCenterX + 5, e.top + 5}, {kCenterX + 1, e.top + 13}, {kCenterX + 4, e.top + 13},
                                                                  {kCenterX + 2, e.top + 20}, {kCenterX + 8, e.top + 10}, {kCenterX + 5, e.top + 10}}),
                                                         trim, 1.2f);
            break;
        case Outfit::Armor: {
            for (float y : {e.top + 9, e.top + 15}) pen.fill(band(torso, y, y + 1.3f), darker(top, 0.3f));
            // A translucent white ellipse serves as the gleam on the metal.
            pen.fill(intersect(torso, ellipse({kCenterX + 4, e.top + 7}, 6, 3.5f, -0.4f)), hex(0xffffff, 0.45f));
            drawBelt(pen, torso, e, look.hat == Hat::Kabuto ? trim : hex(0x6a4a2a), hex(0xffd84a));
            break;
        }
        case Outfit::Vest: {
            // The open front shows the shirt in the trim colour, the same one sleeveColor returns
            // for a vest.
            pen.fill(intersect(torso, polygon({{kCenterX + 1, e.top - 1}, {kCenterX + 14, e.top - 1}, {kCenterX + 14, e.bottom}, {kCenterX + 6, e.bottom}})), trim);
            pen.fill(intersect(torso, roundRect({kCenterX + 1.5f, e.top + 12}, {0.8f, 14}, 0, -0.15f)), darker(top, 0.35f));
            drawBelt(pen, torso, e, hex(0x4a2e1e), hex(0xd8d8d8));
            break;
        }
        case Outfit::Coat:
            pen.fill(intersect(torso, roundRect({kCenterX + 5, e.top + 13}, {0.8f, 14}, 0)), darker(top, 0.3f));
            for (float y : {e.top + 10, e.bottom - 6}) pen.fill(band(torso, y, y + 2.6f), trim);
            if (look.item == Item::FlameHand)
                pen.draw(polygon({{kCenterX - 2, e.top + 18}, {kCenterX - 5, e.top + 10}, {kCenterX - 2, e.top + 12}, {kCenterX - 1, e.top + 6},
                                  {kCenterX + 3, e.top + 12}, {kCenterX + 4, e.top + 9}, {kCenterX + 5, e.top + 18}}),
                         hex(0xffc933), 1.2f);
            break;
        case Outfit::Suit:
            pen.fill(polygon({{kCenterX + 2, e.top + 0.5f}, {kCenterX + 12, e.top + 0.5f}, {kCenterX + 7, e.top + 14}}), hex(0xf4f0f4));
            pen.draw(polygon({{kCenterX + 4, e.top + 3}, {kCenterX + 10, e.top + 3}, {kCenterX + 7, e.top + 8}}), trim, 1.2f);
            for (float y : {e.top + 17, e.top + 21}) pen.fill(circle({kCenterX + 8, y}, 1.1f), hex(0xc0a040));
            break;
        case Outfit::Fur: {
            std::vector<Shape> puffs;
            // Spaces six circles evenly from 2 pixels inside the left edge to 2 inside the right.
            // With the default half width of 12.5 the step is 21 / 5 = 4.2, less than the radius
            // of 5, so they overlap and unite into one collar with a single outline.
            for (int i = 0; i < 6; ++i) puffs.push_back(circle({e.left + 2 + static_cast<float>(i) * (2 * b.torsoHalfW - 4) / 5, e.top + 2}, 5.0f));
            const Shape fur = uniteAll(puffs);
            pen.draw(fur, trim, 2.0f);
            pen.shade(fur, trim, 2.0f, 0.15f);
            drawBelt(pen, torso, e, hex(0x3a2a1e), hex(0xe0b040));
            break;
        }
        case Outfit::SantaCoat:
            // The fur strip runs the full height, so the belt must follow to cross over it.
            pen.fill(intersect(torso, roundRect({kCenterX + 6, e.top + 13}, {2.5f, 14}, 0)), trim);
            drawBelt(pen, torso, e, hex(0x1e1a1e), hex(0xffd040));
            break;
        case Outfit::Qipao:
            pen.fill(band(torso, e.top - 1, e.top + 3.5f), trim);
            pen.fill(intersect(torso, capsule({kCenterX + 8, e.top + 2}, {kCenterX - 2, e.top + 11}, 1.0f)), trim);
            for (float y : {e.top + 8, e.top + 14}) pen.draw(roundRect({kCenterX + 6, y}, {2.2f, 0.9f}, 0.9f), trim, 1.0f);
            pen.fill(band(torso, waist - 0.5f, waist + 2), trim);
            break;
        case Outfit::CatFur:
            pen.fill(intersect(torso, ellipse({kCenterX + 3, e.bottom - 9}, 8, 10)), trim);
            pen.fill(band(torso, e.top - 1, e.top + 3), hex(0xe0303a));
            // The bell goes over the collar, and its slot over the bell.
            pen.draw(circle({kCenterX + 6, e.top + 5}, 3.2f), hex(0xffd040), 1.5f);
            pen.fill(capsule({kCenterX + 6, e.top + 5.5f}, {kCenterX + 6, e.top + 7.5f}, 0.6f), kInk);
            break;
        case Outfit::Hoodie:
            pen.fill(intersect(torso, roundRect({kCenterX + 3, e.bottom - 7}, {8, 4.5f}, 3)), darker(top, 0.2f));
            pen.fill(intersect(torso, roundRect({kCenterX + 5, e.top + 12}, {0.7f, 14}, 0)), darker(top, 0.35f));
            pen.fill(band(torso, e.bottom - 3, e.bottom), trim);
            for (float x : {2.0f, 8.0f}) pen.draw(capsule({kCenterX + x, e.top + 2}, {kCenterX + x + 0.5f, e.top + 9}, 0.7f), trim, 0.8f);
            break;
        case Outfit::Gi:
            pen.fill(intersect(torso, capsule({kCenterX + 9, e.top}, {kCenterX - 3, e.top + 16}, 1.1f)), lighter(top, 0.2f));
            pen.fill(band(torso, waist - 1, waist + 3.5f), trim);
            // The hanging end of the belt starts at the waist, 8 pixels left of centre, and runs
            // to 14 left and 10 lower as t goes from 0 to 1.
            pen.draw(ribbon([&](float t) { return Vec2{kCenterX - 8 - 6 * t, waist + 1 + 10 * t}; }, [](float) { return 1.8f; }, 4), trim, 1.5f);
            break;
    }
    // Drawn after the outfit details so that the scarf covers the neckline of whichever outfit is
    // worn.
    if (look.has(kScarf)) {
        const Color s = look.hat == Hat::Cowboy ? hex(0xf0c030) : look.hatMain;
        const Shape wrap = roundRect({kCenterX + 1, e.top + 1}, {b.torsoHalfW - 1, 3.6f}, 3.5f);
        pen.draw(wrap, s, 2.0f);
        pen.shade(wrap, s, 1.5f);
    }
}

// Draws straight onto the canvas, because rig.shoulderFront has already been through the upper
// body transform and a pen would apply it twice. To cover the top of the sleeve it has to run
// after the front arm is drawn. Outfits other than armour and fur add nothing.
void drawShoulderFront(Canvas& c, const HeroLook& look, const Rig& rig, const Build&) {
    if (look.outfit == Outfit::Armor) {
        // The kabuto is tested first, so its pads keep the armour colour even with a double axe;
        // otherwise the axe turns them brown.
        const Color col = look.hat == Hat::Kabuto ? look.top : (look.item == Item::DoubleAxe ? hex(0x8a5a2a) : look.top);
        const Shape pad = ellipse(rig.shoulderFront + Vec2{0, 1.0f}, 6.5f, 4.8f, 0.25f);
        c.draw(pad, col, 2.5f);
        shadeShape(c, pad, col, 2.0f);
        c.fill(intersect(pad, ellipse(rig.shoulderFront + Vec2{1, -3}, 4, 1.6f, 0.25f)), hex(0xffffff, 0.4f));
        if (look.hat == Hat::Kabuto)
            c.fill(intersect(pad, capsule(rig.shoulderFront + Vec2{-8, 1.5f}, rig.shoulderFront + Vec2{8, 3}, 0.7f)), look.trim);
    } else if (look.outfit == Outfit::Fur) {
        // Two overlapping circles joined before drawing, so no outline runs between the tufts.
        const Shape fur = unite(circle(rig.shoulderFront + Vec2{-2, -1}, 5.5f), circle(rig.shoulderFront + Vec2{3, 0}, 5));
        c.draw(fur, look.trim, 2.0f);
    }
}

}  // namespace artgen
