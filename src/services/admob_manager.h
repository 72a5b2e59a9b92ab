#pragma once
// Adverts: starts the advertising network, keeps one banner, one interstitial and one rewarded advert loaded,
// shows them when asked, turns the rewarded advert's reports into two flags the game-over sequence reads, and
// lifts the launch loading cover once the banner has answered (10 s at most).
#include <memory>
#include <string>
#include <vector>

#include "platform/ad_network.h"
#include "platform/component.h"

namespace zed {

class AdmobManager : public Component {
 public:
  static inline AdmobManager* instance = nullptr;

  bool isTestMode = false;  // build setting: the test units instead of the live ones
  bool successRewardAds = false;
  bool adsSuccessOrClosed = false;
  std::shared_ptr<Ad> bannerAd;
  std::shared_ptr<Ad> frontAd;
  std::shared_ptr<Ad> rewardAd;
  // Settings: the network's unit identifiers (publisher number, a slash, unit number) and the test devices.
  std::string bannerTestID, bannerID, frontTestID, frontID, rewardTestID, rewardID;
  std::vector<std::string> testDeviceIds;

  ~AdmobManager() override;
  void Awake() override;
  void Start() override;
  void Describe(nlohmann::json& dump) const override;

  void ShowFrontAd();
  void ShowRewardAd();
  void ToggleBannerAd(bool b);
  AdRequest GetAdRequest() const;
  void LoadBannerAd();
  void LoadFrontAd();
  void LoadRewardAd();
  bool GetSuccessRewardAds() const { return successRewardAds; }
  void SetSuccessRewardAds(bool v) { successRewardAds = v; }
  bool GetSuccessOrClosedAds() const { return adsSuccessOrClosed; }
  void SetSuccessOrClosedAds(bool v) { adsSuccessOrClosed = v; }

 private:
  Routine LoadingCanvas();
  void HideLoadingCanvas();
  bool shownAdvertEnded_ = false;
  // Adverts outlive this manager in the network's hands; their handlers check this before touching it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the rewarded advert last shown has paid out, closed or failed to show
};

}  // namespace zed
