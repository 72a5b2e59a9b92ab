// The title screen with its two panels (title and game over) and the revive offer.
#include "combat/player.h"
#include "platform/resources.h"
#include "run/game_manager.h"
#include "run/revive_manager.h"
#include "scenes/game_scene.h"
#include "scenes/ui_builder.h"

namespace zed {
namespace {

constexpr int kTitleSortOrder = 10;
constexpr int kReviveSortOrder = 25;
constexpr float kReviveSeconds = 5;
constexpr Color kGameOverColor{1, 0.36f, 0.3f, 1};
constexpr Color kNewRecordColor{1, 0.78f, 0.1f, 1};
constexpr Color kPlate{0, 0, 0, 0.5f};
constexpr Color kDim{0, 0, 0, 0.6f};

// Both panels keep the hero in view in the middle of the field: the big button just below it, the smaller ones in
// a row under that (one of them alone in the middle).
constexpr UiRect kMainButton{460, 470, 360, 100};
constexpr UiRect kLeftButton{300, 596, 300, 90};
constexpr UiRect kRightButton{680, 596, 300, 90};
constexpr UiRect kMiddleButton{490, 596, 300, 90};

// A caption over a large number on a dark plate.
Text* ScoreBox(GameObject* parent, const std::string& name, UiRect rect, const std::string& caption) {
  GameObject* plate = MakeRect(parent, name + " Plate", rect, kPlate)->gameObject();
  plate->GetComponent<Image>()->raycastTarget = false;
  MakeText(plate, name + " Caption", {0, 6, rect.width, 38}, caption, 28, kCaptionColor, TextAlign::Center, true);
  return MakeText(plate, name, {0, 40, rect.width, 76}, "0", 66, Color::White(), TextAlign::Center, true);
}

void BuildTitlePanel(GameSceneContext& ctx, GameObject* panel) {
  GameManager* game = ctx.gameManager;
  Player* player = ctx.playerComponent;
  GameObject* title = MakePanel(panel, "Title Panel", {0, 0, kCanvasWidth, kCanvasHeight});
  MakeImage(title, "Logo", {300, 70, 680, 199}, "Sprite/UI/logo.png")->raycastTarget = false;
  MakeMenuButton(title, "Start", kMainButton, [game] { game->GameStart(); }, "START", 44);
  MakeMenuButton(title, "Characters", kLeftButton, [player] { player->ShowSelectCharacterView(); }, "CHARACTERS", 30);
  ctx.titleSettingsButton = MakeMenuButton(title, "Settings", kRightButton, [player] { player->ClickSettingBtn(); }, "SETTINGS", 30);
  MakeMenuButton(title, "RemoveAds", {40, 24, 240, 70}, [player] { player->RemoveAds(); }, "NO ADS", 28);
}

void BuildGameOverPanel(GameSceneContext& ctx, GameObject* panel) {
  GameManager* game = ctx.gameManager;
  Player* player = ctx.playerComponent;
  GameObject* over = MakePanel(panel, "GameOver Panel", {0, 0, kCanvasWidth, kCanvasHeight});
  over->SetActive(false);
  // Title, record label and the two scores fill the sky between the banner and the queues.
  MakeText(over, "GameOver Title", {0, 60, kCanvasWidth, 92}, "GAME OVER", 84, kGameOverColor, TextAlign::Center, true);
  ctx.newRecordText = MakeText(over, "newRecordText", {0, 150, kCanvasWidth, 52}, "NEW RECORD!", 42, kNewRecordColor,
                               TextAlign::Center, true);
  ctx.newRecordText->gameObject()->SetActive(false);  // shown by a game over that beats the best score
  ctx.gameOverScoreText = ScoreBox(over, "gameOverScoreText", {170, 204, 280, 120}, "SCORE");
  ctx.gameOverBestScoreText = ScoreBox(over, "gameOverBestScoreText", {830, 204, 280, 120}, "BEST");
  MakeMenuButton(over, "Restart", kMainButton, [game] { game->GameStart(); }, "RESTART", 44);
  MakeMenuButton(over, "Characters", kMiddleButton, [player] { player->ShowSelectCharacterView(); }, "CHARACTERS", 30);
}

void BuildReviveScreen(GameSceneContext& ctx) {
  GameObject* canvas = MakeCanvas("reviveCanvas", kReviveSortOrder, false);
  ctx.reviveCanvas = canvas;
  MakeRect(canvas, "Dim", {0, 0, kCanvasWidth, kCanvasHeight}, kDim);
  GameObject* panel = MakeImage(canvas, "Panel", {320, 120, 640, 480}, "Sprite/UI/panel.png")->gameObject();
  MakeText(panel, "Title", {0, 28, 640, 70}, "REVIVE?", 60, kCaptionColor, TextAlign::Center, true);
  MakeText(panel, "Subtitle", {0, 100, 640, 44}, "Watch an advert to keep this run going", 28);
  auto* revive = canvas->AddComponent<ReviveManager>();
  revive->reviveTimeSlider = MakeSlider(panel, "reviveTimeSlider", {20, 162, 600, 32}, "Sprite/UI/revive_back.png",
                                        "Sprite/UI/revive_fill.png", 0, kReviveSeconds, kReviveSeconds);
  revive->showRewardAdsBtn =
      MakeMenuButton(panel, "ReviveWatch", {140, 230, 360, 100}, [revive] { revive->ShowRewardAds(); }, "WATCH AD", 40);
  revive->noBtn = MakeMenuButton(panel, "ReviveNo", {140, 350, 360, 90}, [revive] { revive->ClickNoBtn(); }, "NO THANKS", 34);
}

}  // namespace

void BuildMenuScreens(GameSceneContext& ctx) {
  ctx.titleCanvas = MakeCanvas("TitleCanvas", kTitleSortOrder);
  GameObject* panel = MakePanel(ctx.titleCanvas, "Panel", {0, 0, kCanvasWidth, kCanvasHeight});
  BuildTitlePanel(ctx, panel);
  BuildGameOverPanel(ctx, panel);
  BuildReviveScreen(ctx);
}

}  // namespace zed
