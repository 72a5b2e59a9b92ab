/*
 * Loads adverts through the network at start, and loads a replacement straight after a show is
 * requested. Loading goes through a fresh Ad object with a handler; the rewarded one's handler
 * turns events into flags that other code reads and resets through the accessors. Without a
 * network the load and show calls do nothing.
 */
#include "services/admob_manager.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "run/game_manager.h"
#include "platform/singleton.h"

namespace zed {
namespace {

constexpr float kLoadingCoverSeconds = 10;

}  // namespace

AdmobManager::~AdmobManager() {
  // The check keeps a duplicate being destroyed from clearing the pointer to the instance that
  // stays.
  if (instance == this) instance = nullptr;
}

void AdmobManager::Awake() { KeepSingleInstance(instance, this); }

void AdmobManager::Start() {
  if (AdNetwork* network = AdNetwork::Get()) network->Initialize([] {});
  GameManager* gm = GameManager::instance;
  if (gm && gm->showFrontAds) {
    // The cover goes up before the banner is requested, so an early answer finds it there to hide;
    // the coroutine lifts it after 10 seconds if no answer comes.
    if (gm->loadingCanvas) gm->loadingCanvas->SetActive(true);
    LoadBannerAd();
    LoadFrontAd();
    StartCoroutine(LoadingCanvas());
  }
  LoadRewardAd();
}

AdRequest AdmobManager::GetAdRequest() const { return AdRequest{testDeviceIds}; }

void AdmobManager::HideLoadingCanvas() {
  if (GameManager::instance && GameManager::instance->loadingCanvas) GameManager::instance->loadingCanvas->SetActive(false);
}

void AdmobManager::LoadBannerAd() {
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  bannerAd = network->Create(AdFormat::Banner, isTestMode ? bannerTestID : bannerID);
  // The weak pointer does not keep the flag alive, so it expires with the manager and the handler
  // returns before using this.
  bannerAd->SetHandler([this, alive = std::weak_ptr<bool>(alive_)](AdEvent e) {
    if (alive.expired()) return;
    if (e == AdEvent::Opened || e == AdEvent::Loaded || e == AdEvent::FailedToLoad) HideLoadingCanvas();
  });
  network->Load(bannerAd, GetAdRequest());
}

void AdmobManager::LoadFrontAd() {
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  frontAd = network->Create(AdFormat::Interstitial, isTestMode ? frontTestID : frontID);
  frontAd->SetHandler([](AdEvent) {});
  network->Load(frontAd, GetAdRequest());
}

void AdmobManager::LoadRewardAd() {
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  rewardAd = network->Create(AdFormat::Rewarded, isTestMode ? rewardTestID : rewardID);
  rewardAd->SetHandler([this, alive = std::weak_ptr<bool>(alive_)](AdEvent e) {
    if (alive.expired()) return;
    switch (e) {
      case AdEvent::EarnedReward:
        // Sets both flags; a later Closed leaves successRewardAds true, so the reader has to reset
        // it before the next advert.
        successRewardAds = true;
        adsSuccessOrClosed = true;
        shownAdvertEnded_ = true;
        break;
      case AdEvent::Closed:
      case AdEvent::FailedToShow:
        adsSuccessOrClosed = true;
        shownAdvertEnded_ = true;
        break;
      case AdEvent::FailedToLoad:
        // shownAdvertEnded_ stays untouched here, so a later successful load can clear the flag
        // again.
        adsSuccessOrClosed = true;
        break;
      case AdEvent::Loaded:
        // The next advert may finish loading in the same frame as the shown one ends; its answer must not wipe
        // out that end before the game-over sequence has read it, or the sequence would wait for ever.
        if (!shownAdvertEnded_) adsSuccessOrClosed = false;
        break;
      case AdEvent::Opened:
        break;
    }
  });
  network->Load(rewardAd, GetAdRequest());
}

void AdmobManager::ShowFrontAd() {
  // Show must come before the load, which replaces frontAd with an advert that has yet to load.
  if (AdNetwork* network = AdNetwork::Get()) network->Show(frontAd);
  LoadFrontAd();
}

void AdmobManager::ShowRewardAd() {
  // Cleared before showing, so an end reported from now on counts for this advert.
  shownAdvertEnded_ = false;
  if (AdNetwork* network = AdNetwork::Get()) network->Show(rewardAd);
  LoadRewardAd();
}

void AdmobManager::ToggleBannerAd(bool b) {
  if (AdNetwork* network = AdNetwork::Get()) network->SetBannerVisible(b);
}

Routine AdmobManager::LoadingCanvas() {
  co_await Wait(kLoadingCoverSeconds);
  HideLoadingCanvas();
}

void AdmobManager::Describe(nlohmann::json& dump) const {
  AdNetwork* network = AdNetwork::Get();
  dump["ads"] = {{"successRewardAds", successRewardAds},
                 {"adsSuccessOrClosed", adsSuccessOrClosed},
                 {"bannerVisible", network && network->bannerVisible()},
                 {"interstitialShows", network ? network->interstitialShows() : 0},
                 {"rewardShows", network ? network->rewardShows() : 0}};
}

}  // namespace zed
