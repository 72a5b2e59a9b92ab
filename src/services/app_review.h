#pragma once
// Asks the store for an in-app review at the start of the game scene, on Android, once a player has more than
// 1000 points in total and no review flow has completed since play time last reached a whole hour.
#include <memory>

#include "platform/component.h"
#include "platform/review_service.h"

namespace zed {

class AppReview : public Component {
 public:
  static inline AppReview* instance = nullptr;

  ReviewService* reviewManager = nullptr;  // the review service, reached anew by each request
  std::shared_ptr<ReviewInfo> reviewInfo;  // the ticket between the two steps

  ~AppReview() override;
  void Awake() override;
  void Describe(nlohmann::json& dump) const override;

  void RequestReview();

 private:
  Routine ReviewOperation();
};

}  // namespace zed
