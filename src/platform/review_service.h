#pragma once
// The app store's in-app review service, simulated on the desktop: it exists only where the platform query
// reports Android. Its two operations complete a little later (in game time) with success, or as the script
// driver's `review OUTCOME` says. Every operation it hands out completes, however many are in flight.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine_system.h"

namespace zed {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
const char* ReviewErrorName(ReviewErrorCode code);

// The ticket the first step hands to the second.
struct ReviewInfo {
  int id = 0;
};

// One pending operation of the service; the game polls `isDone` once a frame.
class ReviewOperation {
 public:
  bool isDone() const { return done_; }
  ReviewErrorCode error() const { return error_; }
  std::shared_ptr<ReviewInfo> result() const { return result_; }

 private:
  friend class ReviewService;
  bool launch_ = false;
  double dueAt_ = 0;
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  std::shared_ptr<ReviewInfo> result_;
};

class ReviewService : public EngineSystem {
 public:
  static constexpr float kAnswerDelay = 0.5f;

  ReviewService();
  static ReviewService* Get();
  // A new client of the service (the game makes one per request).
  void CreateClient() { ++clients_; }
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  // Needs the ticket a successful request handed out; without one the launch fails at once.
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info);

  // The driver's outcome: "ok", "request-error" or "launch-error". It completes the oldest pending operation now
  // or, when none is pending, the next one as it starts (outcomes given in a row apply in order). A
  // "launch-error" that completes a request lets the request succeed and fails the launch that follows.
  // Returns "" or why the outcome is unknown.
  std::string SetOutcome(const std::string& outcome);

  int clients() const { return clients_; }
  int flows() const { return flows_; }

  void BeginFrame() override;

 private:
  enum class Outcome { Ok, RequestError, LaunchError };
  std::shared_ptr<ReviewOperation> Begin(bool launch);
  void Apply(const std::shared_ptr<ReviewOperation>& op, Outcome outcome);
  void Complete(ReviewOperation& op, ReviewErrorCode error);

  std::vector<std::shared_ptr<ReviewOperation>> pending_;  // oldest first; every one completes
  std::deque<Outcome> outcomes_;                           // given before their operation began, oldest first
  int clients_ = 0;
  int flows_ = 0;
  int nextTicket_ = 1;
};

}  // namespace zed
