#include "scenes/game_scene.h"

#include <string_view>

#include "combat/game_over_zone.h"
#include "combat/player.h"
#include "combat/throw_zone.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "run/game_manager.h"

namespace zed {
namespace {

// The button of that name at or below `root`, hidden ones included; nullptr when the screen has none.
Button* FindButton(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name == name)
    if (auto* b = root->GetComponent<Button>()) return b;
  for (std::size_t i = 0; i < root->childCount(); ++i)
    if (Button* b = FindButton(root->child(i), name)) return b;
  return nullptr;
}

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

template <class T>
T* ComponentOf(GameObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

// The keyboard presses the same buttons a finger would. Each key picks its button from the screen that is
// shown at that moment; a hidden or covered button ignores its key as it ignores a click.
void BindKeys(const GameSceneContext& ctx) {
  Input* input = Input::Get();
  if (!input) return;
  input->ClearBindings();

  // The screens the keys look at and the buttons they press, found once here.
  struct Keyed {
    GameObject *titlePanel, *overPanel, *shop, *pause, *setting, *revive, *score;
    Button *start, *restart, *pauseBtn, *resume, *settingBack, *reviveWatch, *reviveNo;
    Button *charLeft, *charRight, *charSelect, *charBack, *turn, *attack, *attackLR;
  };
  GameObject* panel = ctx.titleCanvas ? ctx.titleCanvas->FindChild("Panel") : nullptr;
  const Keyed s{.titlePanel = panel ? panel->FindChild("Title Panel") : nullptr,
                .overPanel = panel ? panel->FindChild("GameOver Panel") : nullptr,
                .shop = ctx.shopCanvas,
                .pause = ctx.pauseCanvas,
                .setting = ctx.settingCanvas,
                .revive = ctx.reviveCanvas,
                .score = ctx.scoreCanvas,
                .start = FindButton(ctx.titleCanvas, "Start"),
                .restart = FindButton(ctx.titleCanvas, "Restart"),
                .pauseBtn = ctx.pauseButton,
                .resume = FindButton(ctx.pauseCanvas, "Resume"),
                .settingBack = FindButton(ctx.settingCanvas, "SettingBack"),
                .reviveWatch = FindButton(ctx.reviveCanvas, "ReviveWatch"),
                .reviveNo = FindButton(ctx.reviveCanvas, "ReviveNo"),
                .charLeft = FindButton(ctx.shopCanvas, "CharLeft"),
                .charRight = FindButton(ctx.shopCanvas, "CharRight"),
                .charSelect = FindButton(ctx.shopCanvas, "CharSelect"),
                .charBack = FindButton(ctx.shopCanvas, "CharBack"),
                .turn = ctx.turnBtn,
                .attack = ctx.attackBtn,
                .attackLR = ctx.attackLRBtn};
  Player* player = ctx.playerComponent;

  // Left and right strike that side: the attack button when the hero faces it, else the turn button. On the
  // character-select screen they browse the roster.
  auto side = [s, player](bool right) -> Button* {
    if (Shown(s.shop)) return right ? s.charRight : s.charLeft;
    return player && player->isRight == right ? s.attack : s.turn;
  };
  for (const char* key : {"Left", "A"}) input->BindKey(key, [side] { return side(false); });
  for (const char* key : {"Right", "D"}) input->BindKey(key, [side] { return side(true); });
  for (const char* key : {"Space", "Down"}) input->BindKey(key, [s] { return s.attackLR; });

  // Escape goes back: it pauses a run, resumes it, leaves the settings, declines the revive offer.
  auto back = [s]() -> Button* {
    if (Shown(s.revive)) return s.reviveNo;
    if (Shown(s.pause)) return s.resume;
    if (Shown(s.setting)) return s.settingBack;
    if (Shown(s.shop)) return s.charBack;
    if (Shown(s.score)) return s.pauseBtn;
    return nullptr;
  };
  for (const char* key : {"Escape", "P"}) input->BindKey(key, back);

  // Enter goes on: it starts or restarts a run, accepts the revive offer, selects the hero shown.
  input->BindKey("Return", [s]() -> Button* {
    if (Shown(s.revive)) return s.reviveWatch;
    if (Shown(s.shop)) return s.charSelect;
    if (Shown(s.titlePanel)) return s.start;
    if (Shown(s.overPanel)) return s.restart;
    return nullptr;
  });
}

}  // namespace

void BuildGameScene() {
  GameSceneContext ctx;
  BuildGameField(ctx);
  BuildRunScreens(ctx);
  BuildMenuScreens(ctx);
  BuildMaps(ctx);
  BuildPauseAndSettings(ctx);
  BuildProgress(ctx);
  BuildServices(ctx);
  WireGameScene(ctx);
}

void WireGameScene(GameSceneContext& ctx) {
  if (GameManager* game = ctx.gameManager) {
    game->mainCamera = ctx.camera;
    game->scoreText = ctx.scoreText;
    game->hpSlider = ctx.scoreCanvas ? ComponentOf<Slider>(ctx.scoreCanvas->FindChild("hpSlider")) : nullptr;
    game->rightTargetZone = ComponentOf<RightTargetZone>(ctx.rightZone);
    game->leftTargetZone = ComponentOf<LeftTargetZone>(ctx.leftZone);
    game->gameOverZone = ComponentOf<GameOverZone>(ctx.gameOverZone);
    game->scoreCanvas = ctx.scoreCanvas;
    game->controlCanvas = ctx.controlCanvas;
    game->TitleCanvas = ctx.titleCanvas;
    game->shopCanvas = ctx.shopCanvas;
    game->pauseCanvas = ctx.pauseCanvas;
    game->settingCanvas = ctx.settingCanvas;
    game->reviveCanvas = ctx.reviveCanvas;
    game->loadingCanvas = ctx.loadingCanvas;
    game->gameOverScoreText = ctx.gameOverScoreText;
    game->gameOverBestScoreText = ctx.gameOverBestScoreText;
    game->newRecordText = ctx.newRecordText;
    game->shopBestScoreText = ctx.shopBestScoreText;
    game->shopTotalScoreText = ctx.shopTotalScoreText;
    game->shopSelectButton = ctx.shopSelectButton;
    game->turnBtn = ctx.turnBtn;
    game->attackLRBtn = ctx.attackLRBtn;
    game->attackBtn = ctx.attackBtn;
    game->showFrontAds = true;
  }
  BindKeys(ctx);
}

}  // namespace zed
