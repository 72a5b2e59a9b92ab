// Assembles each hero's frames from its parts and writes them to Sprite/Heroes/<Name>/.
#include <string>

#include "hero_look.h"
#include "output.h"

namespace artgen {

namespace {

// Hangs the hose between the front hand and a point behind the back shoulder. The middle point
// lies 14 below the lower end, y growing downward, so with ends at 60 and 50 it sits at 74 and the
// line sags in any pose.
void drawHoseLine(Canvas& c, const Rig& rig) {
    const Vec2 a = rig.handFront + Vec2{-2, 2};
    const Vec2 z = rig.shoulderBack + Vec2{-8, 12};
    const Vec2 m{(a.x + z.x) / 2, std::max(a.y, z.y) + 14};
    c.draw(curve(a, m, z, 2.0f, 2.0f), hex(0x3a3a44), 2.0f);
}

// Paints from back to front: back arm and its item, legs, torso, head, then the front arm. Moving
// a call changes what covers what.
Canvas renderFigure(const HeroLook& look, const Pose& pose, Frame frame, bool holdItem) {
    const Build& b = look.build;
    Canvas c(128, 128);
    const Rig rig = makeRig(pose, b);
    const Style style = styleOf(look.item);
    const bool striking = frame == Frame::Attack1 || frame == Frame::Both1;
    // A shield takes the back hand outright. Otherwise a dual look fills it whenever items are
    // held, and other looks just for the both-sides frames, bow and cast styles excepted.
    const bool backHolds = holdItem && !look.has(kShield) &&
                           (look.dual || (isBothSides(frame) && style != Style::Bow && style != Style::Cast));
    const Color sleeve = sleeveColor(look);

    drawBehindBody(c, look, rig, b);

    drawArm(c, rig.shoulderBack, rig.elbowBack, rig.handBack, b, darker(sleeve, 0.12f), look.skin, false);
    const bool backHandShown = !(backHolds && itemReplacesHand(look.item));
    // Items go under the hand so that it closes over the grip; FlameHand goes on top of it, hence
    // the second, opposite test after the circle.
    if (backHolds && look.item != Item::FlameHand) drawItem(c, look, rig.handBack, pose.backWeapon, striking);
    if (backHandShown) c.draw(circle(rig.handBack, b.handR), darker(look.skin, 0.08f), 2.5f);
    if (backHolds && look.item == Item::FlameHand) drawItem(c, look, rig.handBack, pose.backWeapon, striking);
    if (look.has(kShield)) drawShield(c, rig.handBack, look.top, look.trim);

    drawLeg(c, rig.hipBack, rig.ankleBack, b, darker(look.legs, 0.12f), darker(look.shoes, 0.1f));
    drawLeg(c, rig.hipFront, rig.ankleFront, b, look.legs, look.shoes);
    drawTorso(c, look, rig, b);
    drawHead(c, look, rig, b, pose);

    if (holdItem && look.item == Item::Hose) drawHoseLine(c, rig);
    drawArm(c, rig.shoulderFront, rig.elbowFront, rig.handFront, b, sleeve, look.skin, false);
    const bool handShown = !(holdItem && itemReplacesHand(look.item));
    if (holdItem && look.item != Item::FlameHand) drawItem(c, look, rig.handFront, pose.weapon, striking);
    if (handShown) c.draw(circle(rig.handFront, b.handR), look.skin, 2.5f);
    if (holdItem && look.item == Item::FlameHand) drawItem(c, look, rig.handFront, pose.weapon, striking);
    drawShoulderFront(c, look, rig, b);
    return c;
}

// Items that replace the hand stay on the figure; others are left off it and drawn apart, as
// dropped.
Canvas deathFrame(const HeroLook& look, const Pose& pose, Frame frame) {
    const bool onHands = itemReplacesHand(look.item);
    const Canvas fig = renderFigure(look, pose, frame, onHands);
    Canvas big(256, 256);
    // The 64 pixel margin gives the turn room, and moves the pivot from 70, 112 in the frame to
    // 134, 176.
    big.composite(fig, 1, 64, 64);
    const bool lying = frame == Frame::Die1;
    Canvas turned(256, 256);
    turned.compositeTransformed(big, rotationAbout({134, 176}, lying ? deg(-90) : deg(-20)));
    const Box box = turned.contentBox(0.3f);
    // When lying, the turned figure is centred on x 64 with its bottom at the ground: a box from
    // 100 to 170 has its middle at 135, so dx is -71. Die0 just takes the margin back off.
    const int dx = lying ? static_cast<int>(std::lround(64 - (box.x0 + box.x1) / 2)) : -64;
    const int dy = lying ? static_cast<int>(std::lround(kGroundY + 1 - box.y1)) : -64;

    Canvas out(128, 128);
    softGroundShadow(out, lying ? 40 : 26);
    if (!onHands) {
        if (lying) {
            drawItem(out, look, {84, kGroundY - 4}, deg(look.item == Item::Lance ? 95 : 85), false);
        } else {
            drawItem(out, look, {96, 58}, deg(215), false);
        }
    }
    out.composite(turned, 1, dx, dy);
    if (lying)
        for (int i = 0; i < 3; ++i) {
            // Stars step 8 pixels to the right from the left end of the body, the middle one 5
            // higher.
            const Vec2 at{static_cast<float>(box.x0 + dx) + 6.0f + static_cast<float>(i) * 8, kGroundY - 36.0f - static_cast<float>(i % 2) * 5};
            out.draw(star(at, 5, 4.0f, 1.8f), hex(0xffe050), 1.2f);
        }
    return out;
}

Canvas heroFrame(const HeroLook& look, Frame frame) {
    const Pose pose = heroPose(look, frame);
    if (frame == Frame::Die0 || frame == Frame::Die1) return deathFrame(look, pose, frame);
    Canvas out(128, 128);
    softGroundShadow(out, isBothSides(frame) ? 26 : 22);
    const Canvas fig = renderFigure(look, pose, frame, true);
    if (look.has(kAfterimage) && (frame == Frame::Attack1 || frame == Frame::Both1)) {
        // The farther ghost goes first, so the nearer lies over it: 18 pixels away at 0.22, then 9
        // pixels at 0.44.
        for (int k : {2, 1}) {
            Canvas ghost = fig;
            ghost.fade(0.22f * static_cast<float>(3 - k));
            out.composite(ghost, 1, -9 * k, 0);
            if (frame == Frame::Both1) out.composite(ghost, 1, 9 * k, 0);
        }
    }
    out.composite(fig);
    drawStrikeEffect(out, look, frame, makeRig(pose, look.build), pose);
    return out;
}

struct FrameFile {
    Frame frame;
    const char* file;
};

// A frame missing from this table gets no PNG.
constexpr FrameFile kFrames[] = {
    {Frame::Idle0, "idle_0"},       {Frame::Idle1, "idle_1"},       {Frame::Attack0, "attack_0"}, {Frame::Attack1, "attack_1"},
    {Frame::Attack2, "attack_2"},   {Frame::Both0, "lrattack_0"},   {Frame::Both1, "lrattack_1"}, {Frame::Both2, "lrattack_2"},
    {Frame::Die0, "die_0"},         {Frame::Die1, "die_1"},
};

}  // namespace

// The index must be below heroLooks().size(); nothing checks it here.
Canvas renderHeroFrame(size_t index, Frame frame) { return heroFrame(heroLooks()[index], frame); }

// Adds one job per hero. The index is captured by value because the loop is over by the time a
// worker runs the job.
void addHeroJobs(std::vector<Job>& jobs) {
    for (size_t i = 0; i < heroLooks().size(); ++i)
        jobs.push_back([i](AssetSink& sink) {
            const HeroLook& look = heroLooks()[i];
            for (const FrameFile& f : kFrames)
                sink.png("Sprite/Heroes/" + look.name + "/" + f.file + ".png", heroFrame(look, f.frame));
        });
}

}  // namespace artgen
