// The 23 heroes, in the order the character select shows them.
#include "hero_look.h"

namespace artgen {

// The style follows from the item alone, so two heroes with the same item share it, and giving a
// hero a new weapon can change the attack poses as well as the picture. Nothing in HeroLook
// overrides it.
Style styleOf(Item item) {
    switch (item) {
        case Item::Axe:
        case Item::DoubleAxe:
        // The candy cane is handled like an axe, not a sword, though it is the only item in this
        // group without a blade.
        case Item::CandyCane: return Style::Heavy;
        // The rapier is not listed with the lance, so despite its thin blade it reaches the
        // default and swings.
        case Item::Lance: return Style::Thrust;
        case Item::Glove:
        case Item::PawGlove:
        case Item::Claw: return Style::Punch;
        case Item::Shotgun:
        case Item::Revolver: return Style::Shoot;
        case Item::Bow: return Style::Bow;
        case Item::FlameHand:
        case Item::ThunderStaff:
        case Item::IceWand:
        case Item::HealStaff: return Style::Cast;
        case Item::Hose: return Style::Spray;
        // Sword, katana, ninjato, rapier, thunder blade and knife all end up here. Because there
        // is a default, the compiler will not point out an enumerator that has no case, so a newly
        // added Item swings until it is given a line above.
        default: return Style::Swing;
    }
}

namespace {

// Starts from Build's own defaults and overrides only the torso size and the thickness of arms,
// hands and legs. The head size is left alone, so the beards and faces drawn in fixed head units
// sit as they do on a default build. Viking and Santa use it.
Build broad() {
    Build b;
    b.torsoHalfW = 15.5f;
    b.torsoHalfH = 13.5f;
    b.armR = 4.8f;
    b.handR = 5.2f;
    b.legR = 5.4f;
    return b;
}

// A large head on a small body, with limb lengths changed as well: upper arm and forearm together
// come to 17 units. In drawHead the skull outline follows headRx and headRy, but the eyes, muzzle
// and whiskers use fixed numbers. A new head size therefore has to be checked against
// drawCatMuzzle, whose whiskers start at x 19 and end at 27, beyond the skull's edge at 22.5.
Build kitten() {
    Build b;
    b.headRx = 22.5f;
    b.headRy = 19.5f;
    b.torsoHalfW = 11.5f;
    b.torsoHalfH = 11.0f;
    b.hipY = 96;
    b.upperArm = 9;
    b.foreArm = 8;
    return b;
}

// Designated initialisers must come in the order in which HeroLook declares its fields, or the
// code does not compile: colours first, then hair, hat, outfit, item, extras, dual and build. A
// field left out takes the default written in the struct. Cowboy names no hair and so gets
// Hair::Short, while Fire names no hat and gets Hat::None. The colours top, trim and legs have no
// default there, so each entry sets them.
std::vector<HeroLook> makeLooks() {
    // Position in the list is the hero's index for renderHeroFrame: Fire is 0 and Santa 22. An
    // inserted entry shifts each hero after it, so one put before FireFighter moves it from 4 to
    // 5. Some fields work together: hatMain also colours hair ties, as on PunchGirl, who wears no
    // hat, and the hat decides how a kBeard is cut. Extras are single bits joined with |, so kTail
    // | kLashes sets both and has() can test either.
    return {
        {.name = "Fire", .skin = hex(0xffd9b8), .hairColor = hex(0xff5a1f), .top = hex(0xd9381e),
         .trim = hex(0xffc933), .legs = hex(0x3b3550), .shoes = hex(0x5a2e1e), .gear = hex(0xff8a1a),
         .fx = hex(0xff6a10), .fxCore = hex(0xfff3a0), .hair = Hair::Flame, .outfit = Outfit::Coat,
         .item = Item::FlameHand, .dual = true},
        {.name = "DoubleBarrel", .skin = hex(0xeebd8e), .hairColor = hex(0x5a3a22), .top = hex(0x4f7a3a),
         .trim = hex(0xe8d4a8), .legs = hex(0x3a5a8a), .shoes = hex(0x4a3020), .hatMain = hex(0xc83232),
         .hatTrim = hex(0xf2efe6), .gear = hex(0x6a6e78), .fx = hex(0xffa020), .fxCore = hex(0xfff6c0),
         .hat = Hat::Cap, .outfit = Outfit::Vest, .item = Item::Shotgun, .extras = kMustache},
        {.name = "PunchGirl", .skin = hex(0xffdcc0), .hairColor = hex(0x2e2434), .top = hex(0xd8263a),
         .trim = hex(0xffcc40), .legs = hex(0x2e2a44), .shoes = hex(0x1e1a2a), .hatMain = hex(0xffcc40),
         .gear = hex(0xe8342c), .fx = hex(0xffc830), .hair = Hair::Buns, .outfit = Outfit::Qipao,
         .item = Item::Glove, .extras = kLashes, .dual = true},
        {.name = "ThunderMage", .skin = hex(0xf8d2b0), .hairColor = hex(0xeeeef6), .top = hex(0x5b3a9e),
         .trim = hex(0xffd23a), .legs = hex(0x3a2a6a), .shoes = hex(0x3a2a4a), .hatMain = hex(0x4a2f8e),
         .hatTrim = hex(0xffd23a), .gear = hex(0x8a5a2e), .fx = hex(0xffd820), .fxCore = hex(0xfffbe0),
         .hair = Hair::None, .hat = Hat::Wizard, .outfit = Outfit::Robe, .item = Item::ThunderStaff,
         .extras = kBeard},
        {.name = "FireFighter", .skin = hex(0xe8b890), .hairColor = hex(0x3a2a1a), .top = hex(0xd9a441),
         .trim = hex(0xf0f060), .legs = hex(0x2e2e34), .shoes = hex(0x222226), .hatMain = hex(0xd8261e),
         .hatTrim = hex(0xffcf3a), .gear = hex(0xd8a030), .fx = hex(0x3aa8ff), .fxCore = hex(0xe8f8ff),
         .hat = Hat::FireHelmet, .outfit = Outfit::Coat, .item = Item::Hose, .extras = kTank},
        {.name = "Archer", .skin = hex(0xf8d0a8), .hairColor = hex(0xc87a32), .top = hex(0x3f8a3a),
         .trim = hex(0x8a5a2a), .legs = hex(0x6a4a2a), .shoes = hex(0x4a3020), .hatMain = hex(0x2f7030),
         .hatTrim = hex(0xd8b040), .gear = hex(0x9a6a32), .fx = hex(0xb8ff6a), .hat = Hat::Hood,
         .outfit = Outfit::Tunic, .item = Item::Bow, .extras = kQuiver},
        {.name = "Healer", .skin = hex(0xffe0c8), .hairColor = hex(0xffdc7a), .top = hex(0xfbf7f2),
         .trim = hex(0xff6f9a), .legs = hex(0xfff2f4), .shoes = hex(0xff6f9a), .hatMain = hex(0xffffff),
         .hatTrim = hex(0xff4a6a), .gear = hex(0xffd040), .fx = hex(0xff78b8), .fxCore = hex(0xfff4fa),
         .hair = Hair::Long, .hat = Hat::NurseCap, .outfit = Outfit::Dress, .item = Item::HealStaff,
         .extras = kLashes},
        {.name = "Ice", .skin = hex(0xf0f4ff), .hairColor = hex(0xc8e8ff), .eye = hex(0x1e4a8a),
         .top = hex(0x5ab0e8), .trim = hex(0xffffff), .legs = hex(0x3a78b8), .shoes = hex(0x2a5a9a),
         .hatMain = hex(0xaee8ff), .gear = hex(0x9ae0ff), .fx = hex(0x6fd0ff), .hair = Hair::Long,
         .hat = Hat::IceCrown, .outfit = Outfit::Robe, .item = Item::IceWand, .extras = kLashes},
        {.name = "Ninja", .skin = hex(0xf0c8a0), .hairColor = hex(0x1e1e28), .top = hex(0x2c2c3a),
         .trim = hex(0xd82a3a), .legs = hex(0x2c2c3a), .shoes = hex(0x1a1a22), .hatMain = hex(0x262632),
         .hatTrim = hex(0xd82a3a), .gear = hex(0xb8c0cc), .fx = hex(0xa060ff), .fxCore = hex(0xf4eaff),
         .hair = Hair::None, .hat = Hat::NinjaHood, .outfit = Outfit::Gi, .item = Item::Ninjato},
        {.name = "KnifeGirl", .skin = hex(0xffdcc8), .hairColor = hex(0x8a4ad0), .top = hex(0x4a4a5e),
         .trim = hex(0xb05aff), .legs = hex(0x2a2a3a), .shoes = hex(0xe0e0ea), .gear = hex(0xd0d6e0),
         .fx = hex(0xd08cff), .hair = Hair::Bob, .outfit = Outfit::Hoodie, .item = Item::Knife,
         .extras = kLashes, .dual = true},
        {.name = "CatPunchGirl", .skin = hex(0xffe0c8), .hairColor = hex(0xf08a2a), .top = hex(0x3a9ad8),
         .trim = hex(0xffffff), .legs = hex(0x2a3a6a), .shoes = hex(0xf08a2a), .hatMain = hex(0xf08a2a),
         .hatTrim = hex(0xffb8c8), .gear = hex(0xfff6ee), .fx = hex(0xff9ac8), .hair = Hair::Short,
         .hat = Hat::CatEars, .outfit = Outfit::Tunic, .item = Item::PawGlove, .extras = kTail | kLashes,
         .dual = true},
        {.name = "SwordHero", .skin = hex(0xf8d0a8), .hairColor = hex(0x7a4a22), .top = hex(0x2e6fd8),
         .trim = hex(0xf0c040), .legs = hex(0xe8dcc0), .shoes = hex(0x6a3a1a), .hatMain = hex(0xe03a30),
         .gear = hex(0xd0d8e4), .fx = hex(0x7ac8ff), .hair = Hair::Spiky, .outfit = Outfit::Tunic,
         .item = Item::Sword, .extras = kShield | kScarf},
        {.name = "PinkPunchGirl", .skin = hex(0xffe0cc), .hairColor = hex(0xff6fb5), .top = hex(0xff9ccc),
         .trim = hex(0xffffff), .legs = hex(0x7a4a9a), .shoes = hex(0xffffff), .hatMain = hex(0xffffff),
         .gear = hex(0xff3f9a), .fx = hex(0xff6ac0), .hair = Hair::TwinTails, .outfit = Outfit::Tunic,
         .item = Item::Glove, .extras = kLashes, .dual = true},
        {.name = "AxeHeroGirl", .skin = hex(0xf0c8a0), .hairColor = hex(0xd8402a), .top = hex(0x6a8a3a),
         .trim = hex(0x8a5a2a), .legs = hex(0x5a3a2a), .shoes = hex(0x3a2a1a), .hatMain = hex(0x3a6a2a),
         .gear = hex(0xc8d0d8), .fx = hex(0xff8a3a), .fxCore = hex(0xfff0d0), .hair = Hair::Braid,
         .hat = Hat::Headband, .outfit = Outfit::Armor, .item = Item::DoubleAxe, .extras = kLashes},
        {.name = "Viking", .skin = hex(0xf0c8a0), .hairColor = hex(0xe8782a), .top = hex(0x8a6a4a),
         .trim = hex(0xd8c8a8), .legs = hex(0x5a4a3a), .shoes = hex(0x3a2a1e), .hatMain = hex(0x9aa4b0),
         .hatTrim = hex(0xf4ead0), .gear = hex(0xb8c2cc), .fx = hex(0xffc870), .hair = Hair::None,
         .hat = Hat::Viking, .outfit = Outfit::Fur, .item = Item::Axe, .extras = kBeard, .build = broad()},
        {.name = "Cowboy", .skin = hex(0xeebd8e), .hairColor = hex(0x5a3a1e), .top = hex(0xa87a4a),
         .trim = hex(0xc8463a), .legs = hex(0x3a5a8a), .shoes = hex(0x6a3a1a), .hatMain = hex(0x8a5a2e),
         .hatTrim = hex(0x3a2a1e), .gear = hex(0x8a8e98), .fx = hex(0xffb020), .fxCore = hex(0xfff6c0),
         .hat = Hat::Cowboy, .outfit = Outfit::Vest, .item = Item::Revolver, .extras = kMustache | kScarf,
         .dual = true},
        {.name = "LightningSwordGirl", .skin = hex(0xffe0c8), .hairColor = hex(0xffd23a), .top = hex(0x2c2c3e),
         .trim = hex(0xffd23a), .legs = hex(0x2c2c3e), .shoes = hex(0xffd23a), .hatMain = hex(0x3ab0ff),
         .gear = hex(0xfff0a0), .fx = hex(0xffe030), .hair = Hair::Ponytail, .outfit = Outfit::Dress,
         .item = Item::ThunderBlade, .extras = kLashes},
        {.name = "Samurai", .skin = hex(0xf0c8a0), .hairColor = hex(0x1e1a22), .top = hex(0xb8262e),
         .trim = hex(0xe8c050), .legs = hex(0x2e2a3e), .shoes = hex(0x6a4a2a), .hatMain = hex(0x2a2630),
         .hatTrim = hex(0xe8c050), .gear = hex(0xe0e6ee), .fx = hex(0xff4a4a), .hair = Hair::None,
         .hat = Hat::Kabuto, .outfit = Outfit::Armor, .item = Item::Katana},
        {.name = "SpeedSwordMan", .skin = hex(0xf8d0a8), .hairColor = hex(0xe4ecf6), .top = hex(0x1fa89a),
         .trim = hex(0xffffff), .legs = hex(0x2a3a4a), .shoes = hex(0x1a2a3a), .hatMain = hex(0x2a5ad8),
         .gear = hex(0xe0f0ff), .fx = hex(0x50f0e0), .hair = Hair::Spiky, .hat = Hat::Headband,
         .outfit = Outfit::Coat, .item = Item::Rapier, .extras = kAfterimage},
        {.name = "Lancer", .skin = hex(0xf0c8a0), .hairColor = hex(0x6a4a2a), .top = hex(0xc4ccd8),
         .trim = hex(0x2a5ad8), .legs = hex(0x8a94a4), .shoes = hex(0x5a6474), .hatMain = hex(0xc8d0dc),
         .hatTrim = hex(0xe0303a), .gear = hex(0x2a5ad8), .fx = hex(0x90c0ff), .hair = Hair::None,
         .hat = Hat::Knight, .outfit = Outfit::Armor, .item = Item::Lance, .extras = kCape},
        {.name = "Vampire", .skin = hex(0xdedcee), .hairColor = hex(0x2c2238), .eye = hex(0xd0102a),
         .top = hex(0x3c2c4c), .trim = hex(0xc0182a), .legs = hex(0x1e1624), .shoes = hex(0x100c14),
         .gear = hex(0xdedcee), .fx = hex(0xd0102a), .fxCore = hex(0xffb0c0), .hair = Hair::Slick,
         .outfit = Outfit::Suit, .item = Item::Claw, .extras = kCape | kFangs, .dual = true},
        {.name = "CuteCat", .skin = hex(0xffa040), .hairColor = hex(0xffa040), .eye = hex(0x2a1a2a),
         .top = hex(0xffa040), .trim = hex(0xfff4e6), .legs = hex(0xffa040), .shoes = hex(0xfff4e6),
         .hatMain = hex(0xffa040), .hatTrim = hex(0xffb8c8), .gear = hex(0xfff4e6), .fx = hex(0xff9ac8),
         .hair = Hair::None, .hat = Hat::CatEars, .outfit = Outfit::CatFur, .item = Item::Claw,
         .extras = kTail | kCatFace, .dual = true, .build = kitten()},
        {.name = "Santa", .skin = hex(0xffd8c0), .hairColor = hex(0xffffff), .top = hex(0xd8202a),
         .trim = hex(0xffffff), .legs = hex(0xd8202a), .shoes = hex(0x1e1a1e), .hatMain = hex(0xd8202a),
         .hatTrim = hex(0xffffff), .gear = hex(0xd8202a), .fx = hex(0x40d060), .fxCore = hex(0xfff8e0),
         .hair = Hair::None, .hat = Hat::Santa, .outfit = Outfit::SantaCoat, .item = Item::CandyCane,
         .extras = kBeard | kMustache, .build = broad()},
    };
}

}  // namespace

// Callers share one list through a const reference, so none of them can alter a hero for the
// others through it. The reference stays valid until the program shuts down, because the list is
// never rebuilt or resized.
const std::vector<HeroLook>& heroLooks() {
    // A static local is built on the first call, and other threads that arrive meanwhile wait
    // until it is ready. makeLooks therefore runs once, which matters because a vector filled from
    // braces copies each entry, name string included. The struct defaults kInk and kWhite are also
    // read at that moment, so the list does not depend on being set up before or after them unless
    // something calls heroLooks during start-up.
    static const std::vector<HeroLook> looks = makeLooks();
    return looks;
}

}  // namespace artgen
