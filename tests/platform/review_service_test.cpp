// The simulated store review service: its two operations complete after a delay in game time, or as the
// script driver's outcome says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/review_service.h"

namespace zed {
namespace {

// Drives the review service through a real engine and checks how its request and launch operations
// finish. Each test builds a fresh harness, starts an operation, then either lets frames run until
// the delay passes or calls SetOutcome to decide the result. A successful request yields a ticket
// and a launch needs that ticket, so the two steps have to be made in that order.
constexpr float kDt = 1.0f / 60.0f;
constexpr ReviewErrorCode kOk = ReviewErrorCode::NoError;
constexpr ReviewErrorCode kRequestError = ReviewErrorCode::ErrorRequestingFlow;
constexpr ReviewErrorCode kLaunchError = ReviewErrorCode::ErrorLaunchingFlow;

struct Harness {
  Harness() { Log::SetEcho(false); }
  // Runs frames until the operation is done (a few seconds of game time at most); returns the seconds it took.
  double Await(const ReviewOperation& op) {
    // 300 frames of 1/60 s allow 5 s of game time, so an operation that never completes fails the
    // check below instead of hanging the test. One that is already done runs no frame and returns
    // 0.
    double from = Time::time();
    for (int i = 0; i < 300 && !op.isDone(); ++i) engine.RunFrame(kDt);
    EXPECT_TRUE(op.isDone()) << "still pending at " << Time::time() << " s";
    return Time::time() - from;
  }
  // The engine has to be declared before the service pointer, because members are initialised in
  // order and the pointer comes from AddSystem. The engine takes the unique_ptr, so the harness
  // keeps only a plain pointer.
  Engine engine;
  ReviewService* service = engine.AddSystem(std::make_unique<ReviewService>());
};

TEST(ReviewServiceTest, BothStepsSucceedAfterTheDelayAndNotBefore) {
  Harness h;
  h.engine.RunFrame(kDt);
  std::shared_ptr<ReviewOperation> request = h.service->RequestReviewFlow();
  EXPECT_FALSE(request->isDone());
  double took = h.Await(*request);
  EXPECT_GE(took, ReviewService::kAnswerDelay);
  // Taking one frame off must land below the delay, which proves that completion came on the first
  // frame to reach it and not on a later one.
  EXPECT_LT(took - kDt, ReviewService::kAnswerDelay);
  EXPECT_EQ(request->error(), kOk);
  ASSERT_NE(request->result(), nullptr);

  std::shared_ptr<ReviewOperation> launch = h.service->LaunchReviewFlow(request->result());
  EXPECT_FALSE(launch->isDone());
  took = h.Await(*launch);
  EXPECT_GE(took, ReviewService::kAnswerDelay);
  EXPECT_LT(took - kDt, ReviewService::kAnswerDelay);
  EXPECT_EQ(launch->error(), kOk);
  EXPECT_EQ(launch->result(), nullptr);
  EXPECT_EQ(h.service->flows(), 1);
}

// The whole flow as the game runs it, with the driver's outcomes given before the request, while the request is
// pending and while the launch is pending.
TEST(ReviewServiceTest, OutcomesTable) {
  // A launch-error given while the request is pending completes that request with success and is
  // kept for the launch, while a request-error given during a launch lets the launch succeed. When
  // the request is expected to fail, the launch column is not read.
  struct Case {
    const char* label;
    std::vector<std::string> before;
    std::string duringRequest, duringLaunch;
    ReviewErrorCode request, launch;
  };
  const Case cases[] = {
      {"ok on the request", {}, "ok", "", kOk, kOk},
      {"request-error on the request", {}, "request-error", "", kRequestError, kOk},
      {"launch-error on the request fails the launch", {}, "launch-error", "", kOk, kLaunchError},
      {"launch-error on the launch", {}, "", "launch-error", kOk, kLaunchError},
      {"request-error on the launch", {}, "", "request-error", kOk, kOk},
      {"ok before", {"ok"}, "", "", kOk, kOk},
      {"request-error before", {"request-error"}, "", "", kRequestError, kOk},
      {"launch-error before", {"launch-error"}, "", "", kOk, kLaunchError},
      {"two before apply in order", {"request-error", "ok"}, "", "", kRequestError, kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Harness h;
    h.engine.RunFrame(kDt);
    for (const std::string& outcome : c.before) ASSERT_EQ(h.service->SetOutcome(outcome), "");
    std::shared_ptr<ReviewOperation> request = h.service->RequestReviewFlow();
    if (!c.duringRequest.empty()) {
      ASSERT_EQ(h.service->SetOutcome(c.duringRequest), "");
      EXPECT_TRUE(request->isDone()) << "the outcome completes the pending request at once";
    }
    h.Await(*request);
    EXPECT_EQ(request->error(), c.request);
    EXPECT_EQ(request->result() != nullptr, c.request == kOk) << "a ticket only from a successful request";
    if (request->error() != kOk) continue;

    std::shared_ptr<ReviewOperation> launch = h.service->LaunchReviewFlow(request->result());
    if (!c.duringLaunch.empty()) {
      ASSERT_EQ(h.service->SetOutcome(c.duringLaunch), "");
      EXPECT_TRUE(launch->isDone());
    }
    h.Await(*launch);
    EXPECT_EQ(launch->error(), c.launch);
  }
}

TEST(ReviewServiceTest, UnknownOutcomeIsRefusedAndChangesNothing) {
  Harness h;
  std::shared_ptr<ReviewOperation> request = h.service->RequestReviewFlow();
  for (const char* outcome : {"fine", "", "OK", "launch"})
    EXPECT_EQ(h.service->SetOutcome(outcome),
              "review: unknown outcome " + std::string(outcome) + " (ok, request-error, launch-error)");
  EXPECT_FALSE(request->isDone());
  // The request still takes at least the full delay, so none of the refused names completed or
  // shortened it.
  EXPECT_GE(h.Await(*request), ReviewService::kAnswerDelay);
  EXPECT_EQ(request->error(), kOk);
}

TEST(ReviewServiceTest, EveryOperationCompletesWhenTwoAreInFlight) {
  Harness h;
  std::shared_ptr<ReviewOperation> first = h.service->RequestReviewFlow();
  std::shared_ptr<ReviewOperation> second = h.service->RequestReviewFlow();
  ASSERT_EQ(h.service->SetOutcome("request-error"), "");  // the oldest pending one
  EXPECT_EQ(first->error(), kRequestError);
  EXPECT_FALSE(second->isDone());
  h.Await(*second);
  EXPECT_EQ(second->error(), kOk);

  std::shared_ptr<ReviewOperation> third = h.service->RequestReviewFlow();
  std::shared_ptr<ReviewOperation> fourth = h.service->RequestReviewFlow();
  h.Await(*fourth);
  EXPECT_TRUE(third->isDone());
  EXPECT_NE(third->result()->id, fourth->result()->id);
  // All four requests count, including the first one that failed, and no launch is needed for
  // that.
  EXPECT_EQ(h.service->flows(), 4);
}

TEST(ReviewServiceTest, LaunchWithoutATicketFromARequestFails) {
  Harness h;
  // Declared before the sink, whose lambda holds a reference to it, so the vector is destroyed
  // after the sink.
  std::vector<std::string> errors;
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // Tries a null ticket and one made up by hand with id 7, which no request here handed out. Both
  // fail at once, without a frame being run.
  for (const std::shared_ptr<ReviewInfo>& ticket : {std::shared_ptr<ReviewInfo>(), std::make_shared<ReviewInfo>(ReviewInfo{7})}) {
    std::shared_ptr<ReviewOperation> launch = h.service->LaunchReviewFlow(ticket);
    EXPECT_TRUE(launch->isDone());
    EXPECT_EQ(launch->error(), kLaunchError);
  }
  EXPECT_EQ(errors, std::vector<std::string>(2, "review: a launch needs the ticket of a successful request"));
}

}  // namespace
}  // namespace zed
