// Reusable pieces of the map backgrounds: skylines, mountains, trees, ground layers, sky lights.
#pragma once

#include <functional>

#include "canvas.h"

namespace artgen {

constexpr int kMapW = 1472, kMapH = 832;
constexpr float kGroundLine = 492.0f;  // row of the heroes' feet

// A wavy skyline y(x): a base height plus a few sine waves with seeded phases; wraps nothing.
struct Ridge {
    float base;
    float amplitude;
    float wavelength;
    uint64_t seed;

    float operator()(float x) const;
};

// A mountain range: piecewise peaks with seeded positions and heights.
class Peaks {
public:
    Peaks(float base, float minH, float maxH, float spacing, uint64_t seed);
    float operator()(float x) const;
    // Height of snow below the crest at x (more on high peaks).
    float snowDepth(float x) const;
    // Whether x lies left of the peak that forms the crest there.
    bool leftFace(float x) const;

private:
    struct Peak {
        float x, h;
    };
    std::vector<Peak> peaks_;
    float base_;
};

struct MountainColors {
    Color lit, shade, snowLit, snowShade;
};
void drawMountains(Canvas& c, const Peaks& p, const MountainColors& col, float snowScale, bool lightFromLeft);

// Fills below a ridge with a vertical gradient and an optional soft outline.
void drawHills(Canvas& c, const std::function<float(float)>& top, Color topColor, Color bottomColor, float outline = 0,
               Color ink = kInk);

void roundTree(Canvas& c, Vec2 base, float size, Color leaves, Color trunk, float outline, Rng& rng);
void pineTree(Canvas& c, Vec2 base, float size, Color needles, Color trunk, float outline, Color snow = kClear);
void palmTree(Canvas& c, Vec2 base, float size, Color leaves, Color trunk, float outline, float lean);
void deadTree(Canvas& c, Vec2 base, float size, Color wood);
void lollipopTree(Canvas& c, Vec2 base, float size, Color candy, Color stripe, float outline);
void cottonTree(Canvas& c, Vec2 base, float size, Color puff, Color stick, float outline, Rng& rng);
void mushroom(Canvas& c, Vec2 base, float size, Color cap, Color stem, float outline);
void crystal(Canvas& c, Vec2 base, float size, float angle, Color lit, Color shade, float outline);
void tombstone(Canvas& c, Vec2 base, float size, Color stone, float outline, int kind);
void bush(Canvas& c, Vec2 base, float size, Color leaves, float outline, Rng& rng);
void fern(Canvas& c, Vec2 base, float size, float angle, Color leaf, float outline);
void vine(Canvas& c, float x, float length, Color stem, Color leaf, Rng& rng);

void sun(Canvas& c, Vec2 at, float r, Color core, Color glow);
void moon(Canvas& c, Vec2 at, float r, Color face, Color glow);
void stars(Canvas& c, float maxY, int count, Color col, Rng& rng);
void fogBand(Canvas& c, float y, float height, Color col);

// The ground under the line: a lip (grass, snow, frosting) over layered soil with stones.
struct GroundStyle {
    Color lip, lipShade, soilTop, soilBottom, stripe, stone, speck;
    float lipDepth;
    enum class Edge { Grass, Snow, Frosting, Moss } edge;
};
void drawGround(Canvas& c, const GroundStyle& g, Rng& rng);

}  // namespace artgen
