// Heads of the heroes: face, hair and hats, drawn in head coordinates (head centre at the origin,
// facing right) and then placed on the posed figure.
#include <cmath>

#include "hero_look.h"

namespace artgen {

namespace {

Shape headLocal(const Build& b) { return ellipse({0, 0}, b.headRx, b.headRy); }
// The part of the head left bare by hair: the face and the front of the scalp.
Shape faceWindow(const Build& b) { return ellipse({b.headRx * 0.32f, 7.0f}, b.headRx * 0.98f, 15.5f); }

Vec2 bezier(Vec2 a, Vec2 b, Vec2 c, float t) { return lerp(lerp(a, b, t), lerp(b, c, t), t); }

Shape tail(Vec2 a, Vec2 b, Vec2 c, float r0, float r1) {
    return ribbon([=](float t) { return bezier(a, b, c, t); }, [=](float t) { return r0 + (r1 - r0) * t; }, 14);
}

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
    if (eyes == Eyes::Fierce) {
        pen.fill(capsule({6.5f, -4.3f}, {13.5f, -6.3f}, 1.0f), kInk);
        pen.fill(capsule({2.0f, -4.3f}, {-3.5f, -6.0f}, 1.0f), kInk);
    }
}

void drawMouth(const LocalPen& pen, const HeroLook& look, const Pose& pose) {
    const Vec2 m{7.5f, 10.5f};
    if (pose.mouthOpen || pose.eyes == Eyes::Dead) {
        const Shape open = ellipse(m, 2.8f, pose.eyes == Eyes::Dead ? 2.0f : 2.6f);
        pen.draw(open, hex(0x8a1e2a), 1.2f);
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
    pen.fill(ellipse({10.5f, 9.0f}, 9.5f, 6.5f), look.trim);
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

void drawBeard(const LocalPen& pen, const HeroLook& look) {
    const Color hair = look.hairColor;
    Shape beard{};
    if (look.hat == Hat::Santa) {
        std::vector<Shape> puffs;
        for (int i = 0; i < 9; ++i) {
            const float a = static_cast<float>(i) / 8.0f;
            puffs.push_back(circle({-8.0f + 27.0f * a, 12.0f + 11.0f * std::sin(a * kPi)}, 6.5f));
        }
        puffs.push_back(ellipse({5.0f, 14.0f}, 14.5f, 11.0f));
        beard = uniteAll(puffs);
    } else if (look.hat == Hat::Wizard) {
        beard = unite(ellipse({5.0f, 11.0f}, 14.5f, 8.5f), polygon({{-7.0f, 10.0f}, {18.0f, 10.0f}, {4.0f, 36.0f}}));
    } else {
        beard = uniteAll({ellipse({5.5f, 12.0f}, 14.0f, 9.5f), circle({4.0f, 22.5f}, 5.0f), circle({3.0f, 29.5f}, 3.8f)});
    }
    pen.draw(beard, hair);
    pen.shade(beard, hair, 3.0f, 0.2f);
    if (look.hat == Hat::Viking) pen.fill(capsule({1.0f, 26.0f}, {6.5f, 25.0f}, 1.3f), hex(0xd8b040));
}

void drawMustache(const LocalPen& pen, const HeroLook& look) {
    const Color col = look.hat == Hat::Santa ? kWhite : darker(look.hairColor, 0.1f);
    const Shape m = unite(ellipse({4.5f, 8.2f}, 5.0f, 2.6f, -0.25f), ellipse({12.5f, 8.2f}, 5.0f, 2.6f, 0.25f));
    pen.draw(m, col, 1.8f);
}

// Hair on top of the head; back hair (long, tails, braids) is drawn behind the body.
void drawHairCap(const LocalPen& pen, const HeroLook& look, const Build& b) {
    const Color col = look.hairColor;
    const Shape head = headLocal(b);
    Shape cap = subtract(inflate(head, 2.0f), faceWindow(b));
    std::vector<Shape> extra;
    auto bangs = [&](std::initializer_list<float> xs, float len) {
        for (float x : xs) extra.push_back(polygon({{x - 4.5f, -9.0f}, {x + 4.5f, -9.0f}, {x + 1.5f, -9.0f + len}}));
    };
    auto spikes = [&](std::initializer_list<float> degs, float len, float sweep) {
        for (float d : degs) {
            const float a = deg(d);
            const Vec2 u{std::sin(a), -std::cos(a)};
            const Vec2 side{-u.y, u.x};
            const Vec2 base = Vec2{u.x * (b.headRx - 3), u.y * (b.headRy - 3)};
            const Vec2 tip = base + rotate(u, -sweep) * (len + 3);
            extra.push_back(polygon({base - side * 6.0f, base + side * 6.0f, tip}));
        }
    };
    switch (look.hair) {
        case Hair::None: return;
        case Hair::Spiky:
            spikes({-135, -100, -65, -30, 5}, look.hat == Hat::Headband ? 13.0f : 10.0f, 0.55f);
            bangs({3, 10}, 8);
            break;
        case Hair::Flame: spikes({-120, -85, -50, -15, 20}, 14.0f, 0.25f); break;
        case Hair::Slick:
            cap = subtract(inflate(head, 1.6f), ellipse({b.headRx * 0.42f, 9.5f}, b.headRx * 0.86f, 14.0f));
            extra.push_back(polygon({{2.0f, -8.0f}, {12.0f, -8.0f}, {7.0f, -2.5f}}));
            break;
        case Hair::Bob:
            cap = subtract(unite(inflate(head, 2.0f), roundRect({-5.0f, 7.0f}, {16.5f, 13.5f}, 9.0f)),
                           ellipse({b.headRx * 0.45f, 8.5f}, b.headRx * 0.8f, 14.0f));
            bangs({0, 7, 13}, 7);
            break;
        case Hair::Short: bangs({4, 11}, 6); break;
        default: bangs({0, 7, 13}, 7); break;
    }
    const Shape hair = extra.empty() ? cap : unite(cap, uniteAll(extra));
    const Paint paint = look.hair == Hair::Flame
                            ? pen.local(verticalStops({{-34, hex(0xfff070)}, {-20, hex(0xffa020)}, {-4, col}}))
                            : Paint(col);
    pen.draw(hair, paint);
    pen.shade(hair, col, 3.0f, 0.2f);
    pen.fill(intersect(hair, ellipse({-4.0f, -14.0f}, 8.0f, 2.6f, -0.3f)), lighter(col, 0.35f));
}

void drawHat(const LocalPen& pen, const HeroLook& look, const Build& b) {
    const Color m = look.hatMain, t = look.hatTrim;
    const Shape head = headLocal(b);
    switch (look.hat) {
        case Hat::Wizard: {
            const Shape cone = tail({-1, -16}, {-3, -42}, {-25, -45}, 15.0f, 2.0f);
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
            const Shape backHorn = tail({-15, -11}, {-29, -17}, {-27, -39}, 5.0f, 1.2f);
            const Shape frontHorn = tail({13, -12}, {26, -18}, {25, -39}, 5.0f, 1.2f);
            for (const Shape& h : {backHorn, frontHorn}) {
                pen.draw(h, t);
                pen.shade(h, t, 2.5f);
            }
            const Shape dome = intersect(ellipse({-1, -4}, 21.5f, 19.5f), halfPlane({0, -5}, {0, 1}));
            pen.draw(dome, m);
            pen.shade(dome, m);
            const Shape band = roundRect({-1, -6}, {22.5f, 3.3f}, 2);
            pen.draw(band, darker(m, 0.2f), 2.0f);
            for (float x : {-15.0f, -6.0f, 3.0f, 12.0f}) pen.fill(circle({x, -6}, 1.2f), lighter(m, 0.5f));
            pen.draw(capsule({12, -6}, {13, 4}, 2.2f), darker(m, 0.1f), 1.8f);
            pen.fill(ellipse({-6, -16}, 7, 2.4f, -0.2f), hex(0xffffff, 0.5f));
            break;
        }
        case Hat::Cowboy: {
            Shape crown = subtract(roundRect({-1, -24}, {14, 9.5f}, 6), ellipse({-1, -34.5f}, 6, 4));
            pen.draw(crown, m);
            pen.shade(crown, m);
            pen.fill(intersect(crown, roundRect({-1, -17.5f}, {15, 2.4f}, 1)), t);
            const Shape brim = ribbon([](float s) { return Vec2{-31 + 61 * s, -14.0f - 6.0f * std::pow(2 * s - 1, 4.0f)}; },
                                      [](float) { return 3.0f; }, 24);
            pen.draw(brim, m);
            pen.shade(brim, m, 1.5f);
            break;
        }
        case Hat::Kabuto: {
            pen.draw(roundRect({-17, 0}, {11, 3.4f}, 2, 0.45f), t, 2.0f);
            pen.draw(roundRect({-13, -4}, {11, 3.4f}, 2, 0.3f), m, 2.0f);
            const Shape bowl = intersect(ellipse({-1, -5}, 22.5f, 20), halfPlane({0, -4}, {0, 1}));
            pen.draw(bowl, m);
            pen.shade(bowl, m);
            for (float x : {-12.0f, -4.0f, 4.0f}) pen.fill(capsule({x, -22}, {x + 1.5f, -5}, 0.7f), lighter(m, 0.2f));
            pen.draw(polygon({{8, -8}, {25, -6}, {8, -3}}), m, 2.0f);
            pen.draw(crescent({9, -31}, 12, {0, -5}, 11), t, 2.0f);
            pen.draw(circle({10, -15}, 3.0f), t, 1.8f);
            break;
        }
        case Hat::Santa: {
            const Shape cone = tail({-1, -16}, {-6, -46}, {-30, -30}, 15.5f, 3.5f);
            pen.draw(cone, m);
            pen.shade(cone, m);
            pen.draw(circle({-31, -28}, 6.0f), t);
            pen.shade(circle({-31, -28}, 6.0f), t, 2.0f, 0.15f);
            const Shape brim = roundRect({-1, -15}, {22, 5.5f}, 5.5f);
            pen.draw(brim, t);
            pen.shade(brim, t, 2.0f, 0.15f);
            break;
        }
        case Hat::NinjaHood: {
            const Shape hood = subtract(inflate(head, 2.2f), roundRect({10, 2}, {12, 4.8f}, 4.5f));
            pen.draw(hood, m);
            pen.shade(hood, m);
            const Shape band = intersect(inflate(head, 2.8f), roundRect({0, -8}, {30, 3}, 1, -0.05f));
            const Shape knot = circle({-21, -7}, 3.5f);
            pen.draw(tail({-21, -7}, {-34, -12}, {-46, -4}, 3.0f, 1.6f), t, 2.0f);
            pen.draw(tail({-21, -6}, {-32, 2}, {-42, 6}, 3.0f, 1.6f), t, 2.0f);
            pen.draw(band, t, 2.0f);
            pen.draw(knot, t, 2.0f);
            pen.draw(roundRect({9, -8}, {4, 2.5f}, 1), hex(0xc8ccd6), 1.5f);
            break;
        }
        case Hat::Hood: {
            const Shape window = ellipse({b.headRx * 0.45f, 8.5f}, b.headRx * 0.8f, 13.5f);
            const Shape hood = subtract(unite(inflate(head, 3.5f), polygon({{-8, -20}, {-36, -6}, {-14, 2}})), window);
            pen.draw(hood, m);
            pen.shade(hood, m, 4.0f);
            pen.fill(intersect(hood, inflate(window, 2.5f)), lighter(m, 0.18f));
            pen.draw(capsule({-30, -6}, {-38, -18}, 1.6f), hex(0xe04030), 1.5f);
            break;
        }
        case Hat::CatEars: break;  // ears are drawn behind the head
        case Hat::NurseCap: {
            const Shape capShape = roundRect({-2, -21}, {13, 5.5f}, 3, -0.12f);
            pen.draw(capShape, m);
            pen.shade(capShape, m, 2.0f, 0.12f);
            pen.fill(roundRect({-1, -21.2f}, {4.2f, 1.4f}, 0.6f, -0.12f), t);
            pen.fill(roundRect({-1, -21.2f}, {1.4f, 4.2f}, 0.6f, -0.12f), t);
            break;
        }
        case Hat::IceCrown: {
            const Paint ice = pen.local(verticalStops({{-34, kWhite}, {-16, m}}));
            pen.draw(arc({0, 2}, 20.5f, 1.8f, deg(-150), deg(-45)), t, 1.5f);
            for (auto [x, h] : {std::pair{-11.0f, 9.0f}, {-2.0f, 14.0f}, {7.0f, 10.0f}}) {
                const float y = -18.0f + std::fabs(x) * 0.12f;
                pen.draw(polygon({{x, y - h}, {x + 3.8f, y - h * 0.35f}, {x, y + 2}, {x - 3.8f, y - h * 0.35f}}), ice, 1.8f);
            }
            break;
        }
        case Hat::Knight: {
            const Shape plume = tail({-3, -20}, {-12, -34}, {-34, -20}, 6.5f, 2.0f);
            pen.draw(plume, t);
            pen.shade(plume, t, 2.5f);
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
            pen.draw(tail({-21, -8}, {-36, -14}, {-50, -8}, 3.0f, 1.8f), m, 2.0f);
            pen.draw(tail({-21, -7}, {-34, 0}, {-48, 2}, 3.0f, 1.8f), m, 2.0f);
            pen.draw(band, m, 2.0f);
            if (look.item == Item::DoubleAxe) pen.draw(circle({12, -10}, 2.2f), hex(0x40e0ff), 1.4f);
            break;
        }
        case Hat::Cap: {
            const Shape crown = intersect(inflate(head, 2.8f), halfPlane({0, -5}, {0.08f, 1}));
            pen.draw(crown, m);
            pen.shade(crown, m);
            pen.draw(ellipse({22, -6}, 11.0f, 3.0f, 0.12f), darker(m, 0.1f), 2.0f);
            pen.draw(circle({4, -11.5f}, 3.0f), t, 1.5f);
            pen.fill(circle({-2, -21}, 1.8f), darker(m, 0.2f));
            break;
        }
        case Hat::Bandana:
        case Hat::None: break;
    }
}

void drawCatEars(const LocalPen& pen, const HeroLook& look) {
    const Color outer = look.hatMain, inner = look.hatTrim;
    for (auto [a, tip, c] : {std::tuple{Vec2{-17, -10}, Vec2{-13, -32}, Vec2{-2, -17}},
                             std::tuple{Vec2{0, -17}, Vec2{10, -34}, Vec2{16, -11}}}) {
        pen.draw(polygon({a, tip, c}), outer);
        const Vec2 mid = (a + c) * 0.5f;
        pen.fill(polygon({lerp(mid, a, 0.55f), lerp(mid, tip, 0.7f), lerp(mid, c, 0.55f)}), inner);
    }
}

}  // namespace

void drawHead(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b, const Pose& pose) {
    const LocalPen pen{c, Xform{rig.head, rig.headAngle, 1}};
    const Shape head = headLocal(b);

    if (look.hair == Hair::Buns) {
        for (Vec2 at : {Vec2{-11, -17}, Vec2{6, -21}}) {
            pen.draw(circle(at, 7.5f), look.hairColor);
            pen.shade(circle(at, 7.5f), look.hairColor, 2.5f, 0.2f);
            pen.draw(roundRect(at + Vec2{0, 5.5f}, {5, 1.8f}, 1), look.hatMain, 1.5f);
        }
    }
    if (look.hat == Hat::CatEars) drawCatEars(pen, look);

    pen.draw(head, look.skin);
    pen.shade(head, look.skin, 3.0f, 0.18f);
    const bool earHidden = look.hair == Hair::Long || look.hair == Hair::Bob || look.hair == Hair::Braid ||
                           look.hair == Hair::TwinTails || look.hat == Hat::NinjaHood || look.hat == Hat::Hood ||
                           look.hat == Hat::Knight || look.has(kCatFace);
    if (!earHidden) {
        pen.draw(ellipse({-6.5f, 3.5f}, 3.6f, 4.6f), look.skin, 2.0f);
        pen.fill(ellipse({-6.0f, 3.8f}, 1.6f, 2.4f), darker(look.skin, 0.2f));
    }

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
            hairPiece(tail({-14, -14}, {-36, -14}, {-34, 20}, 8.0f, 2.5f));
            pen.draw(circle({-17, -13}, 3.5f), look.hatMain, 1.8f);
            break;
        case Hair::TwinTails:
            for (float dx : {0.0f, 9.0f}) {
                hairPiece(tail({-13 + dx, -15}, {-30 + dx, -6}, {-26 + dx * 0.5f, 28}, 7.5f, 3.0f));
                pen.draw(star({-13 + dx, -15}, 4, 5.0f, 2.0f, deg(45)), look.hatMain, 1.5f);
            }
            break;
        case Hair::Braid:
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
