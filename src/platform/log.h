#pragma once
// The debug and error logs. Every line goes to stderr (unless muted) and to each attached sink, so tests and
// the script driver can read the lines back.
#include <functional>
#include <string>
#include <string_view>

namespace zed {

enum class LogLevel { Debug, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view line);
  static void Error(std::string_view line);

  // Attaches a sink; returns an id for DetachSink.
  static int AttachSink(Sink sink);
  static void DetachSink(int id);
  // Whether lines are echoed to stderr (on by default).
  static void SetEcho(bool echo);
};

// Attaches a sink for its own lifetime.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(Log::Sink sink) : id_(Log::AttachSink(std::move(sink))) {}
  ~ScopedLogSink() { Log::DetachSink(id_); }
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  int id_;
};

}  // namespace zed
