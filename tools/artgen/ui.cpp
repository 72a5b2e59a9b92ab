// The UI skin: control buttons, menu and icon buttons, switches, bars, panels and marks.
#include "output.h"
#include "ui_icons.h"

namespace artgen {

// Stands outside the unnamed namespace so that it names artgen::addLogoJobs; inside it, the
// declaration would mean a separate file-local function and the call at the end of addUiJobs would
// not link.
void addLogoJobs(std::vector<Job>& jobs);

namespace {

const Color kOrange = hex(0xffa62b), kBlue = hex(0x3a9af0), kRed = hex(0xf0503a), kPurple = hex(0xa064ec),
            kGreen = hex(0x5ac83a), kGrey = hex(0xa2a8b4);

// A glossy round face with a darker rim below it, like a pressable candy button.
void roundFace(Canvas& c, Vec2 centre, float r, Color base, float ink) {
    const Shape disc = circle(centre, r);
    // Layers go from back to front: shadow, rim, face, gloss. The rim is the same disc moved down
    // by 0.07 r, so the face hides all but a crescent at the bottom; for r = 86 that crescent is
    // about 6 pixels deep.
    c.soft(moved(disc, {0, r * 0.12f}), hex(0x000000, 0.3f), r * 0.08f);
    c.draw(moved(disc, {0, r * 0.07f}), darker(base, 0.35f), ink);
    c.draw(disc, vertical(centre.y - r, lighter(base, 0.3f), centre.y + r, darker(base, 0.08f)), ink);
    // The gloss reaches from 0.82 r to 0.10 r above the centre, which keeps the shine on the upper
    // half.
    c.fill(intersect(disc, ellipse(centre + Vec2{0, -r * 0.46f}, r * 0.68f, r * 0.36f)), hex(0xffffff, 0.28f));
}

// The outline width also sets the offset and softness of the shadow, so thin and thick icons keep
// the same look.
void icon(Canvas& c, const Shape& s, Color fill, float outline) {
    c.soft(moved(s, {0, outline * 0.8f}), hex(0x000000, 0.22f), outline);
    c.draw(s, fill, outline);
}

Canvas controlButton(const Shape& unitIcon, Color base) {
    Canvas c(200, 200);
    // The face sits above the canvas middle to leave room below: its edge ends at y = 94 + 86 =
    // 180, the rim ends near 186 and the shadow shape near 190 of 200.
    roundFace(c, {100, 94}, 86, base, 6);
    icon(c, icons::place(unitIcon, {100, 92}, 54), kWhite, 5);
    return c;
}

Canvas menuButton(bool pressed) {
    Canvas c(360, 100);
    const float drop = pressed ? 6.0f : 0.0f;
    const Shape face = roundRectXYWH(10, 8 + drop, 340, 76, 32);
    const Color base = pressed ? darker(kGreen, 0.12f) : kGreen;
    c.soft(moved(face, {0, 12}), hex(0x000000, pressed ? 0.18f : 0.3f), 5);
    // The rim moves less when pressed, so its lower edge stays put while the face sinks: 84 + 8 =
    // 92 when up, 90 + 2 = 92 when down. Change drop and these offsets together, or the button
    // will jump as its pictures are swapped.
    c.draw(moved(face, {0, pressed ? 2.0f : 8.0f}), darker(base, 0.38f), 5);
    c.draw(face, vertical(8 + drop, lighter(base, 0.3f), 84 + drop, darker(base, 0.06f)), 5);
    // The gloss has fixed coordinates that do not follow drop, which suits the raised face, the
    // one state that gets it.
    if (!pressed) c.fill(intersect(face, roundRectXYWH(28, 14, 304, 24, 12)), hex(0xffffff, 0.3f));
    return c;
}

Canvas iconButton(int size, const Shape& unitIcon, Color base) {
    Canvas c(size, size);
    // Every measure is a fraction of size, so the 72 and 96 pixel buttons share one design. At 96
    // the face radius is about 40 and the icon radius 24.
    const float s = static_cast<float>(size);
    roundFace(c, {s / 2, s * 0.47f}, s * 0.42f, base, s * 0.05f);
    icon(c, icons::place(unitIcon, {s / 2, s * 0.46f}, s * 0.25f), kWhite, s * 0.04f);
    return c;
}

Canvas switchPicture(const Shape& symbol, const Shape& extra, bool on) {
    Canvas c(128, 128);
    roundFace(c, {64, 60}, 54, on ? kBlue : kGrey, 5);
    const Color ink = on ? kWhite : hex(0xe4e8ee);
    icon(c, icons::place(symbol, {62, 58}, 34), ink, 4);
    // Symbol and extra share one centre and radius, so shapes designed together in unit
    // coordinates, like the speaker and its waves, stay aligned. When off, extra is not drawn and
    // the slash goes over the symbol.
    if (on) {
        icon(c, icons::place(extra, {62, 58}, 34), ink, 4);
    } else {
        icon(c, icons::place(icons::slashOut(), {64, 58}, 38), hex(0xf04040), 4);
    }
    return c;
}

Canvas bar(int w, int h, bool fill, Color top, Color bottom) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The empty trough has its own fixed colours and ignores top and bottom, which is why callers
    // pass kClear for both.
    if (!fill) {
        const Shape frame = roundRectXYWH(2, 2, fw - 4, fh - 4, (fh - 4) / 2);
        c.draw(frame, vertical(2, hex(0x1c1830), fh, hex(0x3a3458)), 3);
        c.fill(intersect(frame, roundRectXYWH(2, 2, fw - 4, fh * 0.35f, fh * 0.2f)), hex(0x000000, 0.25f));
        return c;
    }
    // The inset makes the fill fit inside the trough of a bar of equal size. At height 40 the
    // trough starts at 2 and the fill at 7.2, leaving about 5 pixels of frame around it; the
    // radius is half the remaining height, so the ends are full half circles.
    const float m = fh * 0.18f;
    const Shape body = roundRectXYWH(m, m, fw - 2 * m, fh - 2 * m, (fh - 2 * m) / 2);
    c.fill(body, vertical(m, top, fh - m, bottom));
    c.fill(intersect(body, roundRectXYWH(m + fh * 0.2f, m + fh * 0.08f, fw - 2 * m - fh * 0.4f, fh * 0.2f, fh * 0.1f)), hex(0xffffff, 0.4f));
    return c;
}

Canvas lockMark() {
    Canvas c(96, 96);
    const Shape lock = icons::place(icons::padlock(), {48, 46}, 38);
    c.soft(moved(lock, {0, 4}), hex(0x000000, 0.3f), 4);
    c.draw(lock, vertical(14, hex(0xffe070), 84, hex(0xe09a20)), 4.5f);
    // The shine is wider than the lock body, 48 against about 42 pixels, and the intersection
    // trims it to the body's sides.
    c.fill(intersect(lock, roundRectXYWH(24, 48, 48, 6, 3)), hex(0xffffff, 0.35f));
    // The keyhole is placed in pixels, not unit coordinates. Its circle at y = 58 matches the
    // middle of the padlock body, 46 + 0.32 * 38, so moving or resizing the lock means moving this
    // too.
    c.fill(unite(circle({48, 58}, 6), polygon({{44, 60}, {52, 60}, {50, 72}, {46, 72}})), hex(0x5a3a10));
    return c;
}

Canvas sideMarker() {
    Canvas c(256, 256);
    const Shape frame = roundRectXYWH(12, 12, 232, 232, 30);
    c.fill(frame, hex(0xfff4b0, 0.14f));
    // Growing and shrinking the frame by 5 and subtracting leaves a 10 pixel ring centred on its
    // edge, so the glow spreads both inwards and outwards.
    c.soft(subtract(inflate(frame, 5), inflate(frame, -5)), hex(0xffd84a, 0.45f), 8);
    c.stroke(frame, 8, hex(0xfff2a0, 0.9f));
    c.stroke(inflate(frame, -12), 2.5f, hex(0xffffff, 0.45f));
    return c;
}

Canvas panel(int w, int h, Color top, Color bottom, float alpha, Color trim) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Shape body = roundRectXYWH(8, 6, fw - 16, fh - 16, 34);
    // The shadow is scaled by alpha because it shows through a translucent body; at full strength
    // it would darken the panel.
    c.soft(moved(body, {0, 6}), hex(0x000000, 0.3f * alpha), 5);
    c.draw(body, vertical(6, withAlpha(top, alpha), fh - 10, withAlpha(bottom, alpha)), 5);
    c.stroke(inflate(body, -11), 3, withAlpha(trim, 0.5f));
    c.fill(intersect(body, roundRectXYWH(20, 12, fw - 40, 18, 9)), hex(0xffffff, 0.12f));
    return c;
}

}  // namespace

// The lambdas capture nothing and use file-level constants, so the jobs stay valid after this
// function returns. Jobs are appended, and whatever the vector already holds is kept.
void addUiJobs(std::vector<Job>& jobs) {
    jobs.push_back([](AssetSink& sink) {
        sink.png("Sprite/UI/btn_turn.png", controlButton(icons::turnAround(), kBlue));
        sink.png("Sprite/UI/btn_attack.png", controlButton(icons::strikeSide(), kRed));
        sink.png("Sprite/UI/btn_attack_lr.png", controlButton(icons::strikeBothSides(), kPurple));
        sink.png("Sprite/UI/btn_menu.png", menuButton(false));
        sink.png("Sprite/UI/btn_menu_pressed.png", menuButton(true));
    });
    jobs.push_back([](AssetSink& sink) {
        sink.png("Sprite/UI/btn_pause.png", iconButton(96, icons::pause(), kOrange));
        sink.png("Sprite/UI/btn_resume.png", iconButton(96, icons::play(), kGreen));
        sink.png("Sprite/UI/btn_home.png", iconButton(96, icons::home(), kOrange));
        sink.png("Sprite/UI/btn_back.png", iconButton(96, icons::back(), kOrange));
        sink.png("Sprite/UI/arrow_left.png", iconButton(96, icons::chevron(false), kBlue));
        sink.png("Sprite/UI/arrow_right.png", iconButton(96, icons::chevron(true), kBlue));
        sink.png("Sprite/UI/btn_close.png", iconButton(72, icons::cross(), kRed));
        sink.png("Sprite/UI/sfx_on.png", switchPicture(icons::speaker(), icons::soundWaves(), true));
        sink.png("Sprite/UI/sfx_off.png", switchPicture(icons::speaker(), icons::soundWaves(), false));
        // The note has no second symbol, so it passes a shape whose distance is 1e9 at every
        // point: no pixel is near it and nothing is painted.
        sink.png("Sprite/UI/bgm_on.png", switchPicture(icons::musicNote(), Shape{[](Vec2) { return 1e9f; }, Box{}}, true));
        sink.png("Sprite/UI/bgm_off.png", switchPicture(icons::musicNote(), Shape{[](Vec2) { return 1e9f; }, Box{}}, false));
    });
    jobs.push_back([](AssetSink& sink) {
        sink.png("Sprite/UI/hp_back.png", bar(480, 40, false, kClear, kClear));
        sink.png("Sprite/UI/hp_fill.png", bar(480, 40, true, hex(0xff7a5a), hex(0xd8302a)));
        // Despite the name this is a fill, not a trough: it has the same size and inset as
        // hp_fill, so the two outlines coincide.
        sink.png("Sprite/hp_white_bg.png", bar(480, 40, true, kWhite, kWhite));
        sink.png("Sprite/UI/revive_back.png", bar(600, 32, false, kClear, kClear));
        sink.png("Sprite/UI/revive_fill.png", bar(600, 32, true, hex(0xfff07a), hex(0xffa020)));
        sink.png("Sprite/UI/lock.png", lockMark());
        sink.png("Sprite/UI/side_marker.png", sideMarker());
        sink.png("Sprite/UI/panel.png", panel(640, 520, hex(0x34407a), hex(0x222a58), 0.9f, hex(0x9ab0ff)));
        sink.png("Sprite/UI/info_box.png", panel(560, 200, hex(0xfffbf0), hex(0xffefd0), 0.95f, hex(0xffa62b)));
        sink.png("Sprite/UI/white.png", Canvas(8, 8, kWhite));
    });
    addLogoJobs(jobs);
}

}  // namespace artgen
