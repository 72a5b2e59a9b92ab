#include "combat/player.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "progress/char_select_manager.h"
#include "progress/character_name_label.h"
#include "progress/db_manager.h"
#include "progress/timer.h"
#include "scenes/game_scene.h"
#include "scenes/hero_templates.h"
#include "scenes/ui_builder.h"

namespace zed {
namespace {

constexpr int kShopSortOrder = 15;

// The starting values of the save record: a new player has sound and music on and nothing else.
DBManager::Data StartingRecord() {
  DBManager::Data d;
  d.listenSfx = true;
  d.listenBgm = true;
  return d;
}

}  // namespace

void BuildProgress(GameSceneContext& ctx) {
  Engine& e = Engine::Get();
  GameObject* managers = e.CreateObject("ProgressManagers");
  managers->AddComponent<DBManager>()->data = StartingRecord();
  managers->AddComponent<Timer>();
  auto* roster = managers->AddComponent<CharSelectManager>();
  roster->charTemplates = HeroTemplates();

  // The character-select screen: the hero stands on the field in the middle; the screen frames it.
  GameObject* shop = MakeCanvas("shopCanvas", kShopSortOrder, false);
  ctx.shopCanvas = shop;
  // The top middle belongs to the banner advert: the title sits in the bar just below it, the two totals in the
  // bar's corners.
  MakeRect(shop, "Top Bar", {0, 0, kCanvasWidth, 132}, {0, 0, 0, 0.45f})->raycastTarget = false;
  MakeText(shop, "Title", {340, 60, 600, 68}, "CHARACTERS", 50, kCaptionColor, TextAlign::Center, true);
  MakeText(shop, "Best Caption", {40, 20, 220, 40}, "BEST", 28, kCaptionColor, TextAlign::Left, true);
  ctx.shopBestScoreText = MakeText(shop, "shopBestScoreText", {40, 60, 260, 56}, "0", 44, Color::White(), TextAlign::Left, true);
  MakeText(shop, "Total Caption", {1020, 20, 220, 40}, "TOTAL", 28, kCaptionColor, TextAlign::Right, true);
  ctx.shopTotalScoreText =
      MakeText(shop, "shopTotalScoreText", {980, 60, 260, 56}, "0", 44, Color::White(), TextAlign::Right, true);

  Text* name = MakeText(shop, "Character Name", {340, 220, 600, 60}, "", 44, Color::White(), TextAlign::Center, true);
  shop->AddComponent<CharacterNameLabel>()->label = name;

  Player* player = ctx.playerComponent;
  MakeButton(shop, "CharBack", {40, 600, 96, 96}, "Sprite/UI/btn_back.png", [player] { player->CloseSelectCharacterView(); });
  MakeButton(shop, "CharLeft", {452, 330, 96, 96}, "Sprite/UI/arrow_left.png", [player] { player->LeftCharacter(); });
  MakeButton(shop, "CharRight", {732, 330, 96, 96}, "Sprite/UI/arrow_right.png", [player] { player->RightCharacter(); });

  MakeRect(shop, "Requirement Back", {390, 452, 500, 116}, {0, 0, 0, 0.5f})->raycastTarget = false;
  roster->RequireText = MakeText(shop, "RequireText", {390, 458, 500, 52}, "", 38, Color::White(), TextAlign::Center, true);
  roster->RequireInfoText = MakeText(shop, "RequireInfoText", {390, 510, 500, 52}, "", 36, Color::White(), TextAlign::Center, true);

  Button* select = MakeMenuButton(shop, "CharSelect", {460, 592, 360, 100},
                              [player] { player->SelectCharacter(); }, "SELECT", 40);
  MakeImage(select->gameObject(), "SelectNo", {280, 14, 72, 72}, "Sprite/UI/lock.png")->raycastTarget = false;
  ctx.shopSelectButton = select;
}

}  // namespace zed
