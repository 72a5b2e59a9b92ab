#pragma once
// The frame clock that hooks and routines read: frame time, time since launch and the frame count.
#include <cstdint>

namespace zed {

class Time {
 public:
  // Seconds the current frame covers.
  static float deltaTime() { return delta_; }
  // Seconds of game time since launch, at the start of the current frame.
  static double time() { return time_; }
  // Frames begun since launch; the first frame is 1.
  static uint64_t frameCount() { return frame_; }

 private:
  friend class Engine;
  static inline float delta_ = 0;
  static inline double time_ = 0;
  static inline uint64_t frame_ = 0;
};

}  // namespace zed
