/*
 * Hands out shared operations that finish after a delay or by a scripted outcome. Begin puts each
 * one in `pending_`; it leaves through Apply when an outcome decides it, or through BeginFrame
 * once it is due, and both finish it with Complete. Outcomes given while nothing is pending wait
 * in `outcomes_`, and Begin takes one for each new operation.
 */
#include "platform/review_service.h"

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/log.h"

namespace zed {

const char* ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
  }
  return "Unknown";
}

ReviewService::ReviewService() { pending_.reserve(4); }

ReviewService* ReviewService::Get() { return Engine::Exists() ? Engine::Get().GetSystem<ReviewService>() : nullptr; }

std::shared_ptr<ReviewOperation> ReviewService::RequestReviewFlow() {
  ++flows_;
  return Begin(false);
}

std::shared_ptr<ReviewOperation> ReviewService::LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) {
  // Tickets count up from 1, so with `nextTicket_` at 3 only ids 1 and 2 pass. A launch does not
  // use its ticket up.
  if (!info || info->id <= 0 || info->id >= nextTicket_) {
    Log::Error("review: a launch needs the ticket of a successful request");
    auto failed = std::make_shared<ReviewOperation>();
    failed->launch_ = true;
    // This operation never enters `pending_`, so it is done on return and leaves waiting outcomes
    // untouched.
    Complete(*failed, ReviewErrorCode::ErrorLaunchingFlow);
    return failed;
  }
  return Begin(true);
}

std::shared_ptr<ReviewOperation> ReviewService::Begin(bool launch) {
  auto op = std::make_shared<ReviewOperation>();
  op->launch_ = launch;
  op->dueAt_ = Time::time() + kAnswerDelay;
  pending_.push_back(op);
  if (!outcomes_.empty()) {
    Outcome outcome = outcomes_.front();
    // Removed before Apply runs, because Apply may put a launch error back at the front and a
    // later pop would discard it.
    outcomes_.pop_front();
    Apply(op, outcome);
  }
  return op;
}

void ReviewService::Apply(const std::shared_ptr<ReviewOperation>& op, Outcome outcome) {
  // An error outcome fails the step it names; the other step succeeds.
  ReviewErrorCode error = ReviewErrorCode::NoError;
  if (outcome == Outcome::RequestError && !op->launch_) error = ReviewErrorCode::ErrorRequestingFlow;
  if (outcome == Outcome::LaunchError && op->launch_) error = ReviewErrorCode::ErrorLaunchingFlow;
  // With "launch-error" then "ok" waiting, a request succeeds, the next launch fails, and "ok"
  // remains for the operation after it.
  if (outcome == Outcome::LaunchError && !op->launch_) outcomes_.push_front(outcome);  // for the launch that follows
  std::erase(pending_, op);
  Complete(*op, error);
}

void ReviewService::Complete(ReviewOperation& op, ReviewErrorCode error) {
  op.done_ = true;
  op.error_ = error;
  // Only a successful request gets a ticket; for launches and failures `result_` stays null.
  if (!op.launch_ && error == ReviewErrorCode::NoError) op.result_ = std::make_shared<ReviewInfo>(ReviewInfo{nextTicket_++});
}

std::string ReviewService::SetOutcome(const std::string& outcome) {
  Outcome parsed;
  if (outcome == "ok") {
    parsed = Outcome::Ok;
  } else if (outcome == "request-error") {
    parsed = Outcome::RequestError;
  } else if (outcome == "launch-error") {
    parsed = Outcome::LaunchError;
  } else {
    return "review: unknown outcome " + outcome + " (ok, request-error, launch-error)";
  }
  if (pending_.empty()) {
    outcomes_.push_back(parsed);
  } else {
    Apply(std::shared_ptr<ReviewOperation>(pending_.front()), parsed);  // a copy: Apply takes it off the list
  }
  return "";
}

void ReviewService::BeginFrame() {
  // An operation begun at time 10 completes in the first frame at 10.5 or later. Erasing keeps the
  // order, so the front is still the oldest for SetOutcome.
  std::erase_if(pending_, [this](const std::shared_ptr<ReviewOperation>& op) {
    if (Time::time() < op->dueAt_) return false;
    Complete(*op, ReviewErrorCode::NoError);
    return true;
  });
}

}  // namespace zed
