// The screens of a run: the score screen (HP bar, score, pause button) and the control screen (the three
// strikes and the hint box).
#include <string>

#include "combat/player.h"
#include "platform/game_object.h"
#include "run/control_info_box_highlight.h"
#include "scenes/game_scene.h"
#include "scenes/ui_builder.h"

namespace zed {
namespace {

constexpr int kScoreSortOrder = 5;
constexpr int kControlSortOrder = 6;
constexpr float kHpMin = 0;
// A run starts at 15 of 30: half a bar, and a few kills fill it (each kill gives 5).
constexpr float kHpMax = 30;
// The three controls in one row along the bottom, clear of the field.
constexpr UiRect kTurnRect{60, 490, 200, 200};
constexpr UiRect kBothRect{540, 490, 200, 200};
constexpr UiRect kAttackRect{1020, 490, 200, 200};

// The hint labels name the on-screen button and the keys that press it; each is inked in a dark shade of its
// button's colour so that the line and the button go together at a glance.
struct Hint {
  const char* text;
  Color ink;
};
constexpr Hint kHints[3] = {{"TURN  (\u2190 / \u2192)  turn round and strike", {0.07f, 0.25f, 0.58f, 1}},
                            {"ATTACK  (\u2190 / \u2192)  strike the side you face", {0.66f, 0.12f, 0.08f, 1}},
                            {"BOTH  (Space / \u2193)  strike left and right", {0.4f, 0.14f, 0.6f, 1}}};

void BuildScoreScreen(GameSceneContext& ctx) {
  GameObject* canvas = MakeCanvas("scoreCanvas", kScoreSortOrder, false);
  ctx.scoreCanvas = canvas;
  // The top middle belongs to the banner advert; the bar and the score sit just below it.
  MakeText(canvas, "HP Caption", {318, 68, 76, 44}, "HP", 30, kCaptionColor, TextAlign::Right, true);
  // Full until the first run sets its starting HP.
  MakeSlider(canvas, "hpSlider", {400, 70, 480, 40}, "Sprite/UI/hp_back.png", "Sprite/UI/hp_fill.png", kHpMin, kHpMax, kHpMax);
  ctx.scoreText = MakeText(canvas, "scoreText", {440, 112, 400, 92}, "0", 80, Color::White(), TextAlign::Center, true);
  // The pause screen's builder binds the click.
  ctx.pauseButton = MakeButton(canvas, "Pause", {1160, 24, 96, 96}, "Sprite/UI/btn_pause.png", nullptr);
}

void BuildControlScreen(GameSceneContext& ctx) {
  GameObject* canvas = MakeCanvas("controlCanvas", kControlSortOrder, false);
  ctx.controlCanvas = canvas;
  Player* player = ctx.playerComponent;
  ctx.turnBtn = MakeButton(canvas, "Turn", kTurnRect, "Sprite/UI/btn_turn.png", [player] { player->TurnButton(); });
  ctx.attackLRBtn =
      MakeButton(canvas, "AttackLR", kBothRect, "Sprite/UI/btn_attack_lr.png", [player] { player->LeftRightAttackButton(); });
  ctx.attackBtn = MakeButton(canvas, "Attack", kAttackRect, "Sprite/UI/btn_attack.png", [player] { player->AttackButton(); });

  // The hint box floats in the sky above the field, clear of the hero and the queues.
  Image* box = MakeImage(canvas, "Info", {330, 208, 620, 118}, "Sprite/UI/info_box.png");
  box->raycastTarget = false;
  GameObject* info = box->gameObject();
  auto* hints = info->AddComponent<ControlInfoBoxHighlight>();
  Text* labels[3] = {};
  for (int i = 0; i < 3; ++i) {
    labels[i] = MakeText(info, "text" + std::to_string(i + 1), {24, 10 + 34.0f * static_cast<float>(i), 572, 32}, kHints[i].text,
                         24, kHints[i].ink, TextAlign::Left, true);
    labels[i]->outline = false;
  }
  hints->text1 = labels[0];
  hints->text2 = labels[1];
  hints->text3 = labels[2];
}

}  // namespace

void BuildRunScreens(GameSceneContext& ctx) {
  BuildScoreScreen(ctx);
  BuildControlScreen(ctx);
}

}  // namespace zed
