// The play field of the game scene: camera, hero, the three zones, the zombie templates and their manager,
// the sound registry and the run controller.
#include <string>

#include "combat/game_over_zone.h"
#include "combat/player.h"
#include "combat/throw_zone.h"
#include "enemies/enemy_manager.h"
#include "enemies/zombie.h"
#include "platform/box_collider2d.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/resources.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/shake_camera.h"
#include "scenes/game_scene.h"
#include "scenes/sound_table.h"
#include "scenes/walk_cycle.h"

namespace zed {
namespace {

// Map GREEN: the camera at the origin, the hero on the ground line just below it.
constexpr Vector3 kCameraSpot{0, 0, -10};
constexpr Vector3 kHeroSpot{0, -0.44f, 0};
// The throw zones stand on slot 1 of their side; they need no collider, the strikes hand them the zombie.
constexpr Vector3 kRightZoneSpot{1, -0.44f, 0};
constexpr Vector3 kLeftZoneSpot{-1, -0.44f, 0};
// The game-over trigger covers the hero's spot only: a zombie in slot 1 (box from 0.6 to 1.4) stays clear.
constexpr Vector2 kGameOverZoneSize{0.4f, 1.0f};

// A zombie's box is narrower than a slot and tall enough to reach across the field line from either the
// opening height (0.015 below the line) or the arrival height (0.3 above it).
constexpr Vector2 kZombieBox{0.8f, 1.0f};
// Light enough that the weakest throw (1000 across, 600 up, for one 50 Hz step) carries a zombie past the edge
// of the view before its pool takes it back half a second later.
constexpr float kZombieMass = 0.75f;
// With torque 200 to 399 for one 50 Hz step this spins a thrown zombie one to two turns a second.
constexpr float kZombieInertia = 0.6f;
constexpr int kZombieSortingOrder = 5;
constexpr float kZombieWalkFps = 4;

constexpr Vector2 kHelmetBox{0.6f, 0.4f};
constexpr float kHelmetMass = 0.75f;
constexpr float kHelmetInertia = 0.3f;
constexpr int kHelmetSortingOrder = 6;

constexpr const char* kRemoveAdsUrl = "https://zedline.example/ad-free";

const Sprite* ZombieSprite(const std::string& art, int frame) {
  return Resources::LoadSprite("Sprite/Zombies/" + art + "_" + std::to_string(frame) + ".png");
}

// A body that stands still until a throw pushes it: no gravity, moved only by its steps and by forces.
void AddLooseBody(GameObject* o, float mass, float inertia, Vector2 box) {
  auto* body = o->AddComponent<Rigidbody2D>();
  body->SetBodyType(BodyType2D::Dynamic);
  body->SetGravityScale(0);
  body->SetMass(mass);
  body->SetInertia(inertia);
  o->AddComponent<BoxCollider2D>()->size = box;
}

// The template of one zombie kind: `art` is its sprite pair, `bareArt` (optional) the pair it walks in
// once its helmet is off.
Template ZombieTemplate(const std::string& kind, const std::string& art, const std::string& bareArt = "") {
  WalkCycle::FramePair walk{ZombieSprite(art, 0), ZombieSprite(art, 1)};
  WalkCycle::FramePair bareWalk{};
  if (!bareArt.empty()) bareWalk = {ZombieSprite(bareArt, 0), ZombieSprite(bareArt, 1)};
  return [kind, walk, bareWalk] {
    GameObject* o = Engine::Get().CreateObject(kind);
    o->layer = kZombieLayer;
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->sprite = walk.first;
    renderer->sortingOrder = kZombieSortingOrder;
    auto* cycle = o->AddComponent<WalkCycle>();
    cycle->pairs = {walk, bareWalk};
    cycle->framesPerSecond = kZombieWalkFps;
    AddLooseBody(o, kZombieMass, kZombieInertia, kZombieBox);
    o->AddComponent<Zombie>()->name = kind;
    return o;
  };
}

Template HelmetTemplate() {
  const Sprite* sprite = Resources::LoadSprite("Sprite/Zombies/Helmet.png");
  return [sprite] {
    GameObject* o = Engine::Get().CreateObject("Helmet");
    o->layer = kHelmetLayer;
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = kHelmetSortingOrder;
    AddLooseBody(o, kHelmetMass, kHelmetInertia, kHelmetBox);
    return o;
  };
}

// Zombies pass through each other, and a flying helmet touches nothing.
void SetUpLayers() {
  Physics2D* physics = Physics2D::Get();
  if (!physics) return;
  physics->SetLayerCollision(kZombieLayer, kZombieLayer, false);
  for (int other : {kHelmetLayer, kZombieLayer, kZoneLayer}) physics->SetLayerCollision(kHelmetLayer, other, false);
}

GameObject* MakeCamera() {
  GameObject* cam = Engine::Get().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->SetLocalPosition(kCameraSpot);
  cam->AddComponent<Camera>()->orthographicSize = kCameraHalfHeight;
  cam->AddComponent<ShakeCamera>();
  return cam;
}

Player* MakePlayer() {
  Engine& e = Engine::Get();
  GameObject* o = e.CreateObject("Player");
  o->SetLocalPosition(kHeroSpot);
  auto* player = o->AddComponent<Player>();
  player->zombieLayerMask = 1u << kZombieLayer;
  player->removeAdsUrl = kRemoveAdsUrl;
  // The slot of the hero model; the roster puts the chosen hero here at the first frame.
  e.CreateObject("Character", o);
  return player;
}

GameObject* MakeZone(const char* name, Vector3 spot) {
  GameObject* o = Engine::Get().CreateObject(name);
  o->SetLocalPosition(spot);
  return o;
}

}  // namespace

void BuildGameField(GameSceneContext& ctx) {
  Engine& e = Engine::Get();
  SetUpLayers();
  ctx.camera = MakeCamera();
  ctx.playerComponent = MakePlayer();
  ctx.player = ctx.playerComponent->gameObject();

  ctx.rightZone = MakeZone("RightTargetZone", kRightZoneSpot);
  ctx.rightZone->AddComponent<RightTargetZone>();
  ctx.leftZone = MakeZone("LeftTargetZone", kLeftZoneSpot);
  ctx.leftZone->AddComponent<LeftTargetZone>();
  ctx.gameOverZone = MakeZone("GameOverZone", kHeroSpot);
  ctx.gameOverZone->layer = kZoneLayer;
  auto* trigger = ctx.gameOverZone->AddComponent<BoxCollider2D>();
  trigger->size = kGameOverZoneSize;
  trigger->isTrigger = true;
  ctx.gameOverZone->AddComponent<GameOverZone>();

  // The sound registry comes first, so that its music player exists when the run controller's first frame
  // starts the music.
  MakeSoundRegistry();

  ctx.managers = e.CreateObject("GameManagers");
  auto* enemies = ctx.managers->AddComponent<EnemyManager>();
  enemies->template_zombie = ZombieTemplate("Zombie1", "Zombie1");
  enemies->template_zombie2 = ZombieTemplate("Zombie2", "Zombie2");
  enemies->template_armor_zombie = ZombieTemplate("ArmorZombie", "ArmorZombie", "ArmorZombieBare");
  enemies->armorHelmetTemplate = HelmetTemplate();
  enemies->zombieContainer = e.CreateObject("Zombies", ctx.managers);
  enemies->spriteZombie1 = Resources::LoadSprite("Sprite/Zombies/ArmorZombieBare_0.png");
  enemies->spriteArmorZombie = Resources::LoadSprite("Sprite/Zombies/ArmorZombie_0.png");
  ctx.gameManager = ctx.managers->AddComponent<GameManager>();
}

}  // namespace zed
