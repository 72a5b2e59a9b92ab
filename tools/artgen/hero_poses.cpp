// Key poses of each frame, by how the hero's item is used.
#include "hero_look.h"

namespace artgen {

// Picks out the frames of the blow struck to both sides. renderFigure uses the answer to arm the
// back hand and heroFrame to widen the ground shadow, so a further frame of that kind has to be
// listed here too.
bool isBothSides(Frame f) { return f == Frame::Both0 || f == Frame::Both1 || f == Frame::Both2; }

namespace {

// The rows below fill this by position, front arm first. The four values share one type, so a
// swapped pair still compiles and merely bends the wrong limb.
struct Arms {
    float fu, ff, bu, bf;  // front upper/fore, back upper/fore, degrees
};

// Turns one table row into a Pose. Angles pass through deg here, so the tables must stay in
// degrees; shift, crouch and feet are copied as they are.
Pose make(Vec2 shift, float leanDeg, float crouch, Arms a, Vec2 frontFoot, Vec2 backFoot, float weaponDeg,
          float backWeaponDeg, Eyes eyes, bool mouth) {
    Pose p;
    p.shift = shift;
    p.lean = deg(leanDeg);
    p.crouch = crouch;
    p.frontUpper = deg(a.fu);
    p.frontFore = deg(a.ff);
    p.backUpper = deg(a.bu);
    p.backFore = deg(a.bf);
    p.frontFoot = frontFoot;
    p.backFoot = backFoot;
    p.weapon = deg(weaponDeg);
    p.backWeapon = deg(backWeaponDeg);
    p.eyes = eyes;
    p.mouthOpen = mouth;
    return p;
}

// Foot offsets, front foot then back. The wide pair is symmetric at 12 and -12 for blows to both
// sides, while the lunge reaches further forward, 12 against -9.
const Vec2 kStand{7, 0}, kStandBack{-6, 0};
const Vec2 kLunge{12, 0}, kLungeBack{-9, 0};
const Vec2 kWide{12, 0}, kWideBack{-12, 0};

// Looks up the pose for swung items. The heavy flag changes the weapon angle in the idle and
// attack rows and the front arm in the wind-up; the both-sides and death rows ignore it. The
// thrust, shoot, bow and cast tables fall back on this one for the death frames, so an edit to
// those rows shows in these styles as well.
Pose swingPose(Frame f, bool heavy) {
    switch (f) {
        case Frame::Idle0: return make({0, 0}, 0, 0, {20, 62, -12, -5}, kStand, kStandBack, heavy ? 125 : 145, -145, Eyes::Open, false);
        case Frame::Idle1: return make({0, 1.5f}, 0, 0.5f, {22, 66, -15, -8}, kStand, kStandBack, heavy ? 122 : 141, -141, Eyes::Open, false);
        // The wind-up sets the length of the blow: a heavy weapon goes from -160 to 95 degrees in
        // the next frame, 255 in all, a light one from -120 to 90, which is 210. The arm values
        // need their f suffix, because a conditional between plain ints would be a narrowing
        // conversion inside the Arms braces and fail to compile.
        case Frame::Attack0: return make({-2, 1}, -8, 1, {heavy ? -60.0f : -40.0f, heavy ? -100.0f : -80.0f, 35, 60}, {9, 0}, {-8, 0}, heavy ? -160.0f : -120.0f, -150, Eyes::Fierce, false);
        case Frame::Attack1: return make({0, 2}, 6, 2, {82, 90, -40, -60}, kLunge, kLungeBack, heavy ? 95 : 90, -150, Eyes::Fierce, true);
        case Frame::Attack2: return make({2, 2}, 8, 2, {45, 55, -30, -45}, kLunge, kLungeBack, heavy ? 40 : 50, -150, Eyes::Fierce, false);
        case Frame::Both0: return make({0, 2}, -4, 3, {-40, -80, 40, 80}, kWide, kWideBack, -125, 125, Eyes::Fierce, false);
        case Frame::Both1: return make({0, 2}, 0, 2, {88, 90, -88, -90}, kWide, kWideBack, 90, -90, Eyes::Fierce, true);
        case Frame::Both2: return make({0, 2}, 0, 2, {60, 55, -60, -55}, kWide, kWideBack, 50, -50, Eyes::Fierce, false);
        case Frame::Die0: return make({0, 0}, 0, 0, {110, 100, 140, 120}, {6, -3}, kStandBack, 120, 120, Eyes::Dead, true);
        case Frame::Die1: return make({0, 0}, 0, 0, {80, 60, 60, 40}, kStand, kStandBack, 60, 40, Eyes::Dead, true);
    }
    return {};
}

// The weapon stays within 5 degrees of 90 through the attack rows, so the thrust comes from the
// body moving from x -4 to 2 and the front upper arm going from 30 to 80 degrees.
Pose thrustPose(Frame f) {
    switch (f) {
        case Frame::Idle0: return make({0, 0}, 0, 0, {15, 60, -12, -5}, kStand, kStandBack, 170, -170, Eyes::Open, false);
        case Frame::Idle1: return make({0, 1.5f}, 0, 0.5f, {18, 63, -15, -8}, kStand, kStandBack, 168, -168, Eyes::Open, false);
        case Frame::Attack0: return make({-4, 1}, -6, 1, {30, 95, 20, 70}, {9, 0}, {-9, 0}, 95, -95, Eyes::Fierce, false);
        case Frame::Attack1: return make({2, 2}, 6, 2, {80, 90, -40, -60}, kLunge, kLungeBack, 90, -90, Eyes::Fierce, true);
        case Frame::Attack2: return make({3, 2}, 8, 2, {60, 85, -30, -45}, kLunge, kLungeBack, 85, -90, Eyes::Fierce, false);
        case Frame::Both0: return make({0, 2}, 0, 3, {40, 100, -40, -100}, kWide, kWideBack, 100, -100, Eyes::Fierce, false);
        case Frame::Both1: return make({0, 2}, 0, 2, {88, 90, -88, -90}, kWide, kWideBack, 90, -90, Eyes::Fierce, true);
        case Frame::Both2: return make({0, 2}, 0, 2, {70, 80, -70, -80}, kWide, kWideBack, 80, -80, Eyes::Fierce, false);
        default: return swingPose(f, false);
    }
}

// This table has its own death rows and never falls back on swingPose; they differ from the swing
// rows just in the front weapon angle of Die0, 100 in place of 120.
Pose punchPose(Frame f) {
    switch (f) {
        case Frame::Idle0: return make({0, 0}, 4, 0, {35, 150, 15, 145}, kStand, kStandBack, 120, 120, Eyes::Open, false);
        case Frame::Idle1: return make({0, 1.5f}, 4, 0.5f, {38, 148, 18, 140}, kStand, kStandBack, 118, 118, Eyes::Open, false);
        case Frame::Attack0: return make({-3, 1}, -6, 1, {-30, 110, 40, 150}, {9, 0}, {-8, 0}, 100, 120, Eyes::Fierce, false);
        case Frame::Attack1: return make({5, 2}, 14, 2, {86, 90, -40, 130}, kLunge, kLungeBack, 90, 120, Eyes::Fierce, true);
        case Frame::Attack2: return make({3, 2}, 8, 2, {60, 120, -20, 140}, kLunge, kLungeBack, 115, 120, Eyes::Fierce, false);
        case Frame::Both0: return make({0, 2}, 0, 4, {30, 160, -30, -160}, kWide, kWideBack, 160, -160, Eyes::Fierce, false);
        case Frame::Both1: return make({0, 2}, 0, 2, {88, 90, -88, -90}, kWide, kWideBack, 90, -90, Eyes::Fierce, true);
        case Frame::Both2: return make({0, 2}, 0, 2, {60, 110, -60, -110}, kWide, kWideBack, 110, -110, Eyes::Fierce, false);
        case Frame::Die0: return make({0, 0}, 0, 0, {110, 100, 140, 120}, {6, -3}, kStandBack, 100, 120, Eyes::Dead, true);
        case Frame::Die1: return make({0, 0}, 0, 0, {80, 60, 60, 40}, kStand, kStandBack, 60, 40, Eyes::Dead, true);
    }
    return {};
}

// Serves both Shoot and Spray. The feet hold still through the three attack rows, and the strike
// shifts the body back to -2 and leans it -5 degrees while the weapon climbs from 90 to 98 and
// then 115.
Pose shootPose(Frame f) {
    switch (f) {
        case Frame::Idle0: return make({0, 0}, 0, 0, {18, 85, -5, 70}, kStand, kStandBack, 100, 100, Eyes::Open, false);
        case Frame::Idle1: return make({0, 1.5f}, 0, 0.5f, {20, 88, -3, 72}, kStand, kStandBack, 98, 98, Eyes::Open, false);
        case Frame::Attack0: return make({-1, 1}, 0, 1, {75, 90, 45, 95}, {9, 0}, {-8, 0}, 90, 92, Eyes::Fierce, false);
        case Frame::Attack1: return make({-2, 1}, -5, 1, {80, 96, 48, 100}, {9, 0}, {-8, 0}, 98, 100, Eyes::Fierce, true);
        case Frame::Attack2: return make({-1, 1}, -3, 1, {85, 110, 40, 100}, {9, 0}, {-8, 0}, 115, 110, Eyes::Open, false);
        case Frame::Both0: return make({0, 2}, 0, 3, {80, 90, -80, -90}, kWide, kWideBack, 90, -90, Eyes::Fierce, false);
        case Frame::Both1: return make({0, 2}, 0, 2, {84, 96, -84, -96}, kWide, kWideBack, 96, -96, Eyes::Fierce, true);
        case Frame::Both2: return make({0, 2}, 0, 2, {90, 110, -90, -110}, kWide, kWideBack, 112, -112, Eyes::Open, false);
        default: return swingPose(f, false);
    }
}

// The back weapon angle is 0 in these rows, as renderFigure gives the bow style no second item for
// the both-sides frames. The back arm moves on its own instead: 110 degrees before the strike, -50
// at it.
Pose bowPose(Frame f) {
    switch (f) {
        case Frame::Idle0: return make({0, 0}, 0, 0, {20, 40, -12, -5}, kStand, kStandBack, 70, 0, Eyes::Open, false);
        case Frame::Idle1: return make({0, 1.5f}, 0, 0.5f, {22, 44, -15, -8}, kStand, kStandBack, 68, 0, Eyes::Open, false);
        case Frame::Attack0: return make({-1, 1}, 0, 1, {88, 90, 110, 45}, {9, 0}, {-8, 0}, 90, 0, Eyes::Fierce, false);
        case Frame::Attack1: return make({0, 1}, 3, 1, {88, 90, -50, -80}, {9, 0}, {-8, 0}, 90, 0, Eyes::Fierce, true);
        case Frame::Attack2: return make({0, 1}, 2, 1, {75, 80, -30, -50}, {9, 0}, {-8, 0}, 80, 0, Eyes::Open, false);
        case Frame::Both0: return make({0, 2}, -4, 3, {150, 155, 170, 120}, kWide, kWideBack, 155, 0, Eyes::Fierce, false);
        case Frame::Both1: return make({0, 2}, -4, 2, {155, 160, -120, -110}, kWide, kWideBack, 160, 0, Eyes::Fierce, true);
        case Frame::Both2: return make({0, 2}, -2, 2, {130, 140, -70, -60}, kWide, kWideBack, 140, 0, Eyes::Open, false);
        default: return swingPose(f, false);
    }
}

Pose castPose(Frame f, bool handOnly) {
    // Resting angle of the weapon; Idle1 takes 3 off, giving 147 with handOnly and 159 without.
    const float w = handOnly ? 150 : 162;
    switch (f) {
        case Frame::Idle0: return make({0, 0}, 0, 0, {handOnly ? 15.0f : 30.0f, handOnly ? 110.0f : 85.0f, -12, handOnly ? 60.0f : -5.0f}, kStand, kStandBack, w, 150, Eyes::Open, false);
        case Frame::Idle1: return make({0, 1.5f}, 0, 0.5f, {handOnly ? 18.0f : 32.0f, handOnly ? 112.0f : 88.0f, -15, handOnly ? 62.0f : -8.0f}, kStand, kStandBack, w - 3, 148, Eyes::Open, false);
        case Frame::Attack0: return make({-2, 1}, -6, 1, {110, 125, 40, 80}, {9, 0}, {-8, 0}, handOnly ? 130 : 165, 150, Eyes::Fierce, false);
        case Frame::Attack1: return make({3, 2}, 10, 2, {84, 92, -40, -60}, kLunge, kLungeBack, handOnly ? 90 : 100, 150, Eyes::Fierce, true);
        case Frame::Attack2: return make({2, 2}, 6, 2, {70, 95, -30, -45}, kLunge, kLungeBack, handOnly ? 100 : 125, 150, Eyes::Fierce, false);
        case Frame::Both0: return make({0, 2}, 0, 3, {110, 125, -110, -125}, kWide, kWideBack, handOnly ? 130 : 165, -130, Eyes::Fierce, false);
        case Frame::Both1: return make({0, 2}, 0, 2, {88, 92, -88, -92}, kWide, kWideBack, handOnly ? 90 : 100, -90, Eyes::Fierce, true);
        case Frame::Both2: return make({0, 2}, 0, 2, {65, 80, -65, -80}, kWide, kWideBack, handOnly ? 100 : 130, -100, Eyes::Open, false);
        default: return swingPose(f, false);
    }
}

}  // namespace

// Goes from item to style to table. The item itself matters once more in Cast, where FlameHand
// asks for the handOnly angles. Death frames come from here still upright: deathFrame turns the
// drawn figure afterwards.
Pose heroPose(const HeroLook& look, Frame frame) {
    switch (styleOf(look.item)) {
        case Style::Swing: return swingPose(frame, false);
        case Style::Heavy: return swingPose(frame, true);
        case Style::Thrust: return thrustPose(frame);
        case Style::Punch: return punchPose(frame);
        case Style::Shoot:
        case Style::Spray: return shootPose(frame);
        case Style::Bow: return bowPose(frame);
        case Style::Cast: return castPose(frame, look.item == Item::FlameHand);
    }
    return {};
}

}  // namespace artgen
