/*
 * Turns a pose and body proportions into joint positions and draws body parts from them. makeRig
 * has to run first, since its rig places the torso, head and limbs. The upper body moves as one
 * through a single transform, while the legs run between hips and ankles that ignore the lean, so
 * a figure can bend over planted feet.
 */
#include "figure.h"

namespace artgen {

Rig makeRig(const Pose& pose, const Build& b) {
    Rig r;
    const Vec2 restHip{kCenterX, b.hipY};
    // Leans about the resting hip first, then moves; the reverse order would swing the shift
    // around too.
    r.upper = Xform{pose.shift + Vec2{0, pose.crouch}, 0, 1}.after(rotationAbout(restHip, pose.lean));
    r.hip = r.upper.apply(restHip);
    const float hipTop = b.hipY + pose.crouch;
    r.hipFront = {kCenterX + 4 + pose.shift.x, hipTop};
    r.hipBack = {kCenterX - 4 + pose.shift.x, hipTop};
    const float ankleY = kGroundY - 7.0f;
    // Feet follow half of the sideways shift: a shift of 4 moves them 2.
    r.ankleFront = Vec2{kCenterX + pose.shift.x * 0.5f, ankleY} + pose.frontFoot;
    r.ankleBack = Vec2{kCenterX + pose.shift.x * 0.5f, ankleY} + pose.backFoot;

    const float shoulderY = b.hipY - 2 * b.torsoHalfH + 6;
    r.shoulderFront = r.upper.apply({kCenterX + 5, shoulderY});
    r.shoulderBack = r.upper.apply({kCenterX - 6, shoulderY});
    // Arm angles are canvas directions, so a lean carries the shoulders along without turning the
    // arms.
    r.elbowFront = r.shoulderFront + dirOf(pose.frontUpper) * b.upperArm;
    r.handFront = r.elbowFront + dirOf(pose.frontFore) * b.foreArm;
    r.elbowBack = r.shoulderBack + dirOf(pose.backUpper) * b.upperArm;
    r.handBack = r.elbowBack + dirOf(pose.backFore) * b.foreArm;

    r.head = r.upper.apply({kCenterX + 0.5f, b.hipY - 2 * b.torsoHalfH - b.headRy + 5 - b.headLift});
    r.headAngle = pose.lean;
    return r;
}

Shape restTorso(const Build& b) {
    return roundRect({kCenterX, b.hipY - b.torsoHalfH}, {b.torsoHalfW, b.torsoHalfH}, 6.5f);
}

Shape torsoShape(const Rig& rig, const Build& b) { return transformed(restTorso(b), rig.upper); }

Shape headShape(const Rig& rig, const Build& b) { return ellipse(rig.head, b.headRx, b.headRy, rig.headAngle); }

Vec2 onHead(const Rig& rig, Vec2 local) { return rig.head + rotate(local, rig.headAngle); }

void drawLeg(Canvas& c, Vec2 hip, Vec2 ankle, const Build& b, Color trousers, Color shoe) {
    const Shape leg = capsule(hip, ankle, b.legR, b.legR * 0.9f);
    c.draw(leg, trousers, 2.5f);
    shadeShape(c, leg, trousers, 2.0f);
    const Shape foot = roundRect(ankle + Vec2{2.2f, 1.2f}, {b.shoeLen, 3.6f}, 3.5f);
    c.draw(foot, shoe, 2.5f);
    c.fill(intersect(foot, halfPlane(ankle + Vec2{0, -0.6f}, {0, -1})), lighter(shoe, 0.25f));
}

void drawArm(Canvas& c, Vec2 shoulder, Vec2 elbow, Vec2 hand, const Build& b, Color sleeve, Color skin,
             bool drawHand) {
    // Uniting both halves avoids an outline across the elbow.
    const Shape arm = unite(capsule(shoulder, elbow, b.armR + 0.6f, b.armR), capsule(elbow, hand, b.armR, b.armR * 0.9f));
    c.draw(arm, sleeve, 2.5f);
    shadeShape(c, arm, sleeve, 2.0f);
    if (drawHand) c.draw(circle(hand, b.handR), skin, 2.5f);
}

Shape band(const Shape& s, float y0, float y1) {
    // The rectangle is 4 pixels wider per side, so it trims rows only.
    return intersect(s, roundRect({(s.box.x0 + s.box.x1) / 2, (y0 + y1) / 2}, {(s.box.x1 - s.box.x0) / 2 + 4, (y1 - y0) / 2}, 0));
}

void shadeShape(Canvas& c, const Shape& s, Color base, float depth, float amount) {
    c.fill(rim(s, {depth, -depth}), darker(base, amount));
}

Paint localPaint(Paint p, const Xform& xf) {
    return Paint([p = std::move(p), xf](Vec2 q) { return p.at(xf.inverse(q)); });
}

// Converts from dirOf angles: 90 degrees (right) becomes no rotation, 0 (down) a quarter turn.
Xform itemXform(Vec2 hand, float angle, float scale) { return Xform{hand, kPi / 2 - angle, scale}; }

void softGroundShadow(Canvas& c, float halfWidth) {
    c.soft(ellipse({kCenterX, kGroundY + 0.5f}, halfWidth, 3.5f), hex(0x000000, 0.28f), 2.5f);
}

}  // namespace artgen
