#pragma once
// Counts play time across launches: each whole minute of running time adds a minute to the totals, refreshes
// the play-time characters' progress line and saves.
#include "platform/component.h"

namespace zed {

class Timer : public Component {
 public:
  static inline Timer* instance = nullptr;

  float time = 0;
  float min = 0;

  ~Timer() override;
  void Awake() override;
  void Start() override;
  void Describe(nlohmann::json& dump) const override;

 private:
  Routine StopWatch();
};

}  // namespace zed
