#pragma once
// Timed routines: C++20 coroutines owned by the component that starts them.
//
//   Routine Fade(Text* label) {
//     while (label->color.a > 0) { label->color.a -= Time::deltaTime(); co_await NextFrame(); }
//   }
//   StartCoroutine(Fade(label));
//
// Rules the engine keeps (and tests):
// - Starting a routine runs it at once up to its first wait.
// - Stopping all routines of a component ends only that component's routines.
// - Deactivating an object ends every routine on its components and its children's; activating it again does
//   not restart them.
// - A routine may start another routine, stop its owner's routines or deactivate its own object. A routine
//   stopped while it runs goes on to its next wait and is then ended; it never resumes afterwards.
// Waits resume in the routine phase of a later frame: `Wait(s)` once s seconds of game time have passed,
// `NextFrame()` in the next frame, `Until(cond)` in the first frame whose test of cond (once a frame) holds.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace zed {

class Component;

// Identifies one started routine; stays valid (and harmless) after the routine ended.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;
};

class Routine {
 public:
  struct promise_type {
    enum class WaitKind { None, Seconds, Frame, Condition };
    Component* owner = nullptr;
    uint64_t id = 0;
    bool cancelled = false;
    bool running = false;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    uint64_t suspendedFrame = 0;
    std::function<bool()> condition;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Coroutine frames come from a recycling pool, so routines started every second allocate nothing steady.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
// GCC 12 destroys the temporaries of a `co_await` expression a second time when a routine is stopped while it
// waits there. A condition that owns nothing (it captures pointers, references or plain values) comes to no
// harm, so that is what Until takes: keep shared state in a named local of the routine and capture a pointer.
template <class Condition>
WaitUntil Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture only pointers, references or plain values in an Until condition");
  return {std::function<bool()>(std::move(condition))};
}

}  // namespace zed
