/*
 * Runs the countdown of a revive offer and records the player's answer in flags that GameManager's
 * game-over routine waits on. Either button, or the bar reaching zero, sets anyBtnClicked, and
 * showRewardAds tells which answer it was.
 */
#include "run/revive_manager.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/ui.h"
#include "services/admob_manager.h"
#include "platform/singleton.h"

namespace zed {

ReviveManager::~ReviveManager() {
  if (instance == this) instance = nullptr;
}

void ReviveManager::Awake() { KeepSingleInstance(instance, this); }

// Refills the bar for each offer. anyBtnClicked is not reset here; the game-over routine clears it
// after reading the answer.
void ReviveManager::OnEnable() {
  if (reviveTimeSlider) reviveTimeSlider->SetValue(reviveTimeSlider->maxValue);
  showRevive = true;
}

void ReviveManager::Update() {
  // An answer clears showRevive, which freezes the bar and keeps a timeout from overriding a
  // choice to watch.
  if (!showRevive || !reviveTimeSlider) return;
  reviveTimeSlider->SetValue(reviveTimeSlider->value() - Time::deltaTime());
  // Running out of time is the same as declining.
  if (reviveTimeSlider->value() <= 0) ClickNoBtn();
}

void ReviveManager::ClickNoBtn() {
  anyBtnClicked = true;
  showRevive = false;
  showRewardAds = false;
}

void ReviveManager::ShowRewardAds() {
  anyBtnClicked = true;
  showRevive = false;
  // The answer is recorded before the advert is requested, so the countdown is already stopped
  // when it opens.
  showRewardAds = true;
  if (AdmobManager::instance) AdmobManager::instance->ShowRewardAd();
}

void ReviveManager::Describe(nlohmann::json& dump) const {
  dump["revive"] = {{"value", reviveTimeSlider ? reviveTimeSlider->value() : 0.0f},
                    {"max", reviveTimeSlider ? reviveTimeSlider->maxValue : 0.0f},
                    {"anyBtnClicked", anyBtnClicked},
                    {"showRevive", showRevive},
                    {"showRewardAds", showRewardAds}};
}

}  // namespace zed
