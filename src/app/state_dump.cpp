/*
 * Collects log lines in a file-level buffer and builds the JSON snapshot that the driver prints. A
 * snapshot takes the clock and scene first, drains the log buffer and the played sounds, then
 * walks the objects twice: once for the listed buttons, once to let components add their own
 * sections.
 */
#include "app/state_dump.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace zed {
namespace {

// The buttons that tools and tests press by name.
constexpr std::array kButtonNames = {
    "Start",      "Restart",    "Characters", "Settings",    "RemoveAds",  "Turn",       "Attack",
    "AttackLR",   "Pause",      "Resume",     "Home",        "PauseSfx",   "PauseBgm",   "SettingSfx",
    "SettingBgm", "SettingBack", "CharLeft",  "CharRight",   "CharSelect", "CharBack", "ReviveWatch", "ReviveNo",
    "TutoTurn",   "TutoAttack", "TutoAttackLR", "TutoAgain", "TutoPlay",   "TutoSkip",   "TutoLeave",
    "AdClose"};

std::vector<std::string> gLogLines;
std::unique_ptr<ScopedLogSink> gSink;

nlohmann::json DescribeButtons() {
  nlohmann::json buttons = nlohmann::json::object();
  Engine::Get().WalkAll([&](GameObject* o) {
    auto* button = o->GetComponent<Button>();
    if (!button) return true;
    bool listed = false;
    for (const char* n : kButtonNames) listed = listed || o->name == n;
    if (!listed) return true;
    // A name on several screens reports the one that is shown.
    if (buttons.contains(o->name) && buttons[o->name]["active"].get<bool>()) return true;
    float alpha = button->targetImage ? button->targetImage->color.a : 1.0f;
    // Overwrites an entry of the same name that was hidden: a hidden "Home" followed by a shown
    // one ends as active. If both are hidden, the one visited last is reported.
    buttons[o->name] = {{"active", o->activeInHierarchy()}, {"enabled", button->enabled()}, {"alpha", alpha}};
    return true;
  });
  return buttons;
}

}  // namespace

void StartDumpLog() {
  gLogLines.clear();
  gSink = std::make_unique<ScopedLogSink>([](LogLevel level, std::string_view line) {
    gLogLines.push_back((level == LogLevel::Error ? "error: " : "") + std::string(line));
  });
}

// Lines already collected stay in the buffer, so a later dump still reports them.
void StopDumpLog() { gSink.reset(); }

nlohmann::json DumpState() {
  Engine& engine = Engine::Get();
  nlohmann::json dump;
  dump["frame"] = Time::frameCount();
  dump["time"] = Time::time();
  dump["scene"] = engine.sceneName();
  dump["log"] = gLogLines;
  // Emptied right after the copy, so a line appears in one dump only.
  gLogLines.clear();
  AudioSystem* audio = AudioSystem::Get();
  dump["sounds"] = audio ? audio->TakePlayedSounds() : std::vector<std::string>{};
  dump["buttons"] = DescribeButtons();
  engine.WalkAll([&](GameObject* o) {
    // Components write into the same object after the fixed sections, so a key such as "log" or
    // "buttons" used by a component would replace what was put there above.
    for (std::size_t i = 0; i < o->componentCount(); ++i) o->component(i)->Describe(dump);
    return true;
  });
  return dump;
}

}  // namespace zed
