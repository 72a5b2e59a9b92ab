#pragma once
// A subsystem that the engine drives through the phases of a frame (input, physics, render, audio).
namespace zed {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Input phase: handle pending events.
  virtual void BeginFrame() {}
  // One fixed physics step of `dt` seconds.
  virtual void FixedStep(float /*dt*/) {}
  // Render phase; only called on frames that are drawn.
  virtual void Render() {}
  // After the deferred destroys of a frame.
  virtual void EndFrame() {}
};

}  // namespace zed
