/*
 * Turns the pause and settings buttons into changes on GameManager and the save record. Pausing
 * and resuming work through GameManager's playing flag, which stops the HP drain, together with
 * the control buttons and the pause screen. Both sound switches share Toggle, which keeps the game
 * flag, the picture and the saved value in step. The click handlers expect a live GameManager.
 */
#include "run/pause_btn.h"

#include "audio/audio_manager.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "progress/db_manager.h"
#include "run/game_manager.h"

namespace zed {
namespace {

void SetPicture(Button* button, const Sprite* sprite) {
  if (button && button->targetImage) button->targetImage->sprite = sprite;
}

// The music follows its switch at once, wherever the player is.
void ApplyMusic(bool on) {
  if (!AudioManager::instance) return;
  if (on) {
    AudioManager::instance->Play("background");
  } else {
    AudioManager::instance->Stop("background");
  }
}

}  // namespace

// Takes the pictures from the game's flags, so they are right even if the flags changed since the
// screen was last shown.
void PauseBtn::RefreshPictures() {
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  SetPicture(sfxBtn, gm->listenSfx ? sfxBtnSprite : sfxBtnNoSprite);
  SetPicture(bgmBtn, gm->listenBgm ? bgmBtnSprite : bgmBtnNoSprite);
}

void PauseBtn::Start() { RefreshPictures(); }

void PauseBtn::ClickPauseBtn() {
  GameManager* gm = GameManager::instance;
  gm->playing = false;
  gm->SetControlButtonEnabled(false);
  gm->pauseCanvas->SetActive(true);
  RefreshPictures();
}

void PauseBtn::ClickReplay() {
  GameManager* gm = GameManager::instance;
  // Ignored while a run is already going, so a repeated click changes nothing.
  if (gm->playing) return;
  gm->playing = true;
  gm->SetControlButtonEnabled(true);
  gm->pauseCanvas->SetActive(false);
}

// Flips one switch in the game and in the save record, shows its picture, applies it, logs it and saves at
// once, in that order.
void PauseBtn::Toggle(bool& flag, bool DBManager::Data::*saved, Button* button, const Sprite* onSprite,
                      const Sprite* offSprite, const char* what, void (*apply)(bool on)) {
  DBManager* db = DBManager::instance;
  // The new value is worked out once and used for the flag, the picture and the record, so the
  // three cannot disagree.
  bool on = !flag;
  flag = on;
  SetPicture(button, on ? onSprite : offSprite);
  // The member pointer selects which saved switch is written. Without a DBManager the change still
  // applies to the current session.
  if (db) db->data.*saved = on;
  if (apply) apply(on);
  Log::Debug(std::string("Save : ") + what + (on ? " True" : " False"));
  if (db) db->SaveCurrentData();
}

void PauseBtn::ClickSfx() {
  // No apply function is passed: unlike the music, no running sound is started or stopped here.
  Toggle(GameManager::instance->listenSfx, &DBManager::Data::listenSfx, sfxBtn, sfxBtnSprite, sfxBtnNoSprite, "Sfx");
}

void PauseBtn::ClickBgm() {
  Toggle(GameManager::instance->listenBgm, &DBManager::Data::listenBgm, bgmBtn, bgmBtnSprite, bgmBtnNoSprite, "Bgm",
         ApplyMusic);
}

void PauseBtn::ClickHome() { GameManager::instance->ShowTitleView(); }

void PauseBtn::ClickBack() { GameManager::instance->ShowTitleView(); }

}  // namespace zed
