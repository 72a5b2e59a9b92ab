// The chunky cartoon body shared by heroes and zombies: a pose, the joints it puts where,
// and the drawing of limbs and torso. Figures are drawn facing right; zombies are mirrored after.
#pragma once

#include "canvas.h"

namespace artgen {

constexpr float kGroundY = 112.0f;  // row of the feet on every 128 x 128 character frame
constexpr float kCenterX = 64.0f;

enum class Eyes { Open, Fierce, Closed, Dead };

struct Pose {
    Vec2 shift{0, 0};      // upper body offset: breathing, lunges
    float lean = 0;        // upper body rotation about the hips; positive leans forward
    float crouch = 0;      // how far the hips drop
    float frontUpper = deg(18), frontFore = deg(30);  // front arm: upper arm and forearm directions
    float backUpper = deg(-12), backFore = deg(-5);
    Vec2 frontFoot{7, 0}, backFoot{-6, 0};  // ankle offsets from under the hips; negative y lifts
    float weapon = deg(150);               // direction the held item points from the front hand
    float backWeapon = deg(-90);           // same for the back hand, when it holds one
    Eyes eyes = Eyes::Open;
    bool mouthOpen = false;
};

// Body proportions; all lengths in pixels.
struct Build {
    float hipY = 95;
    float torsoHalfW = 12.5f, torsoHalfH = 12.5f;
    float headRx = 20.5f, headRy = 18.5f;
    float headLift = 4;  // distance the head sits above the torso
    float upperArm = 10, foreArm = 10, armR = 4.2f, handR = 4.6f;
    float legR = 4.8f;
    float shoeLen = 6.5f;
};

// Joint positions of a posed figure on the canvas.
struct Rig {
    Xform upper;  // rest-pose upper body coordinates -> canvas
    Vec2 hip, hipFront, hipBack, ankleFront, ankleBack;
    Vec2 shoulderFront, elbowFront, handFront, shoulderBack, elbowBack, handBack;
    Vec2 head;
    float headAngle = 0;
};

Rig makeRig(const Pose& pose, const Build& build);

// Rest-pose torso, before the upper body transform.
Shape restTorso(const Build& build);
// Torso placed on the canvas.
Shape torsoShape(const Rig& rig, const Build& build);
Shape headShape(const Rig& rig, const Build& build);
// A point given in rest-pose head coordinates (head centre = origin), placed on the canvas.
Vec2 onHead(const Rig& rig, Vec2 local);

void drawLeg(Canvas& c, Vec2 hip, Vec2 ankle, const Build& b, Color trousers, Color shoe);
void drawArm(Canvas& c, Vec2 shoulder, Vec2 elbow, Vec2 hand, const Build& b, Color sleeve, Color skin,
             bool drawHand = true);
// The part of `s` between rows y0 and y1: belts, stripes, trims.
Shape band(const Shape& s, float y0, float y1);
// Cel shading: a darker rim on the lower left of a shape already drawn (light from the upper right).
void shadeShape(Canvas& c, const Shape& s, Color base, float depth = 3.0f, float amount = 0.25f);
// Paint defined in an item's own coordinates, for striped or gradient items that get rotated.
Paint localPaint(Paint p, const Xform& xf);
// Transform that puts an item drawn along +x from the origin into `hand`, pointing `angle` (see dirOf).
Xform itemXform(Vec2 hand, float angle, float scale = 1.0f);
void softGroundShadow(Canvas& c, float halfWidth);

// Draws shapes given in a local frame (a head, a torso, an item) onto a canvas.
struct LocalPen {
    Canvas& c;
    Xform xf;

    Shape at(const Shape& s) const { return transformed(s, xf); }
    void draw(const Shape& s, const Paint& p, float outline = 2.5f) const { c.draw(at(s), p, outline); }
    void fill(const Shape& s, const Paint& p) const { c.fill(at(s), p); }
    void shade(const Shape& s, Color base, float depth = 3.0f, float amount = 0.25f) const {
        shadeShape(c, at(s), base, depth, amount);
    }
    void soft(const Shape& s, Color col, float feather) const { c.soft(at(s), col, feather); }
    // A gradient given in local coordinates.
    Paint local(Paint p) const { return localPaint(std::move(p), xf); }
};

}  // namespace artgen
