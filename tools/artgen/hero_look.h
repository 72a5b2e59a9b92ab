// What makes each hero look like itself: colours, hair, hat, outfit, held item and extras.
#pragma once

#include <string>
#include <vector>

#include "figure.h"

namespace artgen {

enum class Hair { None, Short, Spiky, Flame, Slick, Long, Ponytail, Buns, TwinTails, Bob, Braid };
enum class Hat { None, Wizard, FireHelmet, Viking, Cowboy, Kabuto, Santa, NinjaHood, Hood, CatEars, NurseCap,
                 IceCrown, Knight, Headband, Cap };
enum class Outfit { Tunic, Robe, Dress, Armor, Vest, Coat, Suit, Fur, SantaCoat, Qipao, CatFur, Hoodie, Gi };
enum class Item { Sword, Katana, Ninjato, Rapier, ThunderBlade, Axe, DoubleAxe, Lance, Knife, Glove, PawGlove,
                  Shotgun, Revolver, Bow, FlameHand, ThunderStaff, IceWand, HealStaff, Hose, Claw, CandyCane };

// How an item is used, which decides the attack poses.
enum class Style { Swing, Heavy, Thrust, Punch, Shoot, Bow, Cast, Spray };

enum Extra : unsigned {
    kCape = 1u << 0,
    kTail = 1u << 1,
    kQuiver = 1u << 2,
    kTank = 1u << 3,
    kShield = 1u << 4,
    kBeard = 1u << 5,
    kFangs = 1u << 6,
    kCatFace = 1u << 7,
    kLashes = 1u << 8,
    kScarf = 1u << 9,
    kAfterimage = 1u << 10,
    kMustache = 1u << 11,
};

struct HeroLook {
    std::string name;
    Color skin = hex(0xf8d0a8), hairColor = hex(0x5a3a22), eye = kInk;
    Color top, trim, legs, shoes = hex(0x4a3020);
    Color hatMain = hex(0x888888), hatTrim = hex(0xffffff), gear = hex(0xc0c8d0);
    Color fx = hex(0x9ad8ff), fxCore = kWhite;  // colours of the hero's strike effects
    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    Outfit outfit = Outfit::Tunic;
    Item item = Item::Sword;
    unsigned extras = 0;
    bool dual = false;  // holds its item in both hands
    Build build{};

    bool has(Extra e) const { return (extras & e) != 0; }
};

Style styleOf(Item item);
const std::vector<HeroLook>& heroLooks();

enum class Frame { Idle0, Idle1, Attack0, Attack1, Attack2, Both0, Both1, Both2, Die0, Die1 };
Pose heroPose(const HeroLook& look, Frame frame);
bool isBothSides(Frame f);

// One finished 128 x 128 frame of the hero at `index` in heroLooks().
Canvas renderHeroFrame(size_t index, Frame frame);

// Parts of a hero, each drawn onto a 128 x 128 frame.
void drawBehindBody(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b);
void drawHairBehind(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b);
Color sleeveColor(const HeroLook& look);
// The head at rest, centred on the origin.
inline Shape headEllipse(const Build& b) { return ellipse({0, 0}, b.headRx, b.headRy); }
void drawHat(const LocalPen& pen, const HeroLook& look, const Build& b);
void drawCatEars(const LocalPen& pen, const HeroLook& look);
void drawHead(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b, const Pose& pose);
void drawTorso(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b);
void drawShoulderFront(Canvas& c, const HeroLook& look, const Rig& rig, const Build& b);
// The held item with its grip at `hand`, pointing `angle`.
void drawItem(Canvas& c, const HeroLook& look, Vec2 hand, float angle, bool striking);
void drawShield(Canvas& c, Vec2 hand, Color main, Color rimColor);
// Whether the hand itself is replaced by the item (gloves, paws, flames).
bool itemReplacesHand(Item item);
// Effects of a strike to the right; both-sides frames mirror them.
void drawStrikeEffect(Canvas& c, const HeroLook& look, Frame frame, const Rig& rig, const Pose& pose);

}  // namespace artgen
