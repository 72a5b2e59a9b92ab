/*
 * Sends each line to stderr and then to the sinks in the order they were attached, all through one
 * shared state.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace zed {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool echo = true;
};

// Built on first use, so a line logged during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

void Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  if (s.echo) {
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(line.size()),
                 line.data());
  }
  // A sink must not attach or detach sinks here: that would change the vector being walked.
  for (auto& [id, sink] : s.sinks) sink(level, line);
}

}  // namespace

void Log::Debug(std::string_view line) { Write(LogLevel::Debug, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

int Log::AttachSink(Sink sink) {
  LogState& s = State();
  // Ids count up from 1 and are not reused.
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::DetachSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace zed
