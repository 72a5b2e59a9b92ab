// The rules of timed routines, each with a test that fails when the rule is broken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_clock.h"

namespace zed {
namespace {

// Checks when timed routines start, wait, resume and end, by letting components write down or
// count how far their routines got. StartCoroutine runs the body at once up to its first wait, and
// later parts run from engine.RunFrame. Most tests therefore start a routine, perhaps stop,
// deactivate or destroy something, run a known number of frames and compare the trace or counter
// with what that number gives.
constexpr float kDt = 1.0f / 60.0f;

struct Recorder : Component {
  std::vector<std::string> trace;

  // The tag is taken by value because the coroutine frame keeps its own copy, which is still valid
  // after the caller's argument has gone.
  Routine Steps(std::string tag) {
    trace.push_back(tag + ":start");
    co_await NextFrame();
    trace.push_back(tag + ":frame");
    co_await Wait(0.1f);
    trace.push_back(tag + ":waited");
  }
  // Leaves one entry at the start and one for each frame it is resumed in, so after n frames the
  // trace holds n + 1.
  Routine Forever(std::string tag) {
    for (;;) {
      trace.push_back(tag);
      co_await NextFrame();
    }
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* object = engine.CreateObject("owner");
  Recorder* rec = object->AddComponent<Recorder>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kDt);
  }
  int Count(const std::string& tag) const { return static_cast<int>(std::count(rec->trace.begin(), rec->trace.end(), tag)); }
};

TEST_F(RoutineTest, StartingRunsAtOnceUpToTheFirstWait) {
  rec->StartCoroutine(rec->Steps("a"));
  EXPECT_EQ(rec->trace, (std::vector<std::string>{"a:start"}));
  Frames(1);
  EXPECT_EQ(rec->trace.back(), "a:frame");
  Frames(5);  // 0.083 s: the 0.1 s wait is not over yet
  EXPECT_EQ(rec->trace.back(), "a:frame");
  // Six frames after the wait began come to about 0.1 s, where float rounding could decide either
  // way; the seventh, at 0.117 s, is clearly past it.
  Frames(2);
  EXPECT_EQ(rec->trace.back(), "a:waited");
  EXPECT_EQ(engine.routines().CountOf(rec), 0);
}

TEST_F(RoutineTest, StoppingAllEndsOnlyThatComponentsRoutines) {
  auto* other = engine.CreateObject("other")->AddComponent<Recorder>();
  auto* sibling = object->AddComponent<Recorder>();
  rec->StartCoroutine(rec->Forever("mine"));
  other->StartCoroutine(other->Forever("theirs"));
  sibling->StartCoroutine(sibling->Forever("sibling"));
  rec->StopAllCoroutines();
  Frames(3);
  EXPECT_EQ(Count("mine"), 1);
  EXPECT_EQ(other->trace.size(), 4u);
  EXPECT_EQ(sibling->trace.size(), 4u);
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesOfTheObjectAndItsChildrenForGood) {
  GameObject* child = engine.CreateObject("child", object);
  auto* childRec = child->AddComponent<Recorder>();
  rec->StartCoroutine(rec->Forever("parent"));
  childRec->StartCoroutine(childRec->Forever("child"));
  object->SetActive(false);
  // Reactivated before any frame runs, so only routines ended by SetActive(false) itself stay
  // silent here; ones merely skipped while inactive would add entries.
  object->SetActive(true);
  Frames(3);
  EXPECT_EQ(Count("parent"), 1);
  EXPECT_EQ(childRec->trace.size(), 1u);
  EXPECT_EQ(engine.routines().CountOf(rec), 0);
}

TEST_F(RoutineTest, StopSpecificRoutineLeavesTheOthers) {
  RoutineId a = rec->StartCoroutine(rec->Forever("a"));
  rec->StartCoroutine(rec->Forever("b"));
  rec->StopCoroutine(a);
  Frames(2);
  EXPECT_EQ(Count("a"), 1);
  EXPECT_EQ(Count("b"), 3);
  EXPECT_FALSE(rec->IsRoutineRunning(a));
}

TEST_F(RoutineTest, UntilIsTestedOnceAFrameFromTheNextFrame) {
  int tests = 0;
  bool open = false;
  struct Waiter : Component {
    bool done = false;
    Routine Run(int& tests, bool& open) {
      co_await Until([&] {
        ++tests;
        return open;
      });
      done = true;
    }
  };
  auto* w = object->AddComponent<Waiter>();
  w->StartCoroutine(w->Run(tests, open));
  EXPECT_EQ(tests, 0);
  Frames(3);
  EXPECT_EQ(tests, 3);
  open = true;
  Frames(1);
  EXPECT_TRUE(w->done);
  // The fourth test found the flag set and ended the wait, so two more frames add nothing to the
  // count.
  Frames(2);
  EXPECT_EQ(tests, 4);
}

// A routine that stops its own owner's routines, deactivates its own object or starts another routine must
// neither crash nor resume afterwards.
struct SelfHarm : Component {
  // Counts passes beyond the wait that follows the harmful call; it has to stay 0 except in
  // StartsAnother, which only starts a child.
  int resumedAfter = 0;
  int startedChild = 0;
  Routine StopsItself() {
    co_await NextFrame();
    StopAllCoroutines();
    co_await NextFrame();
    ++resumedAfter;
  }
  Routine DeactivatesItsObject() {
    co_await NextFrame();
    gameObject()->SetActive(false);
    co_await NextFrame();
    ++resumedAfter;
  }
  Routine Child() {
    ++startedChild;
    co_await NextFrame();
    ++startedChild;
  }
  Routine StartsAnotherThenStopsAll() {
    // All this happens in the first part, while the outer StartCoroutine call has not returned
    // yet. The child is already suspended at its own wait, with startedChild at 1, and has to be
    // ended together with its parent.
    StartCoroutine(Child());
    StopAllCoroutines();
    co_await NextFrame();
    ++resumedAfter;
  }
  Routine StartsAnother() {
    StartCoroutine(Child());
    co_await NextFrame();
    ++resumedAfter;
  }
};

TEST_F(RoutineTest, RoutineThatStopsItsOwnerEndsAtItsNextWait) {
  auto* s = object->AddComponent<SelfHarm>();
  s->StartCoroutine(s->StopsItself());
  Frames(4);
  EXPECT_EQ(s->resumedAfter, 0);
  EXPECT_EQ(engine.routines().CountOf(s), 0);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectNeverResumes) {
  auto* s = object->AddComponent<SelfHarm>();
  s->StartCoroutine(s->DeactivatesItsObject());
  Frames(2);
  object->SetActive(true);
  Frames(3);
  EXPECT_EQ(s->resumedAfter, 0);
}

TEST_F(RoutineTest, RoutineMayStartAnotherAndBothRun) {
  auto* s = object->AddComponent<SelfHarm>();
  s->StartCoroutine(s->StartsAnother());
  EXPECT_EQ(s->startedChild, 1);  // the child ran at once, inside its parent's first part
  Frames(1);
  EXPECT_EQ(s->startedChild, 2);
  EXPECT_EQ(s->resumedAfter, 1);
}

TEST_F(RoutineTest, StopAllFromInsideEndsTheChildItJustStartedToo) {
  auto* s = object->AddComponent<SelfHarm>();
  s->StartCoroutine(s->StartsAnotherThenStopsAll());
  Frames(3);
  EXPECT_EQ(s->startedChild, 1);
  EXPECT_EQ(s->resumedAfter, 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
  rec->StartCoroutine(rec->Forever("x"));
  engine.Destroy(object);
  Frames(3);
  EXPECT_EQ(engine.routines().CountOf(rec), 0);
}

// Stopping a routine while it waits must release exactly what it holds, once.
TEST_F(RoutineTest, StoppingAWaitingRoutineReleasesItsStateOnce) {
  struct Holder : Component {
    Routine Hold(std::shared_ptr<int> state) {
      std::shared_ptr<int> mine = std::move(state);
      // The predicate captures a raw pointer so that it adds no reference: the test's copy and
      // mine make the 2 expected below. The value stays 0, so the routine is still waiting when it
      // is stopped.
      co_await Until([p = mine.get()] { return *p == 1; });
    }
  };
  auto state = std::make_shared<int>(0);
  auto* h = object->AddComponent<Holder>();
  h->StartCoroutine(h->Hold(state));
  Frames(2);
  EXPECT_EQ(state.use_count(), 2);
  h->StopAllCoroutines();
  EXPECT_EQ(state.use_count(), 1);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  object->SetActive(false);
  // The refused start gives an id that tests false, and the empty trace shows the body did not run
  // even to its first wait.
  EXPECT_FALSE(rec->StartCoroutine(rec->Forever("x")));
  EXPECT_TRUE(rec->trace.empty());
}

}  // namespace
}  // namespace zed
