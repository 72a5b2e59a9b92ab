/*
 * Builds the training scene in one pass: first the field with camera, ground and hero, then the
 * managers, the control and success screens, the loading cover, the enemy manager and the key
 * bindings. The order matters because later parts hold plain pointers to earlier ones: button
 * callbacks capture the hero or the manager, and the enemy manager receives the hero's object and
 * the cover. A button press runs a method of the hero or the manager, and a key is bound to a
 * function that picks one of the same buttons.
 */
#include "scenes/tutorial_scene.h"

#include "platform/box_collider2d.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/resources.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "progress/char_select_manager.h"
#include "run/game_quit_manager.h"
#include "run/shake_camera.h"
#include "scenes/game_scene.h"
#include "scenes/hero_templates.h"
#include "audio/audio_manager.h"
#include "scenes/sound_table.h"
#include "scenes/ui_builder.h"
#include "tutorial/tuto_throw_zone.h"
#include "tutorial/tuto_zombie.h"
#include "tutorial/tutorial_db_manager.h"
#include "tutorial/tutorial_enemy_manager.h"
#include "tutorial/tutorial_hint_label.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_player.h"

namespace zed {
namespace {

constexpr Vector3 kHeroSpot{0, -0.44f, 0};
constexpr Color kHintColor{0.27f, 0.16f, 0.07f, 1};  // dark ink on the pale box
// The three controls stand exactly where the game's stand, so the hands learn the real places.
constexpr UiRect kTurnRect{60, 490, 200, 200};
constexpr UiRect kBothRect{540, 490, 200, 200};
// Mirrors the turn button: both leave 60 units to the canvas edge, since 1280 - 1020 - 200 = 60.
constexpr UiRect kAttackRect{1020, 490, 200, 200};

// Serves as the enemy manager's zombie template, so it takes no arguments and builds a whole new
// zombie per call.
GameObject* MakeTutoZombie() {
  GameObject* z = Engine::Get().CreateObject("TutoZombie");
  auto* renderer = z->AddComponent<SpriteRenderer>();
  renderer->sprite = Resources::LoadSprite("Sprite/Zombies/TutoZombie_0.png");
  renderer->sortingOrder = 5;
  z->layer = kZombieLayer;
  auto* body = z->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetMass(1);
  body->SetInertia(1);
  auto* box = z->AddComponent<BoxCollider2D>();
  box->size = {0.8f, 1.0f};
  auto* zombie = z->AddComponent<TutoZombie>();
  zombie->name = "TutoZombie";
  zombie->hp = 1;
  return z;
}

// Hands the hero back through the reference, because the managers and buttons built afterwards
// need it.
void BuildField(TutorialPlayer*& hero) {
  Engine& e = Engine::Get();
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->SetLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = kCameraHalfHeight;
  cam->AddComponent<ShakeCamera>();

  GameObject* map = e.CreateObject("GREEN");
  auto* ground = map->AddComponent<SpriteRenderer>();
  ground->sprite = Resources::LoadSprite("Sprite/Maps/GREEN.png");
  // Sorting orders stack the field from back to front: ground -100, clouds -90, zombies 5, hero
  // 10.
  ground->sortingOrder = -100;
  GameObject* clouds = e.CreateObject("GREEN Clouds", map);
  clouds->SetLocalPosition({0, 4.1f, 0});
  auto* cloudRenderer = clouds->AddComponent<SpriteRenderer>();
  cloudRenderer->sprite = Resources::LoadSprite("Sprite/Maps/GREEN_clouds.png");
  cloudRenderer->sortingOrder = -90;

  GameObject* player = e.CreateObject("TutorialPlayer");
  player->SetLocalPosition(kHeroSpot);
  hero = player->AddComponent<TutorialPlayer>();
  // The mask has one bit per layer, so the layer number is shifted into place: layer 3 would give
  // 8.
  hero->zombieLayerMask = 1u << kZombieLayer;
  GameObject* character = e.Instantiate(HeroTemplate(static_cast<int>(Characters::Fire)), kHeroSpot, player);
  character->name = "Character";

  e.CreateObject("TutoRightTargetZone")->AddComponent<TutoRightTargetZone>();
  e.CreateObject("TutoLeftTargetZone")->AddComponent<TutoLeftTargetZone>();
  // Zombies do not collide with one another, so close ones do not push each other aside.
  if (auto* physics = Physics2D::Get()) physics->SetLayerCollision(kZombieLayer, kZombieLayer, false);
}

}  // namespace

void BuildTutorialScene() {
  Engine& e = Engine::Get();
  TutorialPlayer* hero = nullptr;
  BuildField(hero);
  // Keeps the sound object through the scene change to the game, which would otherwise destroy it
  // with this scene.
  e.DontDestroyOnLoad(MakeSoundRegistry()->gameObject());
  e.CreateObject("GameQuitManager")->AddComponent<GameQuitManager>();  // the back key quits on Android here too

  GameObject* managers = e.CreateObject("TutorialManagers");
  auto* manager = managers->AddComponent<TutorialManager>();
  manager->nextTuto = true;  // step 1 is presented at once
  auto* db = managers->AddComponent<TutorialDBManager>();
  db->tutoManager = manager;
  db->data.viewTutorial = true;
  hero->tutoManager = manager;

  // Control screen: the three buttons where the game has them, the side markers, the hint box, a way out for now.
  GameObject* control = MakeCanvas("tutoControlCanvas", 5);
  manager->tutoControlCanvas = control;
  // The markers sit evenly about the canvas centre at 640: the left one ends at 612 and the right
  // one starts at 668, 28 units away on either side.
  manager->outRectRight = MakeImage(control, "outRectRight", {668, 262, 230, 220}, "Sprite/UI/side_marker.png");
  manager->outRectLeft = MakeImage(control, "outRectLeft", {382, 262, 230, 220}, "Sprite/UI/side_marker.png");
  manager->outRectRight->raycastTarget = false;
  manager->outRectLeft->raycastTarget = false;
  manager->outRectLeft->gameObject()->SetActive(false);
  MakeText(control, "Title", {340, 22, 600, 80}, "TRAINING", 54, kCaptionColor, TextAlign::Center, true);
  // The same pale box and dark ink as the game's control hints, between the title and the markers.
  Image* hintBox = MakeImage(control, "Hint Box", {290, 112, 700, 96}, "Sprite/UI/info_box.png");
  hintBox->raycastTarget = false;
  auto* hint = control->AddComponent<TutorialHintLabel>();
  // The rectangle is relative to the hint box, so 20 units stay free on both sides: 20 + 660 + 20
  // = 700.
  hint->label = MakeText(hintBox->gameObject(), "Hint", {20, 0, 660, 96}, "", 30, kHintColor, TextAlign::Center, true);
  hint->label->outline = false;
  hint->tutoManager = manager;
  manager->turnBtn = MakeButton(control, "TutoTurn", kTurnRect, "Sprite/UI/btn_turn.png", [hero] { hero->TurnButton(); });
  manager->leftRightAttackBtn =
      MakeButton(control, "TutoAttackLR", kBothRect, "Sprite/UI/btn_attack_lr.png", [hero] { hero->LeftRightAttackButton(); });
  manager->attackBtn = MakeButton(control, "TutoAttack", kAttackRect, "Sprite/UI/btn_attack.png", [hero] { hero->AttackButton(); });
  // Turn and double attack start disabled, which leaves the attack button as the one strike for
  // the first step.
  manager->turnBtn->SetEnabled(false);
  manager->leftRightAttackBtn->SetEnabled(false);
  MakeMenuButton(control, "TutoLeave", {1040, 24, 220, 70}, [manager] { manager->GoRealGameWorld(); }, "SKIP", 30);

  // Success screen: playing on is the big button; training again and skipping it for good are smaller.
  GameObject* success = MakeCanvas("tutoSuccessCanvas", 10, false);
  manager->tutoSuccessCanvas = success;
  MakeRect(success, "Dim", {0, 0, kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.5f});
  GameObject* panel = MakeImage(success, "Panel", {320, 100, 640, 520}, "Sprite/UI/panel.png")->gameObject();
  MakeText(panel, "Title", {0, 26, 640, 76}, "WELL DONE!", 60, kCaptionColor, TextAlign::Center, true);
  MakeText(panel, "Subtitle", {0, 100, 640, 44}, "You know all three strikes.", 30);
  // Centred in the 640-wide panel: 140 + 360 / 2 = 320; the smaller buttons below give 170 + 300 /
  // 2 = 320.
  MakeMenuButton(panel, "TutoPlay", {140, 164, 360, 100}, [manager] { manager->GoRealGameWorld(); }, "PLAY", 44);
  MakeMenuButton(panel, "TutoAgain", {170, 290, 300, 80}, [manager] { manager->AgainTutorial(); }, "TRAIN AGAIN", 30);
  MakeMenuButton(panel, "TutoSkip", {170, 390, 300, 80}, [manager] { manager->AlwaysTutoSkip(); }, "DON'T SHOW AGAIN", 24);

  // Loading cover, above everything, shown from the manager's creation until the launch decision. It looks like
  // the game's launch cover, so a launch that goes straight to the game shows one cover throughout.
  GameObject* loading = MakeLoadingCover("loadSceneCancas", 100);

  auto* enemies = managers->AddComponent<TutorialEnemyManager>();
  enemies->tutoPlayer = hero->gameObject();
  enemies->template_zombie = MakeTutoZombie;
  enemies->loadSceneCancas = loading;
  hero->tutoEnemyManager = enemies;

  if (Input* input = Input::Get()) {
    // Drops earlier bindings first, since their functions may point to objects of a scene that is
    // gone.
    input->ClearBindings();
    // Evaluated when the key is used, not when it is bound, so it follows the hero's present
    // facing. Facing right, Right or D gives the attack button and Left or A the turn button;
    // facing left, they swap.
    auto side = [hero, manager](bool right) { return hero->isRight == right ? manager->attackBtn : manager->turnBtn; };
    for (const char* key : {"Left", "A"}) input->BindKey(key, [side] { return side(false); });
    for (const char* key : {"Right", "D"}) input->BindKey(key, [side] { return side(true); });
    for (const char* key : {"Space", "Down"}) input->BindKey(key, [manager] { return manager->leftRightAttackBtn; });
    // Finds the button by its name, so a new name for "TutoPlay" above must be matched here.
    input->BindKey("Return", [panel] { return panel->FindChild("TutoPlay")->GetComponent<Button>(); });
  }
}

}  // namespace zed
