#pragma once
// Asks the store for an in-app review at the start of the game scene, on Android, once a player has more than
// 1000 points in total and no review flow has completed since play time last reached a whole hour.
//
// (The members below are the ones the rest of the game relies on; the services engineer completes the class.)
#include "platform/component.h"

namespace zed {

class AppReview : public Component {
 public:
  static inline AppReview* instance = nullptr;

  ~AppReview() override;
  void Awake() override;
  void Describe(nlohmann::json& dump) const override;

  void RequestReview();
};

}  // namespace zed
