/*
 * Drives coroutines through their waits and recycles their memory. Start takes over the coroutine
 * handle, stamps owner and id into its promise and runs it; each `co_await` then records in the
 * promise what it waits for, and ResumeDue tests that record once a frame. ResumeAndCheck destroys
 * a frame that finished or was cancelled. Ended routines leave an empty slot, and only ResumeDue
 * removes those, after its loop, so indexes stay valid while routines start and stop one another.
 */
#include "platform/routine_scheduler.h"

#include <array>
#include <exception>
#include <new>
#include <string>

#include "platform/frame_clock.h"
#include "platform/log.h"

namespace zed {
namespace {

// Free lists of coroutine frames by 64-byte size class; frames above the largest class use the heap directly.
constexpr std::size_t kFrameClass = 64;
// Index 0 is unused, so classes 1 to 31 pool frames of up to 1984 bytes; 1985 rounds up to class
// 32 and goes to the heap.
constexpr std::size_t kFrameClasses = 32;
std::array<void*, kFrameClasses> gFreeFrames{};

std::size_t ClassOf(std::size_t size) { return (size + kFrameClass - 1) / kFrameClass; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c >= kFrameClasses) return ::operator new(size);
  if (void* p = gFreeFrames[c]) {
    gFreeFrames[c] = *static_cast<void**>(p);
    return p;
  }
  // Allocates the full class size: a frame of 65 bytes gets 128, so the block can later serve one
  // of 120.
  return ::operator new(c * kFrameClass);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c >= kFrameClasses) {
    ::operator delete(p);
    return;
  }
  *static_cast<void**>(p) = gFreeFrames[c];
  gFreeFrames[c] = p;
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("a routine failed: ") + e.what());
  } catch (...) {
    Log::Error("a routine failed");
  }
  // Once this returns, the coroutine goes to its final suspend, so ResumeAndCheck destroys it and
  // the exception gets no further than the log.
  cancelled = true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Routine::promise_type::WaitKind::Seconds;
  p.resumeAt = Time::time() + seconds;
  p.suspendedFrame = Time::frameCount();
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Routine::promise_type::WaitKind::Frame;
  p.suspendedFrame = Time::frameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  auto& p = h.promise();
  p.wait = Routine::promise_type::WaitKind::Condition;
  p.condition = std::move(condition);
  p.suspendedFrame = Time::frameCount();
}

RoutineScheduler::RoutineScheduler() { routines_.reserve(256); }

RoutineScheduler::~RoutineScheduler() {
  for (auto h : routines_)
    if (h) h.destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto& p = h.promise();
  p.owner = owner;
  p.id = nextId_++;
  RoutineId id{p.id};
  // Registered before it runs, so that a StopAll from inside its first part finds it.
  routines_.push_back(h);
  std::size_t slot = routines_.size() - 1;
  if (!ResumeAndCheck(h)) {
    // The slot may have moved only by appends after it, never before it.
    for (std::size_t i = slot; i < routines_.size(); ++i)
      if (routines_[i] == h) routines_[i] = {};
  }
  // The id is non-zero even if the routine has already ended; IsRunning then returns false for it.
  return id;
}

bool RoutineScheduler::ResumeAndCheck(Routine::Handle h) {
  auto& p = h.promise();
  // While this is set, Cancel only marks the routine, since destroying a coroutine that is
  // executing is undefined behaviour.
  p.running = true;
  p.wait = Routine::promise_type::WaitKind::None;
  h.resume();
  p.running = false;
  if (h.done() || p.cancelled) {
    h.destroy();
    return false;
  }
  return true;
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) {
  // Makes even Wait(0) or a condition that is already true last until a later frame.
  if (p.suspendedFrame >= Time::frameCount()) return false;
  switch (p.wait) {
    case Routine::promise_type::WaitKind::Seconds:
      return Time::time() >= p.resumeAt;
    case Routine::promise_type::WaitKind::Frame:
      return true;
    case Routine::promise_type::WaitKind::Condition:
      return !p.condition || p.condition();
    case Routine::promise_type::WaitKind::None:
      return true;
  }
  return true;
}

void RoutineScheduler::ResumeDue() {
  // Routines started during this phase ran their first part already and wait for a later frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied out by index, because the resumed routine may call Start, whose push_back can move
    // the vector's storage.
    Routine::Handle h = routines_[i];
    if (!h || !IsDue(h.promise())) continue;
    if (!ResumeAndCheck(h)) routines_[i] = {};
  }
  std::erase(routines_, Routine::Handle{});
}

void RoutineScheduler::Cancel(std::size_t i) {
  Routine::Handle h = routines_[i];
  if (!h) return;
  if (h.promise().running) {
    h.promise().cancelled = true;  // ended by whoever resumed it, at its next wait
  } else {
    h.destroy();
    routines_[i] = {};
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (std::size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i] && routines_[i].promise().id == id.value) Cancel(i);
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i] && routines_[i].promise().owner == owner) Cancel(i);
}

// A cancelled routine counts as ended at once, though its frame lives on until its next wait.
bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto h : routines_)
    if (h && h.promise().id == id.value && !h.promise().cancelled) return true;
  return false;
}

int RoutineScheduler::CountOf(const Component* owner) const {
  int n = 0;
  for (auto h : routines_)
    if (h && h.promise().owner == owner && !h.promise().cancelled) ++n;
  return n;
}

}  // namespace zed
