#pragma once
// A minimal game field in a test engine: physics, a player at a known spot off the origin, an enemy manager
// with three plain zombie templates (sprite, still dynamic body, box on the zombie layer), the helmet
// template, the two throw zones, the game-over zone and a shaking camera. Lanes are set up by placing
// zombies in given slots. Shared by the enemies and combat tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/game_over_zone.h"
#include "combat/player.h"
#include "combat/throw_zone.h"
#include "enemies/enemy_manager.h"
#include "enemies/zombie.h"
#include "platform/animator.h"
#include "platform/box_collider2d.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "run/game_manager.h"
#include "run/shake_camera.h"
#include "scenes/game_scene.h"

namespace zed::testing {

inline const Sprite kZombie1Sprite{"Sprite/Zombies/Zombie1_0.png", 128, 128};
inline const Sprite kZombie2Sprite{"Sprite/Zombies/Zombie2_0.png", 128, 128};
inline const Sprite kArmorSprite{"Sprite/Zombies/ArmorZombie_0.png", 128, 128};
inline const Sprite kBareArmorSprite{"Sprite/Zombies/ArmorZombieBare_0.png", 128, 128};
inline const Sprite kHelmetSprite{"Sprite/Zombies/Helmet.png", 64, 64};

inline Template ZombieTemplate(std::string kind, const Sprite* sprite) {
  return [kind, sprite] {
    GameObject* o = Engine::Get().CreateObject(kind);
    o->layer = kZombieLayer;
    o->AddComponent<SpriteRenderer>()->sprite = sprite;
    o->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    o->AddComponent<BoxCollider2D>()->size = {0.8f, 1.0f};
    o->AddComponent<Zombie>()->name = kind;
    return o;
  };
}

inline GameObject* HelmetTemplate() {
  GameObject* o = Engine::Get().CreateObject("Helmet");
  o->layer = kHelmetLayer;
  o->AddComponent<SpriteRenderer>()->sprite = &kHelmetSprite;
  o->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  o->AddComponent<BoxCollider2D>()->size = {0.4f, 0.3f};
  return o;
}

class ZombieField : public ::testing::Test {
 protected:
  static constexpr Vector3 kPlayerAt{2, -1, 0};
  static constexpr float kDt = 1.0f / 40.0f;

  void SetUp() override {
    Log::SetEcho(false);
    Random::Seed(11);
    engine.SetRenderEnabled(false);
    engine.AddSystem(std::make_unique<Physics2D>());
    // Zombies pass through each other, and a knocked-off helmet must not shove its zombie out of its slot.
    Physics2D::Get()->SetLayerCollision(kZombieLayer, kZombieLayer, false);
    Physics2D::Get()->SetLayerCollision(kHelmetLayer, kZombieLayer, false);

    GameObject* camera = engine.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->SetPosition({kPlayerAt.x, kPlayerAt.y, -10});
    camera->AddComponent<Camera>();
    camera->AddComponent<ShakeCamera>()->SetInitialPosition(camera->position());

    playerObject = engine.CreateObject("Player");
    playerObject->SetPosition(kPlayerAt);
    player = playerObject->AddComponent<Player>();
    player->zombieLayerMask = 1u << kZombieLayer;
    GameObject* character = engine.CreateObject("Character", playerObject);
    AnimatorController controller;
    controller.states.push_back({"Idle", {}, 8, true, ""});
    controller.triggers = {"AttackTrigger", "LRAttackTrigger"};
    controller.bools = {"Die", "Attack", "LeftRightAttack"};
    animator = character->AddComponent<Animator>(controller);

    for (const char* name : {"RightZone", "LeftZone", "GameOverZone"}) {
      GameObject* zone = engine.CreateObject(name);
      zone->SetPosition(kPlayerAt);
      zone->layer = kZoneLayer;
    }
    rightZone = engine.Find("RightZone")->AddComponent<RightTargetZone>();
    leftZone = engine.Find("LeftZone")->AddComponent<LeftTargetZone>();
    GameObject* overZone = engine.Find("GameOverZone");
    overZone->AddComponent<GameOverZone>();
    auto* trigger = overZone->AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->size = {0.6f, 1.0f};

    container = engine.CreateObject("Zombies");
    GameObject* managerObject = engine.CreateObject("EnemyManager");
    enemies = managerObject->AddComponent<EnemyManager>();
    enemies->template_zombie = ZombieTemplate("Zombie1", &kZombie1Sprite);
    enemies->template_zombie2 = ZombieTemplate("Zombie2", &kZombie2Sprite);
    enemies->template_armor_zombie = ZombieTemplate("ArmorZombie", &kArmorSprite);
    enemies->armorHelmetTemplate = HelmetTemplate;
    enemies->zombieContainer = container;
    enemies->spriteZombie1 = &kBareArmorSprite;
    enemies->spriteArmorZombie = &kArmorSprite;

    engine.RunFrame(kDt);  // first-frame hooks: the pools are made, the zones found
  }

  // A run controller with just what scoring needs. Its object stays inactive, so none of its hooks run.
  GameManager* BareGameManager(int score = 0) {
    GameObject* o = engine.CreateObject("GameManager");
    o->SetActive(false);
    game = o->AddComponent<GameManager>();
    GameManager::instance = game;
    game->score = score;
    game->scoreText = engine.CreateObject("scoreText")->AddComponent<Text>();
    hpBar = engine.CreateObject("hpSlider")->AddComponent<Slider>();
    hpBar->minValue = 0;
    hpBar->maxValue = 30;
    hpBar->SetValue(15);
    game->hpSlider = hpBar;
    game->controlCanvas = engine.CreateObject("controlCanvas");
    engine.CreateObject("Info", game->controlCanvas);
    return game;
  }

  Vector3 SlotPosition(int slot) const { return {kPlayerAt.x + slot, kPlayerAt.y - 0.015f, kPlayerAt.z}; }

  // Puts a zombie of that kind in a slot (negative: left of the player) and on the field list, as the pools
  // and the facing rule would. Place each lane nearest first, as the field list keeps them.
  GameObject* Place(int slot, const std::string& kind = "Zombie1") {
    const Vector3 at = SlotPosition(slot);
    GameObject* z = kind == "Zombie1"   ? enemies->GetQueueZombie1(at)
                    : kind == "Zombie2" ? enemies->GetQueueZombie2(at)
                                        : enemies->GetQueueArmorZombie(at);
    enemies->CalcFlip(at, z->GetComponent<Zombie>());
    enemies->existSceneZombies.push_back(z);
    return z;
  }

  // The slots of the field list's zombies on one side (+1 right, -1 left), nearest first. A zombie must
  // stand exactly in a slot.
  std::vector<int> Lane(int side) const {
    std::vector<int> slots;
    for (GameObject* z : enemies->existSceneZombies) {
      const float offset = z->position().x - kPlayerAt.x;
      const int slot = static_cast<int>(std::lround(offset));
      EXPECT_NEAR(offset, slot, 1e-4) << z->name << " stands between slots";
      if (slot * side > 0) slots.push_back(slot * side);
    }
    std::sort(slots.begin(), slots.end());
    return slots;
  }

  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(std::ceil(seconds / kDt - 1e-4f)); ++i) engine.RunFrame(kDt);
  }

  int IdleZombies() const {
    return static_cast<int>(enemies->zombies1.size() + enemies->zombies2.size() + enemies->armorZombies.size());
  }

  Engine engine;
  GameObject* playerObject = nullptr;
  Player* player = nullptr;
  Animator* animator = nullptr;
  RightTargetZone* rightZone = nullptr;
  LeftTargetZone* leftZone = nullptr;
  GameObject* container = nullptr;
  EnemyManager* enemies = nullptr;
  GameManager* game = nullptr;
  Slider* hpBar = nullptr;
};

// The next draw of Random::Range(0, 100) after seeding with `seed`; leaves the generator seeded again, so the
// game's own next draw is that value.
inline int SeedAndPeekPercent(uint64_t seed) {
  Random::Seed(seed);
  const int r = Random::Range(0, 100);
  Random::Seed(seed);
  return r;
}

}  // namespace zed::testing
