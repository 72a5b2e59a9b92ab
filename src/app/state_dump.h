#pragma once
// The driver's `dump`: one JSON object with the frame, the time, the scene, the log and sound lines since the
// previous dump, the buttons of the game, and whatever each component of the scene describes of itself.
#include <nlohmann/json.hpp>

namespace zed {

// Starts collecting log lines for the dump (call once, before the first scene loads).
void StartDumpLog();
void StopDumpLog();
nlohmann::json DumpState();

}  // namespace zed
