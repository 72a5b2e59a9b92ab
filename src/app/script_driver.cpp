/*
 * Runs a text script against the engine. Each line is split into words: the first selects a
 * handler and the rest are its arguments. A handler returns an empty string on success or the
 * reason it failed. A failure is printed and remembered but does not stop the script; it only
 * turns the final status into 1. The time step set by one command stays in force for later ones.
 */
#include "app/script_driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/state_dump.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render_system.h"

namespace zed {
namespace {

constexpr long kMaxFramesPerCommand = 10'000'000;

// The whole word must be a number: "12x" parses as 12 but leaves the end pointer short, so it is
// refused.
bool ParseLong(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size();
}

bool ParseSeconds(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    // stod also accepts "inf" and "nan", and stops quietly at trailing text. Both are turned away
    // here; its exceptions for bad or out-of-range input become false below.
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

std::string ExpectArgs(const std::vector<std::string>& args, std::size_t n, const char* usage) {
  if (args.size() != n) return std::string("usage: ") + usage;
  return "";
}

}  // namespace

std::vector<std::string> SplitScriptLine(std::string_view line) {
  // A hash starts a comment even inside a word, and there is no quoting, so an argument can hold
  // neither a hash nor a space.
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

ScriptDriver::ScriptDriver(std::ostream& out) : out_(out) { RegisterBuiltins(); }

// Registering a name again replaces its handler.
void ScriptDriver::Register(std::string name, Handler handler) { commands_[std::move(name)] = std::move(handler); }

void ScriptDriver::RunFrames(long count) {
  Engine& engine = Engine::Get();
  // Checked before each frame, so a quit requested during a long command ends it early.
  for (long i = 0; i < count && !engine.quitRequested(); ++i) engine.RunFrame(dt_);
}

void ScriptDriver::Fail(const std::string& why) {
  failed_ = true;
  out_ << "error: " << why << '\n';
}

void ScriptDriver::RegisterBuiltins() {
  Register("frames", [this](const std::vector<std::string>& a) -> std::string {
    if (auto e = ExpectArgs(a, 1, "frames N"); !e.empty()) return e;
    long n = 0;
    if (!ParseLong(a[0], n) || n < 0 || n > kMaxFramesPerCommand)
      return "frames: expected a whole number from 0 to " + std::to_string(kMaxFramesPerCommand) + ", got " + a[0];
    RunFrames(n);
    return "";
  });
  Register("seconds", [this](const std::vector<std::string>& a) -> std::string {
    if (auto e = ExpectArgs(a, 1, "seconds S"); !e.empty()) return e;
    double s = 0;
    // The limit is tested before the cast to long, which keeps the frame count in range. Part
    // frames round up: with a step of 0.25, 0.6 seconds is 2.4 steps and runs 3 frames.
    if (!ParseSeconds(a[0], s) || s < 0 || s / dt_ > kMaxFramesPerCommand)
      return "seconds: expected a non-negative number of seconds, got " + a[0];
    // Frames until S more seconds have passed; a tiny tolerance keeps 1.0 s at 1/60 s from taking 61 frames.
    RunFrames(static_cast<long>(std::ceil(s / dt_ - 1e-6)));
    return "";
  });
  Register("dt", [this](const std::vector<std::string>& a) -> std::string {
    if (auto e = ExpectArgs(a, 1, "dt S"); !e.empty()) return e;
    double s = 0;
    // Zero must be refused because the seconds command divides by this step.
    if (!ParseSeconds(a[0], s) || s <= 0 || s > 1) return "dt: expected seconds above 0 and at most 1, got " + a[0];
    dt_ = static_cast<float>(s);
    return "";
  });
  Register("press", [this](const std::vector<std::string>& a) -> std::string {
    if (a.size() != 1) return "usage: press NAME";
    Input* input = Input::Get();
    if (!input) return "press: no input system";
    // A refused press runs no frame and hands its reason back as the error. An accepted one runs a
    // single frame so the game can react before the next command.
    PressResult result = input->PressButtonNamed(a[0]);
    if (!result.ok) return result.reason;
    RunFrames(1);
    return "";
  });
  Register("key", [this](const std::vector<std::string>& a) -> std::string {
    if (a.size() != 1) return "usage: key NAME";
    Input* input = Input::Get();
    if (!input) return "key: no input system";
    if (!Input::IsKnownKeyName(a[0])) return "key: unknown key name " + a[0];
    // The key is held for exactly one frame. Its release is injected afterwards and runs no frame
    // of its own.
    input->InjectKey(a[0], true);
    RunFrames(1);
    input->InjectKey(a[0], false);
    return "";
  });
  Register("dump", [this](const std::vector<std::string>& a) -> std::string {
    if (!a.empty()) return "usage: dump";
    out_ << DumpState().dump() << '\n';
    return "";
  });
  Register("screenshot", [](const std::vector<std::string>& a) -> std::string {
    if (a.size() != 1) return "usage: screenshot PATH";
    RenderSystem* render = Engine::Get().GetSystem<RenderSystem>();
    if (!render) return "screenshot: no renderer";
    std::string error;
    if (!render->SaveScreenshot(a[0], &error)) return "screenshot: " + error;
    return "";
  });
  Register("quit", [this](const std::vector<std::string>& a) -> std::string {
    if (!a.empty()) return "usage: quit";
    quit_ = true;
    return "";
  });
}

bool ScriptDriver::RunLine(std::string_view line) {
  std::vector<std::string> words = SplitScriptLine(line);
  // Blank and comment-only lines do nothing, and are not errors.
  if (words.empty()) return !quit_;
  auto it = commands_.find(words[0]);
  if (it == commands_.end()) {
    Fail("unknown command " + words[0]);
  } else {
    std::vector<std::string> args(words.begin() + 1, words.end());
    std::string error = it->second(args);
    if (!error.empty()) Fail(error);
  }
  // Flushed after each command, so a program reading the output through a pipe gets the reply
  // before it sends the next line.
  out_.flush();
  // The game itself may have asked to quit during the command. Copying that into quit_ makes Run
  // stop reading.
  if (Engine::Get().quitRequested()) quit_ = true;
  return !quit_;
}

int ScriptDriver::Run(std::istream& in) {
  std::string line;
  while (!quit_ && std::getline(in, line)) RunLine(line);
  return failed_ ? 1 : 0;
}

}  // namespace zed
