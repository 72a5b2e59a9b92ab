/*
 * Takes a run from the title screen to game over and back. GameStart resets score, HP and drain,
 * and while playing is set Update lowers the HP bar each frame until it empties and gameOverCheck
 * lets GameOverRoutine start. Kills enter through attackZombieSuccess, which calls AddScore and
 * RecoveryHP, so a kill refills the bar but also speeds up the drain until its cap.
 * GameOverRoutine may offer a revive for an advert, then either hands the run back or updates the
 * totals and saves. The flashes and the game-over sequence are coroutines on this one component,
 * so their ids decide what may be stopped.
 */
#include "run/game_manager.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "audio/audio_manager.h"
#include "combat/game_over_zone.h"
#include "combat/player.h"
#include "combat/throw_zone.h"
#include "enemies/enemy_manager.h"
#include "enemies/zombie.h"
#include "platform/animator.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "progress/char_select_manager.h"
#include "progress/db_manager.h"
#include "run/cloud_manager.h"
#include "run/control_info_box_highlight.h"
#include "run/revive_manager.h"
#include "run/shake_camera.h"
#include "services/admob_manager.h"
#include "services/app_review.h"
#include "platform/singleton.h"

namespace zed {
namespace {

constexpr float kRunStartHp = 15;
constexpr float kRunStartDrain = 4;
constexpr float kDrainCap = 20;
constexpr float kDrainStep = 0.03f;
constexpr int kKillScore = 1;
constexpr int kKillHp = 5;
constexpr int kReviveMinScore = 50;
constexpr int kFrontAdCount = 4;  // the interstitial shows once the run-start counter has passed this
constexpr float kHpFlashSeconds = 0.01f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kRearmSeconds = 0.5f;
constexpr const char* kHpFlashSprite = "Sprite/hp_white_bg.png";
constexpr const char* kMusic = "background";

// Where each map lies relative to GREEN, and where the hero stands on it.
struct MapPlacement {
  float x, y;
  float playerY;  // y - 0.44, written as the constant itself
};
// Indexed by the value of GameManager::Map, so the order here must match that enum: entry 4 is
// {23, -14} and belongs to ICE_MOUNTAIN.
constexpr std::array<MapPlacement, 6> kMapPlacements{{{0, 0, -0.44f},
                                                      {0, -14, -14.44f},
                                                      {0, -28, -28.44f},
                                                      {23, 0, -0.44f},
                                                      {23, -14, -14.44f},
                                                      {23, -28, -28.44f}}};
constexpr float kCameraZ = -10;

// Scene references may be unset, so the screen switches go through this null check.
void Show(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

GameObject* ObjectOf(const Component* c) { return c ? c->gameObject() : nullptr; }

Animator* PlayerAnimator() { return Player::instance ? Player::instance->GetAnimator() : nullptr; }

void SetDie(bool die) {
  if (Animator* a = PlayerAnimator()) a->SetBool("Die", die);
}

void PlayMusicIf(bool on) {
  if (on && AudioManager::instance) AudioManager::instance->Play(kMusic);
}

// With no advertising manager in the scene there is no advert to offer.
bool AdsSuccessOrClosed() { return !AdmobManager::instance || AdmobManager::instance->adsSuccessOrClosed; }

void SetText(Text* label, int value) {
  if (label) label->text = std::to_string(value);
}

// Tells whether a hit finished a zombie, meaning its hp is exactly 0. A null collider or an object
// without a Zombie gives false.
bool KilledBy(const Collider2D* collider) {
  const GameObject* o = ObjectOf(collider);
  const Zombie* z = o ? o->GetComponent<Zombie>() : nullptr;
  return z && z->hp == 0;
}

void PutTextInDump(nlohmann::json& texts, const char* name, const Text* label) {
  if (!label) return;
  const Color c = label->color;
  texts[name] = {{"text", label->text}, {"color", {c.r, c.g, c.b, c.a}}};
}

}  // namespace

// Clears the shared pointer only if it is this object's own, so destroying a duplicate leaves the
// real manager reachable.
GameManager::~GameManager() {
  if (instance == this) instance = nullptr;
}

void GameManager::Awake() { KeepSingleInstance(instance, this); }

void GameManager::Start() {
  // A duplicate that did not become the instance must not load, start music or move the scene.
  if (instance != this) return;
  hpWhiteSprite_ = Resources::LoadSprite(kHpFlashSprite);  // decoded now, not in the frame of the first kill
  if (showFrontAds) Show(loadingCanvas, true);
  Show(TitleCanvas, true);
  for (GameObject* screen : {controlCanvas, scoreCanvas, shopCanvas, pauseCanvas, settingCanvas}) Show(screen, false);
  // Loading precedes the character change and the music, which read characterNo and listenBgm.
  if (DBManager::instance) DBManager::instance->CallLoad();
  if (CharSelectManager::instance && Player::instance)
    CharSelectManager::instance->ChangeCharacter(Player::instance->characterNo);
  PlayMusicIf(listenBgm);
  // The zone positions are taken before the first RandomMap, because that call moves the zones by
  // an offset from these values. Recorded later, they would already contain a map's offset.
  if (GameObject* zone = ObjectOf(rightTargetZone)) rightTargetZoneInitPos = zone->position();
  if (GameObject* zone = ObjectOf(leftTargetZone)) leftTargetZoneInitPos = zone->position();
  if (GameObject* zone = ObjectOf(gameOverZone)) gameOverZoneInitPos = zone->position();
  RandomMap();
  if (AppReview::instance) AppReview::instance->RequestReview();
}

void GameManager::Update() {
  // Clearing playing is all it takes to freeze the drain; pausing and game over both rely on this.
  if (!playing || !hpSlider) return;
  hpSlider->SetValue(hpSlider->value() - Time::deltaTime() * hpDecreaseSpeed);
  // HP can stay at zero for many frames, so gameOverCheck is cleared after the first start. The
  // flag is set again by GameStart or at the end of a successful revive.
  if (hpSlider->value() <= 0 && gameOverCheck) {
    StartGameOverRoutine();
    gameOverCheck = false;
  }
}

// ---- run control ----

void GameManager::GameStart() {
  if (controlCanvas)
    if (GameObject* info = controlCanvas->FindChild("Info")) info->SetActive(true);
  canRevive = true;
  // Music that is already playing is left alone, so it does not start over with each run.
  if (AudioManager* audio = AudioManager::instance)
    if (!audio->IsPlaying(kMusic) && listenBgm) audio->Play(kMusic);
  if (showFrontAds) {
    // Counting from 0, five starts raise the counter to 5 and the sixth shows the advert. The
    // counter then restarts at 1, so the next advert comes five starts later.
    if (gameCount > kFrontAdCount) {
      gameCount = 1;
      if (AdmobManager::instance) AdmobManager::instance->ShowFrontAd();
    } else {
      gameCount += 1;
    }
  }
  score = 0;
  SetText(scoreText, score);
  hpDecreaseSpeed = kRunStartDrain;
  if (hpSlider) hpSlider->SetValue(kRunStartHp);
  SetDie(false);
  Show(scoreCanvas, true);
  Show(controlCanvas, true);
  for (GameObject* screen : {TitleCanvas, shopCanvas, settingCanvas}) Show(screen, false);
  // Only arms the end-of-run check. The drain does not begin here, since playing is not set by
  // this method.
  gameOverCheck = true;
  // Old enemies are cleared before the map changes, and the starting zombies are created only
  // after the new map is in place.
  if (EnemyManager::instance) EnemyManager::instance->ResetEnemy();
  // Start has already picked a map for the first run, so only later runs draw a new one and replay
  // the control hints.
  if (!firstGame) {
    RandomMap();
    if (ControlInfoBoxHighlight::instance) ControlInfoBoxHighlight::instance->ViewInfoWhenGameStart();
  }
  if (EnemyManager::instance) EnemyManager::instance->CreateStartZombies();
  firstGame = false;
}

// Each call adds 0.03 to the drain whatever the size of addScore: after 100 kills it is 4 + 3 = 7
// HP per second. The cap is tested before the step, so the speed can end slightly above 20.
void GameManager::AddScore(int addScore) {
  score += addScore;
  SetText(scoreText, score);
  if (hpDecreaseSpeed < kDrainCap) hpDecreaseSpeed += kDrainStep;
}

void GameManager::RecoveryHP(int recoverHP) {
  // Everything this component runs stops except the game-over sequence. A flash or a highlight cut short
  // puts back what it changed, so the next one never takes the white look for the normal one.
  if (IsRoutineRunning(hpFlashRoutine_) && hpFlashImage_) hpFlashImage_->sprite = hpFillSprite_;
  if (IsRoutineRunning(newRecordRoutine_) && newRecordText) newRecordText->color = newRecordColor_;
  // The game-over sequence is what later shows the title screen or resumes the run. Stopping it
  // halfway would leave the game stuck between screens, so here only the two visual routines are
  // stopped.
  if (IsRoutineRunning(gameOverRoutine_)) {
    StopCoroutine(hpFlashRoutine_);
    StopCoroutine(newRecordRoutine_);
  } else {
    StopAllCoroutines();
  }
  // The flash starts after the old one was undone, so it reads the normal sprite as the one to
  // return to.
  hpFlashRoutine_ = StartCoroutine(ResetHpFillSprite());
  if (hpSlider) hpSlider->SetValue(hpSlider->value() + static_cast<float>(recoverHP));
}

Routine GameManager::ResetHpFillSprite() {
  GameObject* fill = hpSlider ? hpSlider->gameObject()->FindChild("Fill Area/Fill") : nullptr;
  Image* image = fill ? fill->GetComponent<Image>() : nullptr;
  // Without a slider or its fill image there is nothing to flash; the HP gain in RecoveryHP still
  // applies.
  if (!image) co_return;
  if (!hpWhiteSprite_) hpWhiteSprite_ = Resources::LoadSprite(kHpFlashSprite);
  // Image and normal sprite are kept in members rather than locals, because RecoveryHP must
  // restore them when it stops this routine during the wait.
  hpFlashImage_ = image;
  hpFillSprite_ = image->sprite;
  image->sprite = hpWhiteSprite_;
  co_await Wait(kHpFlashSeconds);
  image->sprite = hpFillSprite_;
}

// Adds straight to the drain, without the cap that AddScore applies.
void GameManager::FasterDecreaseHP(float faster) { hpDecreaseSpeed += faster; }

// Handles one attack that hit one or two colliders. The attack scores once if either zombie died,
// so two kills in one call still give 1 point and 5 HP.
void GameManager::attackZombieSuccess(Collider2D* collision1, Collider2D* collision2) {
  bool scored = false;
  if (collision1 && collision2)
    scored = KilledBy(collision1) || KilledBy(collision2);
  else if (collision1)
    scored = KilledBy(collision1);
  if (!scored) return;
  AddScore(kKillScore);
  RecoveryHP(kKillHp);
}

// Pausing turns the control buttons off; resuming or returning to the title turns them on again.
void GameManager::SetControlButtonEnabled(bool enabled) {
  for (Button* button : {turnBtn, attackBtn, attackLRBtn})
    if (button) button->SetEnabled(enabled);
}

// Pads both parts to two digits: 3 hours and 7 minutes give "03:07". Longer hour counts are not
// cut, and two full-size ints still fit the buffer.
std::string GameManager::GetTotalPlayTimeText() const {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", totalHour, totalMin);
  return text;
}

float GameManager::GetHp() const { return hpSlider ? hpSlider->value() : 0.0f; }

// ---- game over ----

void GameManager::GameOver() { StartGameOverRoutine(); }

// Makes no check of its own. The stored id is how RecoveryHP and gameOverRunning recognise the
// sequence, and a second start would overwrite it.
void GameManager::StartGameOverRoutine() { gameOverRoutine_ = StartCoroutine(GameOverRoutine()); }

bool GameManager::gameOverRunning() const { return IsRoutineRunning(gameOverRoutine_); }

// Runs in two stages: an optional revive offer, which can end the routine early with the run
// resumed, and the final stage that books the result. Score and drain speed are left untouched by
// a revive.
Routine GameManager::GameOverRoutine() {
  Show(scoreCanvas, false);
  Show(controlCanvas, false);
  if (AudioManager* audio = AudioManager::instance) {
    if (listenBgm) audio->Stop(kMusic);
    if (listenSfx) audio->Play("gameover");
  }
  SetDie(true);
  playing = false;

  // The offer needs a score of at least 50, an unused revive in this run and an advert flag that
  // is still clear. Without an AdmobManager the flag reads as set, so no offer is made.
  if (canRevive && score >= kReviveMinScore && !AdsSuccessOrClosed()) {
    canRevive = false;
    Show(reviveCanvas, true);
    // Waits for a button or for the countdown in ReviveManager, which also sets anyBtnClicked. If
    // no ReviveManager exists the wait ends at once and counts as declining.
    co_await Until([] { return !ReviveManager::instance || ReviveManager::instance->anyBtnClicked; });
    bool watch = false;
    if (ReviveManager* revive = ReviveManager::instance) {
      // The click is consumed here; left set, it would end the next offer's wait immediately.
      revive->anyBtnClicked = false;
      watch = revive->showRewardAds;
    }
    if (watch) {
      // The flag means the advert is over, not that it was watched to the reward; successRewardAds
      // decides that. Both are cleared after use so that the next run's offer starts fresh.
      co_await Until([] { return AdsSuccessOrClosed(); });
      bool rewarded = false;
      if (AdmobManager* ads = AdmobManager::instance) {
        ads->adsSuccessOrClosed = false;
        rewarded = ads->successRewardAds;
      }
      if (rewarded) {
        AdmobManager::instance->successRewardAds = false;
        Show(reviveCanvas, false);
        Show(scoreCanvas, true);
        Show(controlCanvas, true);
        SetDie(false);
        if (EnemyManager* enemies = EnemyManager::instance) {
          enemies->MoveReverseExistSceneZombies();
          enemies->SetRestOneTurnCreateZombie(true);
        }
        PlayMusicIf(listenBgm);
        // For this half second gameOverCheck stays false, so the HP check cannot start a second
        // game over while the run is being handed back.
        co_await Wait(kRearmSeconds);
        // The run goes on; the drain waits for the next control press.
        gameOverCheck = true;
        co_return;
      }
    }
    Show(reviveCanvas, false);
  }

  // The run is over.
  Show(TitleCanvas, true);
  // Hidden first, so the label from an earlier record does not show again. Equalling the best
  // score is not a record: 60 against 60 leaves it hidden.
  Show(ObjectOf(newRecordText), false);
  if (score > bestScore) {
    bestScore = score;
    // The label must be active before the highlight starts, because the blinking loop runs only
    // while it is.
    Show(ObjectOf(newRecordText), true);
    StartNewRecordHighlight();
  }
  totalScore += score;
  ShowPanel(false);
  SetText(gameOverScoreText, score);
  SetText(gameOverBestScoreText, bestScore);
  totalGameOverCount += 1;
  // Saving comes last, once the best score, total score and game-over count are updated.
  if (DBManager::instance) DBManager::instance->CallSave();
}

void GameManager::StartNewRecordHighlight() {
  if (!newRecordText) return;
  if (IsRoutineRunning(newRecordRoutine_)) {
    // The old blink may have left the label white. Its own colour goes back first, or the new
    // routine would store white as the normal colour.
    newRecordText->color = newRecordColor_;
    StopCoroutine(newRecordRoutine_);
  }
  newRecordRoutine_ = StartCoroutine(NewRecordHighlight());
}

Routine GameManager::NewRecordHighlight() {
  Text* label = newRecordText;
  newRecordColor_ = label->color;
  // Visibility is tested once per 0.4 second cycle, after the colour is restored, so hiding the
  // label ends the routine with the right colour in place.
  while (label->gameObject()->activeSelf()) {
    label->color = Color::White();
    co_await Wait(kBlinkSeconds);
    label->color = newRecordColor_;
    co_await Wait(kBlinkSeconds);
  }
}

// ---- menus ----

void GameManager::ShowPanel(bool title) {
  // The two panels share one parent and are switched as a pair, so one shows exactly when the
  // other is hidden.
  GameObject* panel = TitleCanvas ? TitleCanvas->FindChild("Panel") : nullptr;
  if (!panel) return;
  Show(panel->FindChild("Title Panel"), title);
  Show(panel->FindChild("GameOver Panel"), !title);
}

void GameManager::ShowTitleView() {
  Show(scoreCanvas, false);
  Show(controlCanvas, false);
  Show(TitleCanvas, true);
  for (GameObject* screen : {shopCanvas, pauseCanvas, settingCanvas}) Show(screen, false);
  ShowPanel(true);
  // The player may arrive from the pause screen, where ClickPauseBtn disabled the buttons.
  SetControlButtonEnabled(true);
  if (EnemyManager::instance) EnemyManager::instance->ResetEnemy();
}

void GameManager::ShowSelectCharcter() {
  for (GameObject* screen : {scoreCanvas, controlCanvas, TitleCanvas}) Show(screen, false);
  Show(shopCanvas, true);
  Show(ObjectOf(newRecordText), false);
  SetText(shopBestScoreText, bestScore);
  SetText(shopTotalScoreText, totalScore);
  Player* player = Player::instance;
  if (!player) return;
  Animator* animator = player->GetAnimator();
  // Remembered before the flag is cleared, since the enemies further down are reset only if the
  // hero was dead on arrival.
  const bool dead = animator && animator->GetBool("Die");
  if (dead) animator->SetBool("Die", false);
  // The hero is always shown facing right; isRight keeps a second visit from flipping him back.
  if (!player->isRight) {
    player->Flip();
    player->isRight = true;
  }
  if (dead && EnemyManager::instance) EnemyManager::instance->ResetEnemy();
  if (CharSelectManager::instance) CharSelectManager::instance->CharacterInfo(player->characterNo);
}

void GameManager::ShowSettingView() {
  for (GameObject* screen : {scoreCanvas, controlCanvas, TitleCanvas, shopCanvas, pauseCanvas}) Show(screen, false);
  Show(settingCanvas, true);
}

// ---- maps ----

void GameManager::RandomMap() {
  // The upper bound is the array size and is itself excluded, so m runs from 0 to 5.
  const int m = Random::Range(0, static_cast<int>(kMapPlacements.size()));
  const MapPlacement& place = kMapPlacements[static_cast<std::size_t>(m)];
  const Vector3 cameraSpot{place.x, place.y, kCameraZ};
  if (mainCamera) {
    // Shake places the camera around its stored initial position, so that must move too; otherwise
    // the next shake would throw the view back to the previous map.
    if (auto* shake = mainCamera->GetComponent<ShakeCamera>()) shake->SetInitialPosition(cameraSpot);
    mainCamera->SetPosition(cameraSpot);
  }
  if (Player::instance) Player::instance->gameObject()->SetPosition({place.x, place.playerY, 0});
  const Vector3 offset{place.x, place.y, 0};
  // Offsets are added to the recorded start positions, not the current ones, so repeated map
  // changes do not add up.
  if (GameObject* zone = ObjectOf(rightTargetZone)) zone->SetPosition(rightTargetZoneInitPos + offset);
  if (GameObject* zone = ObjectOf(leftTargetZone)) zone->SetPosition(leftTargetZoneInitPos + offset);
  if (GameObject* zone = ObjectOf(gameOverZone)) zone->SetPosition(gameOverZoneInitPos + offset);
  currentMap = static_cast<Map>(m);
  if (CloudManager::instance) CloudManager::instance->SetCurrentCloud(currentMap);
}

// ---- state dump ----

void GameManager::Describe(nlohmann::json& dump) const {
  dump["game"] = {{"score", score},
                  {"bestScore", bestScore},
                  {"totalScore", totalScore},
                  {"hp", GetHp()},
                  {"hpMin", hpSlider ? hpSlider->minValue : 0.0f},
                  {"hpMax", hpSlider ? hpSlider->maxValue : 0.0f},
                  {"hpDecreaseSpeed", hpDecreaseSpeed},
                  {"playing", playing},
                  {"gameOverCheck", gameOverCheck},
                  {"canRevive", canRevive},
                  {"firstGame", firstGame},
                  {"gameCount", gameCount},
                  {"currentMap", static_cast<int>(currentMap)},
                  {"totalHour", totalHour},
                  {"totalMin", totalMin},
                  {"totalGameOverCount", totalGameOverCount},
                  {"reviewChecked", reviewChecked},
                  {"listenSfx", listenSfx},
                  {"listenBgm", listenBgm},
                  {"showFrontAds", showFrontAds},
                  {"gameOverRunning", gameOverRunning()}};

  // Objects that are not set are left out of the dump rather than reported as inactive.
  nlohmann::json& screens = dump["screens"];
  auto screen = [&screens](const char* name, const GameObject* object) {
    if (object) screens[name] = object->activeSelf();
  };
  screen("scoreCanvas", scoreCanvas);
  screen("controlCanvas", controlCanvas);
  screen("TitleCanvas", TitleCanvas);
  screen("shopCanvas", shopCanvas);
  screen("pauseCanvas", pauseCanvas);
  screen("settingCanvas", settingCanvas);
  screen("reviveCanvas", reviveCanvas);
  screen("loadingCanvas", loadingCanvas);
  GameObject* panel = TitleCanvas ? TitleCanvas->FindChild("Panel") : nullptr;
  screen("Title Panel", panel ? panel->FindChild("Title Panel") : nullptr);
  screen("GameOver Panel", panel ? panel->FindChild("GameOver Panel") : nullptr);
  screen("Info", controlCanvas ? controlCanvas->FindChild("Info") : nullptr);
  screen("newRecordText", ObjectOf(newRecordText));
  screen("SelectNo", shopSelectButton ? shopSelectButton->gameObject()->FindChild("SelectNo") : nullptr);

  nlohmann::json& texts = dump["texts"];
  PutTextInDump(texts, "scoreText", scoreText);
  PutTextInDump(texts, "gameOverScoreText", gameOverScoreText);
  PutTextInDump(texts, "gameOverBestScoreText", gameOverBestScoreText);
  PutTextInDump(texts, "shopBestScoreText", shopBestScoreText);
  PutTextInDump(texts, "shopTotalScoreText", shopTotalScoreText);
  if (const CharSelectManager* roster = CharSelectManager::instance) {
    PutTextInDump(texts, "RequireText", roster->RequireText);
    PutTextInDump(texts, "RequireInfoText", roster->RequireInfoText);
  }
  PutTextInDump(texts, "newRecordText", newRecordText);
  if (const ControlInfoBoxHighlight* hints = ControlInfoBoxHighlight::instance) {
    PutTextInDump(texts, "text1", hints->text1);
    PutTextInDump(texts, "text2", hints->text2);
    PutTextInDump(texts, "text3", hints->text3);
  }
}

}  // namespace zed
