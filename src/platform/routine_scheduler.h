#pragma once
// Runs the timed routines of every component: starts them, resumes them once a frame when their wait is over,
// and ends them when their owner stops them, is deactivated or is destroyed.
#include <cstdint>
#include <vector>

#include "platform/routine.h"

namespace zed {

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait, then keeps it until it ends.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  // Routines started by `owner` that have not ended.
  int CountOf(const Component* owner) const;

  // The routine phase of a frame: resumes every routine whose wait is over.
  void ResumeDue();

 private:
  // Ends the routine in slot i now, or at its next wait when it is running.
  void Cancel(std::size_t i);
  // Resumes h and destroys it when it finished or was cancelled meanwhile; returns whether it lives on.
  bool ResumeAndCheck(Routine::Handle h);
  static bool IsDue(const Routine::promise_type& p);

  std::vector<Routine::Handle> routines_;
  uint64_t nextId_ = 1;
};

}  // namespace zed
