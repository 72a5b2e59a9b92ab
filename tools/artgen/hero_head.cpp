// Heads of the heroes: face, hair and hats, drawn in head coordinates (head centre at the origin,
// facing right) and then placed on the posed figure.
#include <cmath>

#include "hero_look.h"

namespace artgen {

namespace {

// The part of the head left bare by hair: the face and the front of the scalp.
Shape faceWindow(const Build& b) { return ellipse({b.headRx * 0.32f, 7.0f}, b.headRx * 0.98f, 15.5f); }

// Both eyes share one size and differ only in position. The head faces right, so the front eye
// sits at x 10.5 and the back one at the middle. These are fixed head units that ignore Build, so
// a wider skull does not spread the face.
void drawEyes(const LocalPen& pen, const HeroLook& look, Eyes eyes) {
    const Vec2 front{10.5f, 3.5f}, back{0.0f, 3.5f};
    const bool big = look.has(kLashes) || look.has(kCatFace);
    const float rx = big ? 3.3f : 3.0f, ry = big ? 4.9f : 4.4f;
    for (Vec2 e : {back, front}) {
        switch (eyes) {
            case Eyes::Open:
            case Eyes::Fierce: {
                const float h = eyes == Eyes::Fierce ? ry * 0.8f : ry;
                pen.fill(ellipse(e, rx, h), look.eye);
                // An eye whose channels add up to more than 0.4 is light enough to melt into pale
                // skin, so it gets an ink ring; a darker one needs none.
                if (look.eye.r + look.eye.g + look.eye.b > 0.4f) pen.c.stroke(pen.at(ellipse(e, rx, h)), 1.2f, kInk);
                pen.fill(circle(e + Vec2{0.9f, -1.5f}, big ? 1.4f : 1.15f), kWhite);
                if (look.has(kLashes)) pen.fill(capsule(e + Vec2{1.5f, -3.8f}, e + Vec2{3.8f, -5.0f}, 0.8f), kInk);
                break;
            }
            case Eyes::Closed: pen.fill(arc(e + Vec2{0, 1.5f}, 3.0f, 0.9f, kPi + 0.35f, 2 * kPi - 0.35f), kInk); break;
            case Eyes::Dead:
                pen.fill(capsule(e + Vec2{-2.4f, -2.4f}, e + Vec2{2.4f, 2.4f}, 0.9f), kInk);
                pen.fill(capsule(e + Vec2{-2.4f, 2.4f}, e + Vec2{2.4f, -2.4f}, 0.9f), kInk);
                break;
        }
    }
    // Each brow is placed once, outside the eye loop, because the two slope opposite ways. The
    // inner ends are low, at y -4.3, and the outer ends rise to about -6, which makes the scowl.
    if (eyes == Eyes::Fierce) {
        pen.fill(capsule({6.5f, -4.3f}, {13.5f, -6.3f}, 1.0f), kInk);
        pen.fill(capsule({2.0f, -4.3f}, {-3.5f, -6.0f}, 1.0f), kInk);
    }
}

void drawMouth(const LocalPen& pen, const HeroLook& look, const Pose& pose) {
    const Vec2 m{7.5f, 10.5f};
    // Dead eyes force the open mouth whatever mouthOpen says, with a flatter height of 2.0 instead
    // of 2.6.
    if (pose.mouthOpen || pose.eyes == Eyes::Dead) {
        const Shape open = ellipse(m, 2.8f, pose.eyes == Eyes::Dead ? 2.0f : 2.6f);
        pen.draw(open, hex(0x8a1e2a), 1.2f);
        // The tongue reaches down to y 14.3 while the open mouth ends at 13.1, so it is cut to the
        // mouth shape to keep it off the chin.
        pen.fill(intersect(open, ellipse(m + Vec2{0.5f, 2.2f}, 2.2f, 1.6f)), hex(0xff7a8a));
    } else {
        pen.fill(arc(m + Vec2{0, -2.0f}, 3.0f, 0.85f, 0.45f, kPi - 0.45f), kInk);
    }
    if (look.has(kFangs)) {
        pen.fill(polygon({m + Vec2{-1.6f, 0.6f}, m + Vec2{-0.4f, 0.6f}, m + Vec2{-1.0f, 3.2f}}), kWhite);
        pen.fill(polygon({m + Vec2{1.0f, 0.8f}, m + Vec2{2.2f, 0.6f}, m + Vec2{1.7f, 3.2f}}), kWhite);
    }
}

void drawCatMuzzle(const LocalPen& pen, const HeroLook& look, const Pose& pose) {
    pen.fill(ellipse({11.0f, 11.5f}, 8.5f, 5.5f), look.trim);
    pen.draw(polygon({{13.0f, 4.8f}, {17.0f, 4.8f}, {15.0f, 7.2f}}), hex(0xff8aa8), 1.0f);
    if (pose.mouthOpen) {
        pen.draw(ellipse({14.5f, 10.5f}, 2.4f, 2.2f), hex(0x8a1e2a), 1.0f);
    } else {
        pen.fill(arc({13.0f, 8.0f}, 2.0f, 0.7f, 0.2f, kPi - 0.2f), kInk);
        pen.fill(arc({17.0f, 8.0f}, 2.0f, 0.7f, 0.2f, kPi - 0.2f), kInk);
    }
    for (float k : {-1.0f, 0.0f, 1.0f}) pen.fill(capsule({19.0f, 7.5f + k * 2.0f}, {27.0f, 6.5f + k * 4.0f}, 0.55f), kInk);
}

void drawBlush(const LocalPen& pen) {
    pen.soft(ellipse({15.0f, 7.5f}, 3.0f, 1.7f), hex(0xff6a8a, 0.55f), 1.0f);
    pen.soft(ellipse({-4.5f, 7.5f}, 2.6f, 1.5f), hex(0xff6a8a, 0.45f), 1.0f);
}

// The hat picks the beard's cut, so giving a bearded hero another hat also changes the beard. All
// three shapes cover the mouth at (7.5, 10.5), so drawHead has to paint the mouth first and the
// mustache last.
void drawBeard(const LocalPen& pen, const HeroLook& look) {
    const Color hair = look.hairColor;
    Shape beard{};
    if (look.hat == Hat::Santa) {
        std::vector<Shape> puffs;
        // Nine puffs follow a sagging line from x -8 to 19. a runs from 0 to 1, so puff 4 has a =
        // 0.5 and lands lowest, at (5.5, 25). The wide ellipse added afterwards fills the space
        // between them and the face.
        for (int i = 0; i < 9; ++i) {
            const float a = static_cast<float>(i) / 8.0f;
            puffs.push_back(circle({-8.0f + 27.0f * a, 15.0f + 10.0f * std::sin(a * kPi)}, 6.0f));
        }
        puffs.push_back(ellipse({5.0f, 18.0f}, 14.0f, 9.5f));
        beard = uniteAll(puffs);
    } else if (look.hat == Hat::Wizard) {
        beard = unite(ellipse({6.0f, 15.0f}, 13.0f, 6.5f), polygon({{-5.0f, 14.0f}, {18.0f, 14.0f}, {5.0f, 38.0f}}));
    } else {
        beard = uniteAll({ellipse({5.5f, 15.0f}, 14.0f, 7.5f), circle({4.0f, 23.5f}, 5.0f), circle({3.0f, 30.5f}, 3.8f)});
    }
    pen.draw(beard, hair);
    pen.shade(beard, hair, 3.0f, 0.2f);
    if (look.hat == Hat::Viking) pen.fill(capsule({1.0f, 26.0f}, {6.5f, 25.0f}, 1.3f), hex(0xd8b040));
}

void drawMustache(const LocalPen& pen, const HeroLook& look) {
    const Color col = look.hat == Hat::Santa ? kWhite : darker(look.hairColor, 0.1f);
    const Shape m = unite(ellipse({5.0f, 9.5f}, 5.0f, 2.4f, -0.25f), ellipse({13.0f, 9.5f}, 5.0f, 2.4f, 0.25f));
    pen.draw(m, col, 1.8f);
}

// Hair on top of the head; back hair (long, tails, braids) is drawn behind the body.
void drawHairCap(const LocalPen& pen, const HeroLook& look, const Build& b) {
    const Color col = look.hairColor;
    const Shape head = headEllipse(b);
    // The cap is the head grown by 2 units with the face window cut away. The window runs from
    // -0.66 to 1.30 times headRx, past the front of the skull, so hair is left on the top and back
    // but not over the face.
    Shape cap = subtract(inflate(head, 2.0f), faceWindow(b));
    std::vector<Shape> extra;
    auto bangs = [&](std::initializer_list<float> xs, float len) {
        for (float x : xs) extra.push_back(polygon({{x - 4.5f, -9.0f}, {x + 4.5f, -9.0f}, {x + 1.5f, -9.0f + len}}));
    };
    auto spikes = [&](std::initializer_list<float> degs, float len, float sweep) {
        for (float d : degs) {
            // Zero degrees points straight up and negative angles turn toward the back of the
            // head: -90 gives u = (-1, 0). The base is sunk 3 units into the skull and len + 3
            // makes up for it, so no gap shows at the root.
            const float a = deg(d);
            const Vec2 u{std::sin(a), -std::cos(a)};
            const Vec2 side{-u.y, u.x};
            const Vec2 base = Vec2{u.x * (b.headRx - 3), u.y * (b.headRy - 3)};
            const Vec2 tip = base + rotate(u, -sweep) * (len + 3);
            extra.push_back(polygon({base - side * 6.0f, base + side * 6.0f, tip}));
        }
    };
    switch (look.hair) {
        // Leaving here also skips the cap, so the head stays bare for the hat that drawHead puts
        // on next.
        case Hair::None: return;
        case Hair::Spiky:
            spikes({-135, -100, -65, -30, 5}, look.hat == Hat::Headband ? 13.0f : 10.0f, 0.55f);
            bangs({3, 10}, 8);
            break;
        case Hair::Flame: spikes({-120, -85, -50, -15, 20}, 14.0f, 0.25f); break;
        case Hair::Slick:
            cap = subtract(inflate(head, 1.6f), ellipse({b.headRx * 0.22f, 8.0f}, b.headRx * 1.08f, 16.5f));
            extra.push_back(polygon({{1.0f, -10.0f}, {11.0f, -10.0f}, {6.0f, -4.0f}}));
            extra.push_back(polygon({{-16.0f, -14.0f}, {-10.0f, -19.0f}, {-30.0f, -12.0f}}));
            extra.push_back(polygon({{-19.0f, -6.0f}, {-16.0f, -13.0f}, {-31.0f, -3.0f}}));
            break;
        case Hair::Bob:
            cap = subtract(unite(inflate(head, 2.0f), roundRect({-5.0f, 7.0f}, {16.5f, 13.5f}, 9.0f)),
                           ellipse({b.headRx * 0.36f, 7.5f}, b.headRx * 0.92f, 15.0f));
            bangs({0, 7, 13}, 7);
            break;
        case Hair::Short: bangs({4, 11}, 6); break;
        default: bangs({0, 7, 13}, 7); break;
    }
    const Shape hair = extra.empty() ? cap : unite(cap, uniteAll(extra));
    // Flame hair fades from yellow at y -34 to the hero's own hair colour at -4. The stops are in
    // head units, so the gradient goes through pen.local to follow the head's place and tilt.
    const Paint paint = look.hair == Hair::Flame
                            ? pen.local(verticalStops({{-34, hex(0xfff070)}, {-20, hex(0xffa020)}, {-4, col}}))
                            : Paint(col);
    pen.draw(hair, paint);
    pen.shade(hair, col, 3.0f, 0.2f);
    pen.fill(intersect(hair, ellipse({-4.0f, -14.0f}, 8.0f, 2.6f, -0.3f)), lighter(col, 0.35f));
}

}  // namespace

// Layers are painted from back to front, so the order of the steps is what hides the joins: buns,
// cat ears and neck plates go under the skull, then come the face, beard and stripes, then the
// hair, and the hat over it all.
void drawHead(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b, const Pose& pose) {
    const LocalPen pen{c, Xform{rig.head, rig.headAngle, 1}};
    const Shape head = headEllipse(b);

    if (look.hair == Hair::Buns) {
        for (Vec2 at : {Vec2{-11, -17}, Vec2{6, -21}}) {
            pen.draw(circle(at, 7.5f), look.hairColor);
            pen.shade(circle(at, 7.5f), look.hairColor, 2.5f, 0.2f);
            // Hair ties borrow hatMain, so that colour matters even for a hero with no hat.
            pen.draw(roundRect(at + Vec2{0, 5.5f}, {5, 1.8f}, 1), look.hatMain, 1.5f);
        }
    }
    if (look.hat == Hat::CatEars) drawCatEars(pen, look);
    if (look.hat == Hat::Kabuto)
        for (auto [at, ang] : {std::pair{Vec2{-17, 9}, 1.15f}, {Vec2{-15, 3}, 0.9f}}) {
            pen.draw(roundRect(at, {10, 3.4f}, 1.5f, ang), look.hatMain, 2.0f);
            pen.fill(roundRect(at, {8.5f, 0.7f}, 0.3f, ang), look.hatTrim);
        }

    pen.draw(head, look.skin);
    pen.shade(head, look.skin, 3.0f, 0.18f);
    const bool earHidden = look.hair == Hair::Long || look.hair == Hair::Bob || look.hair == Hair::Braid ||
                           look.hair == Hair::TwinTails || look.hat == Hat::NinjaHood || look.hat == Hat::Hood ||
                           look.hat == Hat::Knight || look.has(kCatFace);
    if (!earHidden) {
        pen.draw(ellipse({-6.5f, 3.5f}, 3.6f, 4.6f), look.skin, 2.0f);
        pen.fill(ellipse({-6.0f, 3.8f}, 1.6f, 2.4f), darker(look.skin, 0.2f));
    }

    // A knight shows no eyes, mouth or blush, and a ninja hood leaves only the eyes. The cat face
    // is tested before the hood, so its muzzle would win if a hero had both.
    if (look.hat != Hat::Knight) {
        drawEyes(pen, look, pose.eyes);
        if (look.has(kCatFace)) {
            drawCatMuzzle(pen, look, pose);
        } else if (look.hat != Hat::NinjaHood) {
            drawMouth(pen, look, pose);
        }
        if (look.hat != Hat::NinjaHood && pose.eyes != Eyes::Dead) drawBlush(pen);
    }
    if (look.has(kBeard)) drawBeard(pen, look);
    if (look.has(kMustache)) drawMustache(pen, look);
    if (look.has(kCatFace)) {
        pen.fill(polygon({{-6, -17.5f}, {-1, -17.5f}, {-3.5f, -12}}), darker(look.skin, 0.25f));
        pen.fill(polygon({{0, -18.5f}, {5, -18.5f}, {2.5f, -13}}), darker(look.skin, 0.25f));
    }

    drawHairCap(pen, look, b);
    drawHat(pen, look, b);
}

// The back hair uses the same transform as drawHead, so both halves of a hairstyle tilt together.
// Styles without a case here have nothing behind the body.
void drawHairBehind(Canvas& c, const HeroLook& look, const Rig& rig, const Build&) {
    const LocalPen pen{c, Xform{rig.head, rig.headAngle, 1}};
    const Color col = look.hairColor;
    auto hairPiece = [&](const Shape& s) {
        pen.draw(s, col);
        pen.shade(s, col, 3.0f, 0.2f);
    };
    switch (look.hair) {
        case Hair::Long: hairPiece(roundRect({-9, 13}, {13.5f, 23}, 10)); break;
        case Hair::Ponytail:
            hairPiece(curve({-14, -14}, {-36, -14}, {-34, 20}, 8.0f, 2.5f));
            pen.draw(circle({-17, -13}, 3.5f), look.hatMain, 1.8f);
            break;
        case Hair::TwinTails:
            for (float dx : {0.0f, 9.0f}) {
                hairPiece(curve({-13 + dx, -15}, {-30 + dx, -6}, {-26 + dx * 0.5f, 28}, 7.5f, 3.0f));
                pen.draw(star({-13 + dx, -15}, 4, 5.0f, 2.0f, deg(45)), look.hatMain, 1.5f);
            }
            break;
        case Hair::Braid:
            // Five beads shrink from radius 6.5 to 4.1 while stepping down by 7 units. They are
            // drawn one at a time, not united, so each overlaps the one before and the braid shows
            // its links.
            for (int i = 0; i < 5; ++i) {
                const float k = static_cast<float>(i);
                hairPiece(circle({-15 - k * 1.8f, 2 + k * 7.0f}, 6.5f - k * 0.6f));
            }
            pen.draw(roundRect({-23.5f, 33}, {3.5f, 1.8f}, 1), look.hatMain, 1.5f);
            hairPiece(polygon({{-26, 35}, {-20, 35}, {-21, 42}, {-25, 42}}));
            break;
        case Hair::Bob: hairPiece(roundRect({-8, 10}, {12, 11}, 8)); break;
        default: break;
    }
}

}  // namespace artgen
