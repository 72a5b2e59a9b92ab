/*
 * Rasterises shapes given as signed distances onto a floating-point pixel grid and writes the
 * result as a PNG. Shape drawing walks a clipped box of pixels, turns the distance at each pixel
 * centre into a coverage from 0 to 1 and blends the paint over what is there, so the order of
 * calls is the layering. Pixels are stored premultiplied by alpha, which lets blending, resampling
 * and blurring work on plain sums. Colours are straight alpha at the public interface and are
 * converted on the way in and out.
 */
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace artgen {

// Projects the point onto the axis p0 to p1 and clamps, so colours stay constant beyond both ends.
// From (0,0) to (0,10), a point at y = 2.5 gives 25 / 100 = 0.25.
Paint linear(Vec2 p0, Color c0, Vec2 p1, Color c1) {
    const Vec2 d = p1 - p0;
    // The floor keeps coinciding end points from dividing zero by zero; such a paint is c0
    // everywhere.
    const float len2 = std::max(dot(d, d), 1e-6f);
    return Paint([=](Vec2 p) { return mix(c0, c1, clamp01(dot(p - p0, d) / len2)); });
}

// Reaches `outer` at distance r and stays there. r must be positive, as the centre would otherwise
// compute 0 / 0.
Paint radial(Vec2 c, float r, Color inner, Color outer) {
    return Paint([=](Vec2 p) { return mix(inner, outer, clamp01(length(p - c) / r)); });
}

// Needs at least one stop, because front() and back() are read unchecked.
Paint verticalStops(std::vector<std::pair<float, Color>> stops) {
    return Paint([stops = std::move(stops)](Vec2 p) {
        if (p.y <= stops.front().first) return stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (p.y <= stops[i].first) {
                // Reached only when p.y lies past stop i - 1, so the divisor is positive for
                // ordered stops. Two stops with the same y therefore make a hard edge, not a
                // division by zero.
                const float t = (p.y - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
                return mix(stops[i - 1].second, stops[i].second, smoothstep(0, 1, t));
            }
        }
        return stops.back().second;
    });
}

Canvas::Canvas(int width, int height, Color fill) : w_(width), h_(height) {
    px_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_),
               Px{fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a});
}

// Calls f with each pixel and its centre. The extra pixel per side leaves room for the antialiased
// edge: x from 10.4 to 20.2 visits columns 9 to 22. A box that lies well off the canvas or is
// inside out yields no calls.
template <typename F>
void Canvas::forBox(const Box& box, F&& f) {
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x0)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y0)) - 1);
    const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(box.x1)) + 1);
    const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(box.y1)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) f(x, y, Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

// Source-over blending. Pixels outside the canvas are dropped here, which lets composite pass any
// offset. Opaque red at coverage 0.5 over opaque black gives k = 0.5, red 0.5 and alpha 1.
void Canvas::blendPremul(int x, int y, Px c, float coverage) {
    if (coverage <= 0 || x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Px& d = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    const float k = 1 - c.a * coverage;
    d.r = c.r * coverage + d.r * k;
    d.g = c.g * coverage + d.g * k;
    d.b = c.b * coverage + d.b * k;
    d.a = c.a * coverage + d.a * k;
}

void Canvas::blend(int x, int y, Color c, float coverage) {
    blendPremul(x, y, Px{c.r * c.a, c.g * c.a, c.b * c.a, c.a}, coverage);
}

// Has no bounds check, unlike blend, so x and y must lie on the canvas.
Color Canvas::pixel(int x, int y) const {
    const Px& p = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    // Dividing by an alpha near zero would blow up the colour, so such pixels read as clear.
    if (p.a <= 1e-6f) return kClear;
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::fill(const Shape& s, const Paint& paint) {
    forBox(s.box, [&](int x, int y, Vec2 p) {
        // A one-pixel ramp across the contour: a centre on the edge gets 0.5, one 0.3 inside gets
        // 0.8.
        const float cov = clamp01(0.5f - s(p));
        if (cov > 0) blend(x, y, paint.at(p), cov);
    });
}

void Canvas::draw(const Shape& s, const Paint& paint, float outline, Color ink) {
    forBox(s.box.grown(outline), [&](int x, int y, Vec2 p) {
        const float d = s(p);
        const float co = clamp01(0.5f - (d - outline));
        if (co <= 0) return;
        // Ink goes under the whole shape, not just the ring, so the soft edge of the fill mixes
        // with ink and not with the background. A translucent paint lets this ink show through.
        if (outline > 0) blend(x, y, ink, co);
        const float cf = clamp01(0.5f - d);
        if (cf > 0) blend(x, y, paint.at(p), cf);
    });
}

void Canvas::stroke(const Shape& s, float width, Color ink) {
    forBox(s.box.grown(width), [&](int x, int y, Vec2 p) {
        // Folding the distance centres the line on the contour: width 4 covers 2 pixels on each
        // side.
        const float d = std::fabs(s(p)) - width / 2;
        const float cov = clamp01(0.5f - d);
        if (cov > 0) blend(x, y, ink, cov);
    });
}

void Canvas::soft(const Shape& s, Color c, float feather) {
    forBox(s.box.grown(feather), [&](int x, int y, Vec2 p) {
        // Coverage is 1 at `feather` inside, 0.5 on the edge and 0 at `feather` outside. feather
        // must be above zero, since smoothstep divides by its range.
        const float cov = 1 - smoothstep(-feather, feather, s(p));
        if (cov > 0) blend(x, y, c, cov);
    });
}

void Canvas::fillBelow(const std::function<float(float)>& top, const Paint& paint, float outline, Color ink) {
    for (int x = 0; x < w_; ++x) {
        const float fx = static_cast<float>(x) + 0.5f;
        const float yt = top(fx);
        const float slope = top(fx + 0.5f) - top(fx - 0.5f);
        // Turns the vertical gap into an approximate distance to the curve. At slope 1, k is 0.707
        // and a gap of 10 counts as 7.07, which keeps outlines even on steep hills.
        const float k = 1.0f / std::sqrt(1 + slope * slope);
        // On a slope the outline reaches outline / k rows above the curve, plus two rows for the
        // soft edge.
        const int ys = std::max(0, static_cast<int>(std::floor(yt - outline / k - 2)));
        for (int y = ys; y < h_; ++y) {
            const Vec2 p{fx, static_cast<float>(y) + 0.5f};
            const float d = (yt - p.y) * k;
            const float co = clamp01(0.5f - (d - outline));
            if (outline > 0 && co > 0) blend(x, y, ink, co);
            const float cf = clamp01(0.5f - d);
            if (cf > 0) blend(x, y, paint.at(p), cf);
        }
    }
}

void Canvas::composite(const Canvas& src, float alpha, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x)
            blendPremul(x + dx, y + dy, src.px_[static_cast<size_t>(y) * static_cast<size_t>(src.w_) +
                                                static_cast<size_t>(x)],
                        alpha);
}

Canvas::Px Canvas::sample(float x, float y) const {
    // Pixel centres sit at half coordinates; after the shift, x = 3.5 lands exactly on column 3.
    x -= 0.5f;
    y -= 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    Px out{0, 0, 0, 0};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int sx = x0 + i, sy = y0 + j;
            // Neighbours outside count as transparent, so the border of a transformed picture
            // fades out.
            if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
            const float wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const Px& p = px_[static_cast<size_t>(sy) * static_cast<size_t>(w_) + static_cast<size_t>(sx)];
            out.r += p.r * wgt;
            out.g += p.g * wgt;
            out.b += p.b * wgt;
            out.a += p.a * wgt;
        }
    return out;
}

// Finds the box of the four mapped corners, then maps each target pixel back into `src`, which
// leaves no holes when enlarging. The scale of `xf` must not be zero.
void Canvas::compositeTransformed(const Canvas& src, const Xform& xf, float alpha) {
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    const float sw = static_cast<float>(src.w_), sh = static_cast<float>(src.h_);
    for (Vec2 c : {Vec2{0, 0}, Vec2{sw, 0}, Vec2{0, sh}, Vec2{sw, sh}}) {
        const Vec2 q = xf.apply(c);
        box = unionOf(box, Box{q.x, q.y, q.x, q.y});
    }
    forBox(box, [&](int x, int y, Vec2 p) {
        const Vec2 s = xf.inverse(p);
        const Px c = src.sample(s.x, s.y);
        if (c.a > 0) blendPremul(x, y, c, alpha);
    });
}

Canvas Canvas::flippedHorizontally() const {
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            out.px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(w_ - 1 - x)] =
                px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    return out;
}

void Canvas::outlineContent(float radius, Color ink) {
    Canvas ring(w_, h_);
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float best = 0;
            // Stops early once full coverage is found, as no further neighbour can raise it.
            for (int j = -r; j <= r && best < 1; ++j)
                for (int i = -r; i <= r; ++i) {
                    const int sx = x + i, sy = y + j;
                    if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
                    const float dist = std::sqrt(static_cast<float>(i * i + j * j));
                    // With radius 3, a neighbour at distance 2.5 counts fully, at 3 by half and at
                    // 3.5 not at all.
                    const float reach = clamp01(radius + 0.5f - dist);
                    if (reach <= 0) continue;
                    best = std::max(best, px_[static_cast<size_t>(sy) * static_cast<size_t>(w_) +
                                              static_cast<size_t>(sx)].a * reach);
                }
            if (best > 0) ring.blend(x, y, ink, best);
        }
    // The ring also has ink beneath the content itself, so the old picture must go on top.
    ring.composite(*this);
    px_ = std::move(ring.px_);
}

void Canvas::fade(float alpha) {
    // Colour is premultiplied, so it has to shrink along with alpha; scaling alpha alone would
    // brighten the pixel on readback.
    for (Px& p : px_) {
        p.r *= alpha;
        p.g *= alpha;
        p.b *= alpha;
        p.a *= alpha;
    }
}

// Averages 2 * radius + 1 pixels along rows, then columns, twice over for a smoother falloff than
// one box blur. The running sum keeps the cost per pixel independent of the radius.
void Canvas::blur(int radius) {
    if (radius <= 0) return;
    std::vector<Px> tmp(px_.size());
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w_ : h_, lines = horizontal ? h_ : w_;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> Px& {
                const int x = horizontal ? i : line, y = horizontal ? line : i;
                return px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
            };
            Px sum{0, 0, 0, 0};
            for (int i = -radius; i <= radius; ++i) {
                // Positions beyond an end repeat the border pixel.
                const Px& p = at(std::clamp(i, 0, n - 1));
                sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
            }
            const float inv = 1.0f / static_cast<float>(2 * radius + 1);
            for (int i = 0; i < n; ++i) {
                const int x = horizontal ? i : line, y = horizontal ? line : i;
                tmp[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)] = {
                    sum.r * inv, sum.g * inv, sum.b * inv, sum.a * inv};
                // Slides the window by one: with radius 2 at i = 5 it covers 3 to 7, so 8 is added
                // and 3 dropped.
                const Px& add = at(std::min(i + radius + 1, n - 1));
                const Px& sub = at(std::max(i - radius, 0));
                sum = {sum.r + add.r - sub.r, sum.g + add.g - sub.g, sum.b + add.b - sub.b, sum.a + add.a - sub.a};
            }
        }
        // The next pass reads px_, so the result must be swapped in first.
        px_.swap(tmp);
    };
    for (int k = 0; k < 2; ++k) {
        pass(true);
        pass(false);
    }
}

Box Canvas::contentBox(float threshold) const {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)].a > threshold)
                b = unionOf(b, Box{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 1),
                                   static_cast<float>(y + 1)});
    // With no pixel above the threshold the box comes back inside out, x0 = 1e9 and x1 = -1e9.
    return b;
}

bool Canvas::savePng(const std::string& path) const {
    // Fully opaque pictures (the maps) are written without an alpha channel.
    const bool opaque = std::all_of(px_.begin(), px_.end(), [](const Px& p) { return p.a >= 0.999f; });
    const int bytes = opaque ? 3 : 4;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, w_, h_, bytes * 8, opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // Clamped first, because a value above 1 would wrap in the cast to a byte.
    auto to8 = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    for (int y = 0; y < h_; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond width * bytes.
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < w_; ++x) {
            const Color c = pixel(x, y);
            Uint8* out = row + x * bytes;
            out[0] = to8(c.r);
            out[1] = to8(c.g);
            out[2] = to8(c.b);
            if (!opaque) out[3] = to8(c.a);
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace artgen
