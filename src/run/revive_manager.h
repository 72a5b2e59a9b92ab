#pragma once
// The revive offer screen: a countdown bar, a decline button and a watch-the-advert button. It sits on the
// revive screen, so its enable hook runs at each offer.
#include "platform/component.h"

namespace zed {

class Slider;
class Button;

class ReviveManager : public Component {
 public:
  static inline ReviveManager* instance = nullptr;

  Slider* reviveTimeSlider = nullptr;  // scene setting; its maximum is the offer's length in seconds
  bool anyBtnClicked = false;
  bool showRevive = false;
  bool showRewardAds = false;
  Button* noBtn = nullptr;             // scene setting
  Button* showRewardAdsBtn = nullptr;  // scene setting

  ~ReviveManager() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Describe(nlohmann::json& dump) const override;

  void ClickNoBtn();
  void ShowRewardAds();
  bool GetAnyBtnClicked() const { return anyBtnClicked; }
  void SetAnyBtnClicked(bool v) { anyBtnClicked = v; }
  bool GetShowRewardAds() const { return showRewardAds; }
  void SetShowRewardAds(bool v) { showRewardAds = v; }
};

}  // namespace zed
