#include "platform/review_service.h"

#include "platform/engine.h"
#include "platform/frame_clock.h"

namespace zed {

const char* ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
  }
  return "Unknown";
}

ReviewService* ReviewService::Get() { return Engine::Exists() ? Engine::Get().GetSystem<ReviewService>() : nullptr; }

std::shared_ptr<ReviewOperation> ReviewService::RequestReviewFlow() {
  pending_ = std::make_shared<ReviewOperation>();
  pending_->dueAt_ = Time::time() + kAnswerDelay;
  ++flows_;
  if (!nextOutcome_.empty()) SetOutcome(std::exchange(nextOutcome_, {}));
  return pending_;
}

std::shared_ptr<ReviewOperation> ReviewService::LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& /*info*/) {
  pending_ = std::make_shared<ReviewOperation>();
  pending_->launch_ = true;
  pending_->dueAt_ = Time::time() + kAnswerDelay;
  if (!nextOutcome_.empty()) SetOutcome(std::exchange(nextOutcome_, {}));
  return pending_;
}

void ReviewService::Complete(ReviewOperation& op, ReviewErrorCode error) {
  op.done_ = true;
  op.error_ = error;
  if (!op.launch_ && error == ReviewErrorCode::NoError) op.result_ = std::make_shared<ReviewInfo>(ReviewInfo{nextTicket_++});
}

std::string ReviewService::SetOutcome(const std::string& outcome) {
  if (outcome != "ok" && outcome != "request-error" && outcome != "launch-error")
    return "review: unknown outcome " + outcome + " (ok, request-error, launch-error)";
  if (!pending_ || pending_->done_) {
    nextOutcome_ = outcome;
    return "";
  }
  ReviewErrorCode error = ReviewErrorCode::NoError;
  // An error outcome fails the step it names; the other step succeeds.
  if (outcome == "request-error" && !pending_->launch_) error = ReviewErrorCode::ErrorRequestingFlow;
  if (outcome == "launch-error" && pending_->launch_) error = ReviewErrorCode::ErrorLaunchingFlow;
  if (outcome == "launch-error" && !pending_->launch_) nextOutcome_ = outcome;  // applies to the launch that follows
  Complete(*pending_, error);
  pending_.reset();
  return "";
}

void ReviewService::BeginFrame() {
  if (pending_ && !pending_->done_ && Time::time() >= pending_->dueAt_) {
    Complete(*pending_, ReviewErrorCode::NoError);
    pending_.reset();
  }
}

}  // namespace zed
