// A floating-point RGBA picture with antialiased shape filling, outlines, soft shadows and layering.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "color.h"
#include "shape.h"

namespace artgen {

// Colour as a function of position: a flat colour or a gradient.
class Paint {
public:
    Paint(Color c) : solid_(c) {}  // implicit: a flat colour is the common paint
    explicit Paint(std::function<Color(Vec2)> f) : fn_(std::move(f)) {}
    Color at(Vec2 p) const { return fn_ ? fn_(p) : solid_; }

private:
    Color solid_{};
    std::function<Color(Vec2)> fn_;
};

Paint linear(Vec2 p0, Color c0, Vec2 p1, Color c1);
inline Paint vertical(float y0, Color c0, float y1, Color c1) { return linear({0, y0}, c0, {0, y1}, c1); }
Paint radial(Vec2 c, float r, Color inner, Color outer);
// Vertical gradient through several (y, colour) stops in increasing y.
Paint verticalStops(std::vector<std::pair<float, Color>> stops);

class Canvas {
public:
    Canvas(int width, int height, Color fill = kClear);

    int width() const { return w_; }
    int height() const { return h_; }

    void fill(const Shape& s, const Paint& paint);
    // Fill with a dark outline of `outline` pixels around the shape, the cartoon building block.
    void draw(const Shape& s, const Paint& paint, float outline = 3.0f, Color ink = kInk);
    void stroke(const Shape& s, float width, Color ink);
    // Fill whose edge fades over `feather` pixels each side: shadows, glows, fog.
    void soft(const Shape& s, Color c, float feather);
    // Everything below the curve y = top(x), down to the bottom: hills, mountains, ground.
    void fillBelow(const std::function<float(float)>& top, const Paint& paint, float outline = 0,
                   Color ink = kInk);

    // Straight-alpha pixel read; premultiplied internally.
    Color pixel(int x, int y) const;
    void blend(int x, int y, Color c, float coverage);

    void composite(const Canvas& src, float alpha = 1, int dx = 0, int dy = 0);
    // Draws `src` mapped through `xf` (source pixel -> this canvas), bilinear.
    void compositeTransformed(const Canvas& src, const Xform& xf, float alpha = 1);
    Canvas flippedHorizontally() const;
    // Adds a band of `ink` `radius` pixels wide around everything already drawn.
    void outlineContent(float radius, Color ink);
    // Multiplies the alpha of every pixel (keeps the picture, makes it see-through).
    void fade(float alpha);
    void blur(int radius);
    // Smallest box holding pixels with alpha above `threshold`.
    Box contentBox(float threshold = 0.05f) const;

    bool savePng(const std::string& path) const;

private:
    struct Px {
        float r, g, b, a;
    };
    int w_, h_;
    std::vector<Px> px_;

    void blendPremul(int x, int y, Px c, float coverage);
    Px sample(float x, float y) const;
    template <typename F>
    void forBox(const Box& box, F&& f);
};

}  // namespace artgen
