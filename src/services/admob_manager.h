#pragma once
// Adverts: starts the advertising network, keeps one banner, one interstitial and one rewarded advert loaded,
// shows them when asked, turns the rewarded advert's reports into two flags the game-over sequence reads, and
// lifts the launch loading cover once the banner has answered (10 s at most).
//
// (The members below are the ones the rest of the game relies on; the services engineer completes the class.)
#include "platform/component.h"

namespace zed {

class AdmobManager : public Component {
 public:
  static inline AdmobManager* instance = nullptr;

  bool isTestMode = false;
  bool successRewardAds = false;
  bool adsSuccessOrClosed = false;

  ~AdmobManager() override;
  void Awake() override;
  void Start() override;
  void Describe(nlohmann::json& dump) const override;

  void ShowFrontAd();
  void ShowRewardAd();
  void ToggleBannerAd(bool b);
  bool GetSuccessRewardAds() const { return successRewardAds; }
  void SetSuccessRewardAds(bool v) { successRewardAds = v; }
  bool GetSuccessOrClosedAds() const { return adsSuccessOrClosed; }
  void SetSuccessOrClosedAds(bool v) { adsSuccessOrClosed = v; }
};

}  // namespace zed
