/*
 * Asks for the store review on Android once the total score is high enough: RequestReview checks
 * the conditions, then a coroutine requests the review flow, launches it and records success so
 * that later calls skip it.
 */
#include "services/app_review.h"

#include <nlohmann/json.hpp>

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progress/db_manager.h"
#include "run/game_manager.h"
#include "platform/singleton.h"

namespace zed {
namespace {

// The comparison is strict: a total of 1000 does not qualify, 1001 does.
constexpr int kScoreForReview = 1000;

}  // namespace

AppReview::~AppReview() {
  if (instance == this) instance = nullptr;
}

void AppReview::Awake() { KeepSingleInstance(instance, this); }

void AppReview::RequestReview() {
  if (Application::platform() != RuntimePlatform::Android) return;
  reviewManager = ReviewService::Get();
  if (!reviewManager) return;
  reviewManager->CreateClient();
  GameManager* gm = GameManager::instance;
  if (gm && !gm->reviewChecked && gm->totalScore > kScoreForReview) StartCoroutine(ReviewOperation());
}

Routine AppReview::ReviewOperation() {
  co_await Wait(1);
  // The type needs its namespace because the method of the same name hides it here. The local
  // pointer keeps the operation alive while the wait below holds a raw one.
  std::shared_ptr<zed::ReviewOperation> request = reviewManager->RequestReviewFlow();
  co_await Until([op = request.get()] { return op->isDone(); });
  if (request->error() != ReviewErrorCode::NoError) {
    Log::Error(ReviewErrorName(request->error()));
    co_return;
  }
  reviewInfo = request->result();
  std::shared_ptr<zed::ReviewOperation> launch = reviewManager->LaunchReviewFlow(reviewInfo);
  co_await Until([op = launch.get()] { return op->isDone(); });
  reviewInfo.reset();
  if (launch->error() != ReviewErrorCode::NoError) {
    Log::Error(ReviewErrorName(launch->error()));
    co_return;
  }
  // Reached after an error-free launch, so a failed attempt can be tried again later.
  GameManager::instance->reviewChecked = true;
  if (DBManager* db = DBManager::instance) {
    db->data.reviewChecked = true;
    db->SaveCurrentData();
  }
}

void AppReview::Describe(nlohmann::json& dump) const {
  ReviewService* service = ReviewService::Get();
  dump["review"] = {{"clients", service ? service->clients() : 0},
                    {"flows", service ? service->flows() : 0},
                    {"reviewInfo", reviewInfo != nullptr}};
}

}  // namespace zed
