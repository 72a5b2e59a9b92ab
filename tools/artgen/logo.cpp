// The title logo, lettered with DejaVu Sans Bold and dressed up, and the desktop icons.
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "hero_look.h"
#include "output.h"

namespace artgen {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// White glyph coverage of `text` as a canvas; empty (0 x 0 content) when the font is missing.
Canvas glyphMask(TTF_Font* font, const std::string& text) {
    // A missing font and a failed rendering both end in the blank 1 x 1 canvas, so the caller
    // needs no null check.
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!s) return Canvas(1, 1);
    // RGBA32 puts alpha in the fourth byte on any machine, which row[x * 4 + 3] below relies on.
    // Rows are stepped by pitch since they may be padded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    Canvas c(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) c.blend(x, y, kWhite, static_cast<float>(row[x * 4 + 3]) / 255.0f);
    }
    SDL_FreeSurface(rgba);
    return c;
}

// Recolours every covered pixel of `mask` with `paint`, keeping its coverage.
Canvas tinted(const Canvas& mask, const Paint& paint) {
    Canvas out(mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const float a = mask.pixel(x, y).a;
            if (a > 0) out.blend(x, y, paint.at({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), a);
        }
    return out;
}

// Returns false before touching the logo if the font won't open. Otherwise it lays out and colours
// the letters, then stacks shadow, streak and rimmed word.
bool drawLogo(Canvas& logo) {
    TTF_Font* font = TTF_OpenFont(kFontPath, 138);
    if (!font) {
        std::fprintf(stderr, "zed_artgen: cannot open %s: %s\n", kFontPath, TTF_GetError());
        return false;
    }
    const std::string word = "ZEDLINE";
    Canvas letters(logo.width(), logo.height());
    std::vector<Canvas> glyphs;
    float total = 0;
    for (char ch : word) {
        glyphs.push_back(glyphMask(font, std::string(1, ch)));
        // Letters overlap by 6 pixels; the advance of x below takes off the same 6, and the two
        // must agree or the word drifts off centre.
        total += static_cast<float>(glyphs.back().width()) - 6;
    }
    TTF_CloseFont(font);
    float x = (static_cast<float>(logo.width()) - total) / 2;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Canvas& g = glyphs[i];
        const float gw = static_cast<float>(g.width()), gh = static_cast<float>(g.height());
        const float tilt = (i % 2 == 0 ? -1.0f : 1.0f) * deg(4);
        const float lift = (i % 2 == 0 ? -6.0f : 4.0f);
        const Vec2 centre{x + gw / 2, static_cast<float>(logo.height()) / 2 + lift - 6};
        // The inner shift brings the glyph's middle to the origin first, so it tilts about its
        // centre and not its corner.
        letters.compositeTransformed(g, Xform{centre, tilt, 1}.after(Xform{{-gw / 2, -gh / 2}, 0, 1}));
        x += gw - 6;
    }
    // Slime dripping from a few letters gives the zombie touch.
    const Box box = letters.contentBox(0.5f);
    for (auto [fx, len] : {std::pair{0.07f, 22.0f}, {0.36f, 14.0f}, {0.63f, 26.0f}, {0.93f, 16.0f}}) {
        const float dx = box.x0 + (box.x1 - box.x0) * fx;
        // Drips begin 16 above the letters' bottom so that they grow out of them. The box was
        // measured before they were added and keeps describing the bare letters.
        const float top = box.y1 - 16;
        letters.fill(capsule({dx, top}, {dx, top + len}, 8.0f, 5.5f), kWhite);
        letters.fill(circle({dx, top + len + 4}, 7.5f), kWhite);
    }
    // y1 includes 30 for the drips, and the ramp below takes it off again, so t runs from 0 to 1
    // over the letters alone.
    const float y0 = box.y0, y1 = box.y1 + 30;
    Canvas body = tinted(letters, Paint([=](Vec2 p) {
        if (p.y > box.y1 - 14 + 3 * std::sin(p.x * 0.09f)) return hex(0x8ae04a);
        const float t = clamp01((p.y - y0) / (y1 - 30 - y0));
        if (t < 0.45f) return mix(hex(0xfff27a), hex(0xffd23a), t / 0.45f);
        return mix(hex(0xffb02a), hex(0xff6a1e), (t - 0.45f) / 0.55f);
    }));
    Canvas shine(logo.width(), logo.height());
    shine.composite(letters);
    for (int yy = 0; yy < logo.height(); ++yy) {
        const float fy = static_cast<float>(yy);
        // This is a gloss band of 22 rows, fading from 0.45 at y0 + 8 to nothing at y0 + 30;
        // halfway, at y0 + 19, it is 0.225.
        const float keep = (fy > y0 + 8 && fy < y0 + 30) ? 0.45f : 0.0f;
        for (int xx = 0; xx < logo.width(); ++xx) {
            const Color p = shine.pixel(xx, yy);
            if (p.a > 0 && keep > 0) body.blend(xx, yy, kWhite, p.a * keep * (1 - clamp01((fy - y0 - 8) / 22)));
        }
    }
    // Ink comes first, then white around the inked shape; the other order would swap the rims.
    body.outlineContent(7, kInk);
    Canvas rimmed = body;
    rimmed.outlineContent(4, kWhite);
    Canvas shadow = rimmed;
    // Fading to 0 leaves an empty canvas of the right size for the black copy.
    shadow.fade(0.0f);
    shadow.composite(tinted(rimmed, hex(0x000000, 0.45f)));
    shadow.blur(4);
    logo.composite(shadow, 1, 4, 8);
    // A slash streak behind the word.
    const Shape streak = ribbon([](float t) { return Vec2{40 + 740 * t, 200 - 170 * t + 40 * std::sin(t * kPi)}; },
                                [](float t) { return 11 * std::pow(std::sin(t * kPi), 1.5f) + 0.3f; }, 40);
    // Painted after the shadow and before the word, so it crosses one and passes behind the other.
    logo.soft(streak, hex(0xfff6c0, 0.55f), 8);
    logo.fill(streak, hex(0xffffff, 0.9f));
    logo.composite(rimmed);
    return true;
}

Canvas appIcon(int size) {
    const float s = static_cast<float>(size);
    Canvas c(size, size);
    const Shape tile = roundRectXYWH(s * 0.03f, s * 0.03f, s * 0.94f, s * 0.94f, s * 0.2f);
    c.fill(tile, verticalStops({{0, hex(0x3a9af0)}, {s * 0.62f, hex(0xa8dcff)}, {s * 0.64f, hex(0x74c850)}, {s, hex(0x4f9e3a)}}));
    c.fill(intersect(tile, crescent({s * 0.5f, s * 0.52f}, s * 0.44f, {-s * 0.08f, 0}, s * 0.44f)), hex(0xffffff, 0.75f));
    // Needs at least twelve hero looks, the index being 11.
    const Canvas hero = renderHeroFrame(11, Frame::Attack1);
    const float k = s / 128.0f * 1.05f;
    Canvas figure(size, size);
    // Maps point 64, 112 of the hero frame to the middle of the icon, 0.68 of the way down, at any
    // size.
    figure.compositeTransformed(hero, Xform{{s * 0.5f - 64 * k, s * 0.66f - 112 * k + s * 0.02f}, 0, k});
    c.composite(figure);
    // Stroked last to cover the figure where it meets the border. At 48 pixels the factor gives
    // 1.2, so the minimum of 2 applies.
    c.stroke(tile, std::max(2.0f, s * 0.025f), kInk);
    return c;
}

}  // namespace

void addLogoJobs(std::vector<Job>& jobs) {
    jobs.push_back([](AssetSink& sink) {
        Canvas logo(820, 240);
        if (drawLogo(logo)) {
            sink.png("Sprite/UI/logo.png", logo);
        } else {
            // The failure is put on record and the icons still follow, since they need no font.
            sink.fail("Sprite/UI/logo.png", "the title font is missing");
        }
        for (int size : {48, 128, 256}) sink.png("Icons/zedline_" + std::to_string(size) + ".png", appIcon(size));
    });
}

}  // namespace artgen
