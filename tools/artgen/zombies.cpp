// The zombies: two walkers, the armoured one with and without its helmet, the helmet itself and the
// friendly training dummy of the tutorial. Drawn facing right on the shared figure, then mirrored so
// they face the hero on their left.
#include <cmath>

#include "figure.h"
#include "output.h"

namespace artgen {

namespace {

// The choice reaches beyond the torso: Armor swaps the sleeves for shoulder pads, Target makes
// them white, and Flannel adds a tongue to the face.
enum class ZTop { TornShirt, Flannel, Armor, Target };
// Sprout also marks the friendly dummy: it selects the gentle pose and face and leaves out the
// patch of bare skin on the leg. Scalp narrows the larger eye and adds a brow.
enum class ZHead { Tufts, Bald, Helmet, Scalp, Sprout };

// The looks below are filled by position, and the first four fields share a type, so reordering
// them would swap colours without a compile error.
struct ZombieLook {
    Color skin, shirt, pants, shoes;
    ZTop top;
    ZHead head;
    Build build;
};

const Color kSteel = hex(0xa8b2c0);

// Sets just the sizes that differ from the shared figure; the other fields stay as Build creates
// them.
Build zombieBuild(float halfW, float headRx, float headRy) {
    Build b;
    b.torsoHalfW = halfW;
    b.headRx = headRx;
    b.headRy = headRy;
    b.upperArm = 8.5f;
    b.foreArm = 8.0f;
    return b;
}

Pose walkPose(int frame, bool dummy) {
    Pose p;
    p.lean = deg(dummy ? 0 : 8);
    // Frame 0 is one step and any other value gives the second. A zombie's arm angles stay between
    // 70 and 96 degrees and change by 6 to 8 between frames, so the arms bob while held out. The
    // dummy's front and back arms have opposite signs and swing apart.
    if (frame == 0) {
        p.shift = {1, 0};
        p.frontUpper = deg(dummy ? 25 : 80);
        p.frontFore = deg(dummy ? 45 : 88);
        p.backUpper = deg(dummy ? -20 : 70);
        p.backFore = deg(dummy ? -35 : 82);
        p.frontFoot = {8, 0};
        p.backFoot = {-6, -1.5f};
    } else {
        // Since y grows downwards, the dummy's -3 here and its feet at -4 and -2 lift it in a
        // small hop, while a walker sinks by 1.5.
        p.shift = {1, dummy ? -3.0f : 1.5f};
        p.frontUpper = deg(dummy ? 35 : 86);
        p.frontFore = deg(dummy ? 60 : 96);
        p.backUpper = deg(dummy ? -28 : 76);
        p.backFore = deg(dummy ? -48 : 90);
        p.frontFoot = {-2, dummy ? -4.0f : -2.5f};
        p.backFoot = {5, dummy ? -2.0f : 0.0f};
    }
    return p;
}

void drawHelmet(const LocalPen& pen) {
    // The ellipse is cut flat at y = -3, and the brim, centred on the same height, is drawn later
    // to cover the cut.
    const Shape dome = intersect(ellipse({-1, -7}, 22, 20), halfPlane({0, -3}, {0, 1}));
    // The gradient points are in helmet coordinates, so the paint goes through pen.local to follow
    // the same placement as the shapes.
    const Paint steel = pen.local(linear({-12, -24}, lighter(kSteel, 0.45f), {12, 0}, darker(kSteel, 0.15f)));
    pen.draw(dome, steel, 2.5f);
    pen.shade(dome, kSteel, 3.5f, 0.25f);
    // The bar is far wider than the dome; the intersection makes the seam end exactly at the
    // curved sides.
    pen.fill(intersect(dome, roundRect({-1, -14}, {30, 1.6f}, 0)), darker(kSteel, 0.3f));
    pen.draw(roundRect({-1, -3}, {24, 3.2f}, 3), lighter(kSteel, 0.1f), 2.5f);
    for (float x : {-16.0f, -6.0f, 4.0f, 14.0f}) pen.fill(circle({x, -3}, 1.2f), darker(kSteel, 0.35f));
    pen.fill(ellipse({-8, -19}, 6, 2.2f, -0.4f), hex(0xffffff, 0.6f));
    pen.fill(polygon({{5, -22}, {9, -17}, {6, -15}}), darker(kSteel, 0.3f));
}

void drawZombieFace(const LocalPen& pen, const ZombieLook& z) {
    const bool dummy = z.head == ZHead::Sprout;
    if (dummy) {
        for (Vec2 e : {Vec2{0, 2}, Vec2{10.5f, 2}}) {
            pen.fill(ellipse(e, 3.2f, 4.3f), kInk);
            pen.fill(circle(e + Vec2{0.9f, -1.6f}, 1.4f), kWhite);
        }
        // The mouth is the lower part of a circle, kept from y = 8.5 to 13.5. The tongue is cut
        // with the same shape, so it cannot spill over the chin.
        const Shape smile = intersect(circle({7, 7}, 6.5f), halfPlane({0, 8.5f}, {0, -1}));
        pen.draw(smile, hex(0x8a2a3a), 1.5f);
        pen.fill(intersect(smile, circle({8, 14.5f}, 3.2f)), hex(0xff8a9a));
        pen.soft(ellipse({16, 7}, 3, 1.8f), hex(0xff6a8a, 0.6f), 1);
        pen.soft(ellipse({-5, 7}, 2.6f, 1.6f), hex(0xff6a8a, 0.5f), 1);
        return;
    }
    // The dark sockets go first, since the eyeballs must lie on top of them.
    pen.soft(ellipse({10.5f, 1.5f}, 5.8f, 5.5f), hex(0x3a1a4a, 0.35f), 1.5f);
    pen.soft(ellipse({0, 2}, 4.5f, 4.5f), hex(0x3a1a4a, 0.35f), 1.5f);
    const float big = z.head == ZHead::Scalp ? 3.6f : 4.3f;
    pen.draw(circle({10.5f, 1.5f}, big), hex(0xfff8d8), 1.4f);
    // Both pupils sit right of their eye's centre, so the zombie looks the way it walks.
    pen.fill(circle({12.0f, 2.3f}, 1.6f), kInk);
    pen.draw(circle({0.5f, 2.5f}, 2.8f), hex(0xfff8d8), 1.4f);
    pen.fill(circle({1.5f, 3.0f}, 1.1f), kInk);
    if (z.head == ZHead::Scalp) pen.fill(capsule({6, -4}, {15, -2}, 1.1f), kInk);
    const Shape mouth = polygon({{4, 9}, {17, 8}, {16, 13}, {12, 15}, {6, 14}});
    pen.draw(mouth, hex(0x5a1a22), 1.3f);
    pen.fill(polygon({{7, 9}, {9.5f, 9}, {8.3f, 11.2f}}), hex(0xfff8e0));
    pen.fill(polygon({{12, 8.7f}, {14.5f, 8.6f}, {13.3f, 10.8f}}), hex(0xfff8e0));
    if (z.top == ZTop::Flannel) pen.draw(ellipse({11, 15}, 2.6f, 3.2f, 0.2f), hex(0xe06070), 1.2f);
    pen.fill(capsule({-6, -9}, {-1, -4}, 0.6f), darker(z.skin, 0.45f));
    // Three stitches cross the scar at 0.2, 0.5 and 0.8 of its length, that is at (-5, -8), (-3.5,
    // -6.5) and (-2, -5). The scar runs along (1, 1), so the offsets along (1, -1) make each
    // stitch perpendicular to it.
    for (float k : {0.0f, 1.0f, 2.0f}) {
        const Vec2 at = lerp(Vec2{-6, -9}, Vec2{-1, -4}, 0.2f + k * 0.3f);
        pen.fill(capsule(at + Vec2{-1.6f, 1.6f}, at + Vec2{1.6f, -1.6f}, 0.5f), darker(z.skin, 0.45f));
    }
}

void drawZombieHead(Canvas& c, const ZombieLook& z, const Rig& rig) {
    const Build& b = z.build;
    // The pen's origin is the centre of the head and it turns with the head, so the coordinates
    // below are offsets from that centre.
    const LocalPen pen{c, Xform{rig.head, rig.headAngle, 1}};
    const Shape head = ellipse({0, 0}, b.headRx, b.headRy);
    // The stem starts right at the head's edge, so the sprout is drawn first and the head then
    // covers its root.
    if (z.head == ZHead::Sprout) {
        pen.draw(capsule({-2, -b.headRy}, {-3, -b.headRy - 7}, 1.2f), hex(0x4a8a3a), 1.5f);
        pen.draw(ellipse({-8, -b.headRy - 9}, 5.5f, 2.8f, -0.4f), hex(0x6ac04a), 1.5f);
        pen.draw(ellipse({3, -b.headRy - 10}, 5.5f, 2.8f, 0.4f), hex(0x6ac04a), 1.5f);
    }
    pen.draw(head, z.skin);
    pen.shade(head, z.skin, 3.0f, 0.2f);
    // The ear is on the back side of the head. A helmeted head and the dummy go without one.
    if (z.head != ZHead::Helmet && z.head != ZHead::Sprout) {
        pen.draw(ellipse({-7, 3}, 3.4f, 4.4f), z.skin, 2.0f);
        pen.fill(ellipse({-6.5f, 3.5f}, 1.5f, 2.3f), darker(z.skin, 0.25f));
    }
    drawZombieFace(pen, z);
    switch (z.head) {
        case ZHead::Tufts: {
            std::vector<Shape> tufts;
            // Angles are measured from straight up, negative towards the back: -100 points
            // backwards and slightly down, -8 almost straight up. Each tuft is rooted 2 pixels
            // inside the head's edge, and the + 2 on its length makes up for that; turning the tip
            // by -0.5 radians sweeps it further back.
            for (auto [a, len] : {std::pair{-100.0f, 5.0f}, {-70.0f, 8.0f}, {-40.0f, 6.0f}, {-8.0f, 7.0f}}) {
                const float r = deg(a);
                const Vec2 u{std::sin(r), -std::cos(r)};
                const Vec2 base{u.x * (b.headRx - 2), u.y * (b.headRy - 2)};
                const Vec2 side{-u.y, u.x};
                tufts.push_back(polygon({base - side * 4.5f, base + side * 4.5f, base + rotate(u, -0.5f) * (len + 2)}));
            }
            // A cap that follows the skull 1.5 pixels outside it and ties the tufts together. All
            // pieces are united before drawing, so a single outline surrounds the hair.
            tufts.push_back(intersect(inflate(head, 1.5f), ellipse({-8, -12}, 14, 8, -0.4f)));
            const Color hair = hex(0x2e3a2a);
            pen.draw(uniteAll(tufts), hair, 2.2f);
            break;
        }
        case ZHead::Bald:
            // Each hair starts half a pixel inside the skull and bends as it rises: at t = 1 it is
            // 3 pixels to the right and 4.5 above the top. The lambda holds b by reference, so the
            // ribbon must be drawn before this function returns, as it is here.
            for (float x : {-6.0f, -1.0f, 4.0f})
                pen.fill(ribbon([x, &b](float t) { return Vec2{x + 3 * t, -b.headRy + 0.5f - 7 * t + 2 * t * t}; }, [](float) { return 0.7f; }, 5),
                         kInk);
            pen.fill(ellipse({-4, -12}, 6, 2.2f, -0.3f), hex(0xffffff, 0.35f));
            break;
        // The 3 pixel lift is rotated by the head angle so that the helmet rises along the head's
        // own axis, not the canvas's. It puts the brim's lower edge at y = -6 + 3.2 = -2.8, level
        // with the top of the larger eye (1.5 - 4.3), so a bigger lift bares the forehead and a
        // smaller one covers the eye.
        case ZHead::Helmet: drawHelmet(LocalPen{c, Xform{rig.head + rotate({0, -3}, rig.headAngle), rig.headAngle, 1}}); break;
        case ZHead::Scalp: {
            pen.fill(ellipse({-3, -11}, 8, 4.5f, -0.2f), hex(0xd88a9a));
            pen.fill(ribbon([](float t) { return Vec2{-10 + 14 * t, -12 + 4 * std::sin(t * 6)}; }, [](float) { return 0.7f; }, 10), hex(0xa04a5a));
            const Shape aid = roundRect({7, -13}, {5, 2}, 1, 0.5f);
            pen.draw(aid, hex(0xf0d8b0), 1.4f);
            pen.fill(capsule({4.5f, -14}, {9.5f, -12}, 0.4f), hex(0xc0a080));
            break;
        }
        case ZHead::Sprout:
            pen.draw(roundRect({-8, -10}, {5, 2}, 1, -0.6f), hex(0xf0d8b0), 1.4f);
            break;
    }
}

Shape jaggedHem(float left, float right, float y, float depth) {
    // The outline runs left to right along the top, then back from right to left along the teeth,
    // so the polygon never crosses itself. The top lies 6 pixels above y to overlap the torso it
    // is united with.
    std::vector<Vec2> pts{{left, y - 6}, {right, y - 6}};
    const int teeth = 5;
    // With left = 50 and right = 75 the points fall at x = 75, 70, 65, 60, 55 and 50, and the odd
    // steps at 75, 65 and 55 hang lower by depth.
    for (int i = teeth; i >= 0; --i) {
        const float x = left + (right - left) * static_cast<float>(i) / teeth;
        pts.push_back({x, y + ((i % 2) ? depth : 0.0f)});
    }
    return polygon(pts);
}

void drawZombieTorso(Canvas& c, const ZombieLook& z, const Rig& rig) {
    const Build& b = z.build;
    // Everything here is given for the upright figure around kCenterX and hipY; rig.upper then
    // moves and leans it with the pose.
    const LocalPen pen{c, rig.upper};
    const Shape torso = restTorso(b);
    const float left = kCenterX - b.torsoHalfW, right = kCenterX + b.torsoHalfW;
    const float top = b.hipY - 2 * b.torsoHalfH, bottom = b.hipY;
    switch (z.top) {
        case ZTop::TornShirt: {
            const Shape shirt = unite(torso, jaggedHem(left + 1, right - 1, bottom + 3, 3));
            pen.draw(shirt, z.shirt);
            pen.shade(shirt, z.shirt, 3.0f);
            pen.draw(polygon({{kCenterX + 2, top + 12}, {kCenterX + 8, top + 10}, {kCenterX + 6, top + 17}, {kCenterX + 1, top + 16}}), z.skin, 1.2f);
            pen.fill(polygon({{kCenterX + 2, top}, {kCenterX + 10, top}, {kCenterX + 6, top + 6}}), z.skin);
            break;
        }
        case ZTop::Flannel: {
            const Shape shirt = unite(torso, jaggedHem(left + 1, right - 1, bottom + 2, 3));
            const Color base = z.shirt;
            pen.draw(shirt, Paint([base](Vec2 p) {
                         // Both directions have 5 pixel stripes, and the darkest squares are where
                         // two dark stripes cross: (2, 2) is in both, (12, 7) in a vertical one
                         // alone, (7, 7) in none. floor keeps the stripes even across zero, where
                         // a plain cast would make one twice as wide.
                         const bool v = static_cast<int>(std::floor(p.x / 5)) % 2 == 0;
                         const bool h = static_cast<int>(std::floor(p.y / 5)) % 2 == 0;
                         return v && h ? darker(base, 0.35f) : (v || h ? darker(base, 0.15f) : base);
                     }));
            pen.shade(shirt, base, 3.0f, 0.2f);
            // The belly shows below the shirt; cutting it with the torso, not the longer shirt,
            // keeps the ragged hem visible.
            pen.fill(intersect(torso, roundRect({kCenterX + 5, bottom - 6}, {7, 5}, 4)), lighter(z.skin, 0.05f));
            pen.fill(capsule({kCenterX + 3, bottom - 6}, {kCenterX + 7, bottom - 6}, 0.7f), darker(z.skin, 0.3f));
            break;
        }
        case ZTop::Armor: {
            pen.draw(unite(torso, jaggedHem(left + 1, right - 1, bottom + 3, 2.5f)), z.shirt);
            const Shape plate = roundRect({kCenterX + 1, top + 10}, {b.torsoHalfW - 1, 9}, 5);
            // The plate is 18 pixels high, from top + 1 to top + 19, so the gradient spans nearly
            // its full range on it.
            pen.draw(plate, pen.local(linear({0, top}, lighter(kSteel, 0.35f), {0, top + 20}, darker(kSteel, 0.1f))));
            pen.shade(plate, kSteel, 3.0f, 0.25f);
            for (Vec2 r : {Vec2{left + 4, top + 4}, Vec2{right - 3, top + 4}, Vec2{left + 4, top + 16}, Vec2{right - 3, top + 16}})
                pen.fill(circle(r, 1.2f), darker(kSteel, 0.4f));
            pen.fill(capsule({kCenterX + 4, top + 4}, {kCenterX - 1, top + 14}, 0.8f), darker(kSteel, 0.35f));
            pen.fill(band(torso, bottom - 5, bottom - 2), hex(0x5a3a22));
            break;
        }
        case ZTop::Target: {
            pen.draw(torso, kWhite);
            // Discs go from largest to smallest, each covering the middle of the one before, which
            // leaves rings 3 pixels wide. In another order the big disc would hide the rest.
            for (auto [r, col] : {std::pair{9.5f, hex(0xe03a3a)}, {6.5f, kWhite}, {3.5f, hex(0xe03a3a)}})
                pen.fill(intersect(torso, circle({kCenterX + 2, top + 12}, r)), col);
            pen.shade(torso, kWhite, 3.0f, 0.12f);
            break;
        }
    }
}

void drawZombieArm(Canvas& c, const ZombieLook& z, Vec2 s, Vec2 e, Vec2 h, bool back) {
    const Build& b = z.build;
    // The far arm is darkened by the same 0.12 as the far trouser leg, so both read as being
    // behind the body.
    const Color skin = back ? darker(z.skin, 0.12f) : z.skin;
    const bool armour = z.top == ZTop::Armor;
    const Color sleeve = z.top == ZTop::Target ? kWhite : (back ? darker(z.shirt, 0.12f) : z.shirt);
    drawArm(c, s, e, h, b, skin, skin, true);
    if (armour) {
        const Shape pad = ellipse(s + Vec2{0, 0.5f}, 6.5f, 5, 0.3f);
        c.draw(pad, back ? darker(kSteel, 0.15f) : kSteel, 2.5f);
        shadeShape(c, pad, kSteel, 2.0f);
    } else {
        // The sleeve covers the first 80 percent of the upper arm and is 1.2 wider than the arm,
        // so it hides the skin beneath and stops short of the elbow.
        const Shape cuff = capsule(s, lerp(s, e, 0.8f), b.armR + 1.2f);
        c.draw(cuff, sleeve, 2.5f);
        shadeShape(c, cuff, sleeve, 2.0f);
    }
    // Fingers reaching forward.
    const Vec2 d = normalized(h - e);
    // The second vector is the forearm direction turned by a right angle, and k puts one finger on
    // each side. For an arm pointing right they run from (2.5, ±2) to (4.5, ±2.2) relative to the
    // hand.
    for (float k : {-1.0f, 1.0f}) c.draw(capsule(h + d * 2.5f + Vec2{-d.y, d.x} * (k * 2.0f), h + d * 4.5f + Vec2{-d.y, d.x} * (k * 2.2f), 1.3f), skin, 1.6f);
}

Canvas zombieFrame(const ZombieLook& z, int frame) {
    const bool dummy = z.head == ZHead::Sprout;
    const Pose pose = walkPose(frame, dummy);
    const Rig rig = makeRig(pose, z.build);
    Canvas c(128, 128);
    // The call order below is the depth order: shadow, far arm, far leg, near leg, torso, head,
    // near arm. The torso hides the tops of the legs, and the near arm passes in front of
    // everything.
    softGroundShadow(c, 16);
    drawZombieArm(c, z, rig.shoulderBack, rig.elbowBack, rig.handBack, true);
    drawLeg(c, rig.hipBack, rig.ankleBack, z.build, darker(z.pants, 0.12f), darker(z.shoes, 0.1f));
    drawLeg(c, rig.hipFront, rig.ankleFront, z.build, z.pants, z.shoes);
    if (!dummy) c.fill(polygon({rig.hipFront + Vec2{-3, 6}, rig.hipFront + Vec2{3, 6}, rig.hipFront + Vec2{1, 9}}), z.skin);
    drawZombieTorso(c, z, rig);
    drawZombieHead(c, z, rig);
    drawZombieArm(c, z, rig.shoulderFront, rig.elbowFront, rig.handFront, false);
    // Mirroring comes last, so the drawing code can treat +x as forwards; highlights placed on the
    // left end up on the right.
    return c.flippedHorizontally();
}

const ZombieLook kZombie1{hex(0x8cc46a), hex(0x4a7ac0), hex(0x6a4a32), hex(0x5a4638), ZTop::TornShirt, ZHead::Tufts,
                          zombieBuild(11.5f, 18.5f, 17.5f)};
const ZombieLook kZombie2{hex(0x9ab4c4), hex(0xc83a3a), hex(0x3a4a6a), hex(0x3a2e2a), ZTop::Flannel, ZHead::Bald,
                          zombieBuild(14.0f, 19.5f, 17.0f)};
// drawHelmet has fixed sizes and does not read the build: its dome reaches 21 to 23 pixels
// sideways against a head radius of 18.5. A much wider head would stick out from under it.
const ZombieLook kArmor{hex(0x9cb45a), hex(0x5a4a6a), hex(0x5a4a3a), hex(0x3a3030), ZTop::Armor, ZHead::Helmet,
                        zombieBuild(13.0f, 18.5f, 17.5f)};
const ZombieLook kTuto{hex(0xb8ec9a), kWhite, hex(0x7a9ad8), hex(0xf0f0f0), ZTop::Target, ZHead::Sprout,
                       zombieBuild(12.5f, 20.5f, 19.0f)};

}  // namespace

void addZombieJobs(std::vector<Job>& jobs) {
    jobs.push_back([](AssetSink& sink) {
        // A copy with a different head, so the armoured zombie keeps its body, colours and pose
        // when the helmet is gone, and the two sets of frames line up.
        ZombieLook bare = kArmor;
        bare.head = ZHead::Scalp;
        const std::pair<const char*, ZombieLook> kinds[] = {
            {"Zombie1", kZombie1}, {"Zombie2", kZombie2}, {"ArmorZombie", kArmor}, {"ArmorZombieBare", bare}, {"TutoZombie", kTuto}};
        // Five looks with two frames each give ten pictures, such as ArmorZombieBare_1.png. The
        // second loop's limit matches the two poses of walkPose.
        for (const auto& [name, look] : kinds)
            for (int f = 0; f < 2; ++f)
                sink.png(std::string("Sprite/Zombies/") + name + "_" + std::to_string(f) + ".png", zombieFrame(look, f));

        Canvas helmet(48, 40);
        // At scale 0.9 the brim spans x from about 2 to 45 and the dome's top is near y = 7, so
        // the helmet fits 48 by 40 with space for its outline. It is mirrored like the frames, so
        // it matches the one being worn.
        drawHelmet(LocalPen{helmet, Xform{{24.5f, 31}, 0, 0.9f}});
        sink.png("Sprite/Zombies/Helmet.png", helmet.flippedHorizontally());
    });
}

}  // namespace artgen
