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

}  // namespace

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
  if (gm->playing) return;
  gm->playing = true;
  gm->SetControlButtonEnabled(true);
  gm->pauseCanvas->SetActive(false);
}

void PauseBtn::ClickSfx() {
  GameManager* gm = GameManager::instance;
  DBManager* db = DBManager::instance;
  bool on = !gm->listenSfx;
  gm->listenSfx = on;
  SetPicture(sfxBtn, on ? sfxBtnSprite : sfxBtnNoSprite);
  if (db) db->data.listenSfx = on;
  Log::Debug(std::string("Save : ") + (on ? "Sfx True" : "Sfx False"));
  if (db) db->SaveCurrentData();
}

void PauseBtn::ClickBgm() {
  GameManager* gm = GameManager::instance;
  DBManager* db = DBManager::instance;
  bool on = !gm->listenBgm;
  gm->listenBgm = on;
  SetPicture(bgmBtn, on ? bgmBtnSprite : bgmBtnNoSprite);
  if (db) db->data.listenBgm = on;
  if (AudioManager::instance) {
    if (on) {
      AudioManager::instance->Play("background");
    } else {
      AudioManager::instance->Stop("background");
    }
  }
  Log::Debug(std::string("Save : ") + (on ? "Bgm True" : "Bgm False"));
  if (db) db->SaveCurrentData();
}

void PauseBtn::ClickHome() { GameManager::instance->ShowTitleView(); }

void PauseBtn::ClickBack() { GameManager::instance->ShowTitleView(); }

}  // namespace zed
