// The six maps, 23 x 13 world units at 64 px each: sky, layered scenery and the ground,
// whose top row is the line the heroes and zombies stand on.
#include <cmath>

#include "map_scenery.h"
#include "output.h"

namespace artgen {

// Paints six background images in code and queues the jobs that write them out. Each map function
// starts from a sky gradient, lays ridges from back to front with props along their crests, and
// ends with the ground, so later calls cover earlier ones and call order is depth order. Since y
// grows downward, a ridge with a smaller base sits higher and reads as farther away. Randomness
// comes from generators with fixed seeds. Queuing draws nothing; a map is painted when its job
// runs, and its clouds go to a separate image.
Canvas cloudLayer(int mapIndex);

namespace {

Canvas skyCanvas(std::vector<std::pair<float, Color>> stops) {
    Canvas c(kMapW, kMapH);
    // The extra 2 pixels push the rectangle's edges outside the canvas, so the border pixels are
    // fully covered.
    c.fill(roundRect({kMapW / 2.0f, kMapH / 2.0f}, {kMapW / 2.0f + 2, kMapH / 2.0f + 2}, 0), verticalStops(std::move(stops)));
    return c;
}

// Walks a ridge from left to right and calls place with a point 6 px below the crest, so a prop's
// foot sinks into the hill already painted. A step of 120 with jitter 50 gives gaps of 70 to 170;
// jitter must stay below step or x could stall or move back. The same generator feeds place and
// the spacing, so an extra draw inside a callback shifts every later prop.
template <typename F>
void along(const Ridge& r, float from, float step, float jitter, uint64_t seed, F&& place) {
    Rng rng(seed);
    // Running 60 px past the right edge lets a prop whose foot is off canvas still show its near
    // side.
    for (float x = from; x < kMapW + 60; x += step + rng.range(-jitter, jitter)) place(Vec2{x, r(x) + 6}, rng);
}

void flowers(Canvas& c, const Ridge& r, Rng& rng) {
    const Color petals[] = {hex(0xffffff), hex(0xfff07a), hex(0xff9ac8), hex(0xc8a8ff)};
    for (int i = 0; i < 60; ++i) {
        const float x = rng.range(0, kMapW);
        // Keeps flowers on the strip between the crest and the ground line. The lower bound passes
        // the upper one, 488, once the ridge dips below y = 480, so a ridge used here has to stay
        // above that.
        const Vec2 p{x, rng.range(r(x) + 8, kGroundLine - 4)};
        const Color k = petals[rng.below(4)];
        for (int j = 0; j < 5; ++j) {
            const float a = static_cast<float>(j) * 2 * kPi / 5;
            c.fill(circle(p + Vec2{std::cos(a), std::sin(a)} * 2.6f, 2.0f), k);
        }
        // Painted last to cover the inner ends of the petals.
        c.fill(circle(p, 1.6f), hex(0xffb020));
    }
}

Canvas greenMap() {
    Canvas c = skyCanvas({{0, hex(0x4aa8ec)}, {300, hex(0x9ad4f6)}, {480, hex(0xdaf2ff)}});
    sun(c, {1210, 120}, 54, hex(0xffe870), hex(0xfff8d0));
    const Ridge far{335, 42, 760, 1}, mid{398, 30, 540, 2}, near{462, 12, 250, 3};
    drawHills(c, far, hex(0xb2dcc0), hex(0x9ccaa8));
    along(far, 20, 120, 50, 21, [&](Vec2 p, Rng& rng) { roundTree(c, p, rng.range(36, 52), hex(0x90c8a0), hex(0x9aa890), 0, rng); });
    drawHills(c, mid, hex(0x8ccc74), hex(0x6ab45a), 2.5f, hex(0x4a8a44));
    along(mid, 60, 170, 70, 22, [&](Vec2 p, Rng& rng) { roundTree(c, p, rng.range(70, 110), hex(0x52a24c), hex(0x8a5a3a), 2.5f, rng); });
    drawHills(c, near, hex(0x62b650), hex(0x4fa040), 2.5f, hex(0x3a7a34));
    // Flowers and ground share this generator in turn, so changing the number of flowers also
    // changes the random details of the ground.
    Rng rng(23);
    along(near, 0, 140, 50, 24, [&](Vec2 p, Rng& r) { bush(c, p + Vec2{0, 4}, r.range(40, 64), hex(0x58aa48), 2.5f, r); });
    flowers(c, near, rng);
    drawGround(c, {hex(0x74c850), hex(0x4f9e3a), hex(0xb07c4e), hex(0x70482a), hex(0x6a4428), hex(0x9a8a7a), hex(0x5a3a22), 26,
                   GroundStyle::Edge::Grass},
               rng);
    return c;
}

// base is the bottom centre and s scales everything: the body rises 0.8 s and spans 1.1 s, so s =
// 30 gives about 24 by 33 px before the outline.
void pumpkin(Canvas& c, Vec2 base, float s) {
    // The three lobes are merged into one shape so that the outline follows the whole silhouette
    // instead of crossing it at each lobe.
    const Shape body = unite(unite(ellipse(base + Vec2{0, -s * 0.4f}, s * 0.5f, s * 0.4f), ellipse(base + Vec2{-s * 0.25f, -s * 0.4f}, s * 0.3f, s * 0.38f)),
                             ellipse(base + Vec2{s * 0.25f, -s * 0.4f}, s * 0.3f, s * 0.38f));
    // The stem starts at 0.75 s, just under the body's top at 0.8 s. Stem and halo come before the
    // body, which hides the stem's lower end and the middle of the glow.
    c.draw(capsule(base + Vec2{0, -s * 0.75f}, base + Vec2{s * 0.08f, -s * 0.95f}, s * 0.06f), hex(0x4a6a2a), 2, hex(0x1a1420));
    c.soft(circle(base + Vec2{0, -s * 0.4f}, s * 0.8f), hex(0xffa020, 0.2f), s * 0.5f);
    c.draw(body, hex(0xf08a20), 2.5f, hex(0x1a1420));
    const Color glow = hex(0xfff07a);
    c.fill(polygon({base + Vec2{-s * 0.28f, -s * 0.5f}, base + Vec2{-s * 0.1f, -s * 0.5f}, base + Vec2{-s * 0.19f, -s * 0.66f}}), glow);
    c.fill(polygon({base + Vec2{s * 0.1f, -s * 0.5f}, base + Vec2{s * 0.28f, -s * 0.5f}, base + Vec2{s * 0.19f, -s * 0.66f}}), glow);
    c.fill(polygon({base + Vec2{-s * 0.3f, -s * 0.3f}, base + Vec2{s * 0.3f, -s * 0.3f}, base + Vec2{s * 0.15f, -s * 0.18f},
                    base + Vec2{0, -s * 0.26f}, base + Vec2{-s * 0.15f, -s * 0.18f}}),
           glow);
}

Canvas darkMap() {
    Canvas c = skyCanvas({{0, hex(0x0e1030)}, {260, hex(0x2a2050)}, {480, hex(0x5a3a6a)}});
    Rng rng(31);
    stars(c, 360, 150, hex(0xfff8e0), rng);
    moon(c, {1130, 140}, 52, hex(0xfff2c8), hex(0xc8b8ff));
    const Ridge far{385, 22, 620, 4}, mid{432, 16, 420, 5}, near{474, 6, 300, 6};
    drawHills(c, far, hex(0x2c2a4c), hex(0x2a2846));
    along(far, 0, 46, 16, 32, [&](Vec2 p, Rng& r) { pineTree(c, p + Vec2{0, 8}, r.range(80, 140), hex(0x2a2848), hex(0x2a2848), 0); });
    // Lies between two ridges in paint order, so it veils the far pines but leaves the middle
    // hills clear.
    fogBand(c, 420, 60, hex(0xc8b8e8, 0.16f));
    drawHills(c, mid, hex(0x1e1c36), hex(0x1a1830));
    along(mid, 30, 120, 50, 33, [&](Vec2 p, Rng& r) {
        if (r.below(3) == 0) {
            deadTree(c, p + Vec2{0, 6}, r.range(90, 130), hex(0x18162c));
        } else {
            pineTree(c, p + Vec2{0, 8}, r.range(90, 150), hex(0x1c1a32), hex(0x1c1a32), 0);
        }
    });
    fogBand(c, 462, 70, hex(0xc8b8e8, 0.22f));
    drawHills(c, near, hex(0x46465e), hex(0x3a3a52), 2.0f, hex(0x1a1828));
    along(near, 40, 190, 60, 34, [&](Vec2 p, Rng& r) { tombstone(c, p + Vec2{0, 4}, r.range(34, 50), hex(0x8a88a0), 2.5f, r.below(2)); });
    // The pumpkins stand 2 px below the ground line and are painted before the ground, which then
    // overlaps their bases.
    pumpkin(c, {300, kGroundLine + 2}, 30);
    pumpkin(c, {1020, kGroundLine + 2}, 24);
    drawGround(c, {hex(0x667c6a), hex(0x42544a), hex(0x42364e), hex(0x241c2e), hex(0x16121e), hex(0x5a5468), hex(0x8a7a9a), 24,
                   GroundStyle::Edge::Grass},
               rng);
    return c;
}

// With y pointing down, angles from pi to 2 pi trace the upper half of the circle. Radii shrink by
// 14 px per band, so r = 360 runs from 360 outside to 290 inside.
void rainbow(Canvas& c, Vec2 centre, float r) {
    const Color bands[] = {hex(0xff6a8a), hex(0xffb060), hex(0xfff07a), hex(0x8ae88a), hex(0x7ac8ff), hex(0xb08aff)};
    for (int i = 0; i < 6; ++i) c.fill(arc(centre, r - static_cast<float>(i) * 14, 7.5f, kPi, 2 * kPi), withAlpha(bands[i], 0.35f));
}

Canvas pinkMap() {
    Canvas c = skyCanvas({{0, hex(0xff9ccc)}, {260, hex(0xffc4e0)}, {480, hex(0xfff0f6)}});
    // The arc's ends lie at y = 470, well below the far crest around 345, so the hills painted
    // next hide them.
    rainbow(c, {360, 470}, 360);
    sun(c, {1190, 120}, 46, hex(0xfff4c0), hex(0xffffff));
    const Ridge far{345, 40, 620, 7}, mid{402, 28, 480, 8}, near{466, 10, 240, 9};
    drawHills(c, far, hex(0xf4c8f0), hex(0xe8b4e8));
    along(far, 10, 110, 40, 41, [&](Vec2 p, Rng& r) { cottonTree(c, p, r.range(40, 60), r.below(2) ? hex(0xf8dcf8) : hex(0xd8f0fa), hex(0xf0d0f0), 0, r); });
    drawHills(c, mid, hex(0xffb0d4), hex(0xff94c2), 2.5f, hex(0xd0609a));
    along(mid, 50, 150, 60, 42, [&](Vec2 p, Rng& r) {
        switch (r.below(3)) {
            case 0: lollipopTree(c, p, r.range(80, 110), hex(0xff5a9a), hex(0xfff4fa), 2.5f); break;
            case 1: lollipopTree(c, p, r.range(80, 110), hex(0x5ad8c0), hex(0xfff4fa), 2.5f); break;
            default: cottonTree(c, p, r.range(80, 110), r.below(2) ? hex(0xbff0ff) : hex(0xfff0a0), hex(0xfff4fa), 2.5f, r); break;
        }
    });
    drawHills(c, near, hex(0xff86ba), hex(0xf070a8), 2.5f, hex(0xc0508a));
    along(near, 20, 120, 40, 43, [&](Vec2 p, Rng& r) {
        if (r.below(2)) {
            mushroom(c, p + Vec2{0, 6}, r.range(30, 46), r.below(2) ? hex(0xff5a8a) : hex(0xa878ff), hex(0xfff4ea), 2.5f);
        } else {
            bush(c, p + Vec2{0, 4}, r.range(36, 56), hex(0xff9acb), 2.5f, r);
        }
    });
    Rng rng(44);
    drawGround(c, {hex(0xff8cc0), hex(0xf06aa8), hex(0x9a5a3a), hex(0x6a3a24), hex(0xfff0e0), hex(0xd89a6a), hex(0xffffff), 24,
                   GroundStyle::Edge::Frosting},
               rng);
    return c;
}

Canvas deepGreenMap() {
    Canvas c = skyCanvas({{0, hex(0x5ac8b0)}, {260, hex(0xa0e8cc)}, {480, hex(0xdcf8e4)}});
    // Four faint light shafts slant down to the left, widening from 60 px at the top to 120 px at
    // y = 480. The first spans x 900 to 960 above and 640 to 760 below; the ridges then cover the
    // lower ends.
    for (int i = 0; i < 4; ++i) {
        const float x = 900 + static_cast<float>(i) * 140;
        c.fill(polygon({{x, 0}, {x + 60, 0}, {x - 140, 480}, {x - 260, 480}}), hex(0xffffff, 0.08f));
    }
    const Ridge far{330, 36, 300, 10}, mid{392, 30, 260, 11}, near{470, 8, 200, 12};
    drawHills(c, far, hex(0x82ccae), hex(0x74c0a2));
    along(far, 0, 70, 20, 51, [&](Vec2 p, Rng& r) { roundTree(c, p + Vec2{0, 10}, r.range(70, 100), hex(0x76c0a2), hex(0x76c0a2), 0, r); });
    drawHills(c, mid, hex(0x3e9e6e), hex(0x32885e), 2.5f, hex(0x1e5a3e));
    along(mid, 30, 110, 40, 52, [&](Vec2 p, Rng& r) {
        if (r.below(2)) {
            palmTree(c, p + Vec2{0, 4}, r.range(110, 150), hex(0x3aa060), hex(0x8a6a4a), 2.5f, r.range(-0.6f, 0.6f));
        } else {
            roundTree(c, p + Vec2{0, 8}, r.range(100, 140), hex(0x2e8a5a), hex(0x6a4a32), 2.5f, r);
        }
    });
    Rng rng(53);
    for (int i = 0; i < 9; ++i) vine(c, 60 + static_cast<float>(i) * 165 + rng.range(-40, 40), rng.range(80, 200), hex(0x3a7a3a), hex(0x4aa04a), rng);
    drawHills(c, near, hex(0x2a7a40), hex(0x246e38), 2.5f, hex(0x164a26));
    along(near, 0, 90, 30, 54, [&](Vec2 p, Rng& r) {
        // Three fronds fan out from one foot. The jitter of 0.2 is less than half the 0.6 between
        // them, so neighbouring fronds never swap sides.
        for (int k = -1; k <= 1; ++k) fern(c, p + Vec2{0, 10}, r.range(40, 62), static_cast<float>(k) * 0.6f + r.range(-0.2f, 0.2f), hex(0x2e8a40), 2.0f);
    });
    drawGround(c, {hex(0x4aa040), hex(0x2e7a30), hex(0x5a4030), hex(0x2e2016), hex(0x2a1a10), hex(0x6a7a5a), hex(0x8ac060), 24,
                   GroundStyle::Edge::Moss},
               rng);
    return c;
}

// Everything that differs between the two ice scenes apart from the seed. Both callers fill it by
// position, so adding or moving a field means changing both lists.
struct IcePalette {
    std::vector<std::pair<float, Color>> sky;
    Vec2 sunAt;
    float sunR;
    Color sunCore, sunGlow;
    MountainColors far, mid;
    Color hill, hillInk, pine, pineSnow, crystalLit, crystalShade;
    GroundStyle ground;
    // Turns on the stars and the crystal clusters; when false, the two crystal colours are not
    // read.
    bool crystals;
};

// Uses seed through seed + 5 for its separate generators and ridges, so callers need seeds at
// least 6 apart to avoid sharing sequences; 60 and 70 are.
Canvas iceMap(const IcePalette& p, uint64_t seed) {
    Canvas c = skyCanvas(p.sky);
    Rng rng(seed);
    if (p.crystals) stars(c, 200, 40, hex(0xffffff), rng);
    sun(c, p.sunAt, p.sunR, p.sunCore, p.sunGlow);
    // Mountain faces are lit from the sun's side of the middle, x = 736: a sun at 250 lights from
    // the left, one at 1150 from the right.
    const bool fromLeft = p.sunAt.x < kMapW / 2.0f;
    drawMountains(c, Peaks(420, 150, 270, 250, seed + 1), p.far, 1.2f, fromLeft);
    drawMountains(c, Peaks(452, 80, 175, 190, seed + 2), p.mid, 1.0f, fromLeft);
    const Ridge hill{446, 14, 500, seed + 3}, near{478, 7, 180, seed + 4};
    drawHills(c, hill, p.hill, darker(p.hill, 0.06f), 2.0f, p.hillInk);
    along(hill, 10, 75, 30, seed + 5, [&](Vec2 at, Rng& r) {
        // The flag is tested first, so a map without crystals makes no draw here and its pine
        // sequence is untouched by the choice.
        if (p.crystals && r.below(3) == 0) {
            // A cluster of three, 12 px apart, with the outer two tilted 0.35 either way. A drawn
            // size of 50 becomes 60 in the centre or 40 at a side.
            for (int k = -1; k <= 1; ++k) crystal(c, at + Vec2{static_cast<float>(k) * 12, 8}, r.range(40, 70) * (k == 0 ? 1.2f : 0.8f), static_cast<float>(k) * 0.35f, p.crystalLit, p.crystalShade, 2.0f);
        } else {
            pineTree(c, at + Vec2{0, 8}, r.range(60, 95), p.pine, darker(p.pine, 0.3f), 2.0f, p.pineSnow);
        }
    });
    drawHills(c, near, lighter(p.hill, 0.4f), p.hill, 2.0f, p.hillInk);
    drawGround(c, p.ground, rng);
    return c;
}

Canvas iceMountainMap() {
    return iceMap({{{0, hex(0x6ab4ec)}, {260, hex(0xaad8f6)}, {480, hex(0xeaf6ff)}},
                   {250, 110}, 44, hex(0xfff6c8), hex(0xffffff),
                   {hex(0xbcd4ee), hex(0x9cbade), hex(0xffffff), hex(0xdce8f8)},
                   {hex(0x7ea4d0), hex(0x5a80b0), hex(0xf6fbff), hex(0xc8dcf0)},
                   hex(0xe6f0fc), hex(0x90acd0), hex(0x2e6a78), hex(0xf4faff), kWhite, kWhite,
                   {hex(0xf8fcff), hex(0xcfe2f6), hex(0xa8cbe8), hex(0x6890c0), hex(0x5a84b4), hex(0xd8ecff), hex(0xffffff), 26,
                    GroundStyle::Edge::Snow},
                   false},
                  60);
}

Canvas pinkIceMountainMap() {
    return iceMap({{{0, hex(0x9a7ad8)}, {240, hex(0xe0a0d8)}, {480, hex(0xffd8e4)}},
                   {1150, 300}, 58, hex(0xfff0d0), hex(0xffb0c8),
                   {hex(0xecc4ea), hex(0xcaa2d8), hex(0xfff4fa), hex(0xf0d0ea)},
                   {hex(0xcc94cc), hex(0xa070b0), hex(0xffeef8), hex(0xe8c0e0)},
                   hex(0xfce4f2), hex(0xc890c0), hex(0x8a5a9a), hex(0xfff0f8), hex(0xffc0e6), hex(0xe07ac0),
                   {hex(0xfff4fa), hex(0xf0c8e0), hex(0xe0a8d0), hex(0x9a6298), hex(0x905890), hex(0xffd0ec), hex(0xffffff), 26,
                    GroundStyle::Edge::Snow},
                   true},
                  70);
}

}  // namespace

void addMapJobs(std::vector<Job>& jobs) {
    using Maker = Canvas (*)();
    // The jobs run after this function has returned and read the table without capturing it, which
    // works because it is static. Row order matters too, since the row number is also the index
    // given to cloudLayer.
    static const std::pair<const char*, Maker> maps[] = {
        {"GREEN", greenMap}, {"DARK", darkMap}, {"PINK", pinkMap}, {"DEEP_GREEN", deepGreenMap},
        {"ICE_MOUNTAIN", iceMountainMap}, {"PINK_ICE_MOUNTAIN", pinkIceMountainMap}};
    // The bound has to match the number of rows. Each row adds two jobs, such as GREEN.png and
    // GREEN_clouds.png, and each captures its own copy of i.
    for (int i = 0; i < 6; ++i) {
        jobs.push_back([i](AssetSink& sink) { sink.png(std::string("Sprite/Maps/") + maps[i].first + ".png", maps[i].second()); });
        jobs.push_back([i](AssetSink& sink) { sink.png(std::string("Sprite/Maps/") + maps[i].first + "_clouds.png", cloudLayer(i)); });
    }
}

}  // namespace artgen
