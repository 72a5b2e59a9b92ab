#pragma once
// The headless script driver: reads one command a line, runs real frames, presses real buttons and reads real
// fields. Each line is answered at once (stdout is flushed), so another program can drive it through a pipe.
// A command that cannot be done prints "error: <why>" and the driver goes on; the exit status is then 1.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zed {

class ScriptDriver {
 public:
  // A command handler gets the words after the command name; it returns "" on success or the reason it
  // could not be done.
  using Handler = std::function<std::string(const std::vector<std::string>& args)>;

  ScriptDriver(std::ostream& out);

  // Registers (or replaces) a command.
  void Register(std::string name, Handler handler);
  // Runs every line of the stream until its end or `quit`. Returns the exit status (0 or 1).
  int Run(std::istream& in);
  // Runs one line; returns false after `quit`.
  bool RunLine(std::string_view line);

  bool failed() const { return failed_; }
  float frameTime() const { return dt_; }

 private:
  void RegisterBuiltins();
  void RunFrames(long count);
  void Fail(const std::string& why);

  std::ostream& out_;
  std::map<std::string, Handler, std::less<>> commands_;
  float dt_ = 1.0f / 60.0f;
  bool failed_ = false;
  bool quit_ = false;
};

// Splits a script line into words; "#" starts a comment.
std::vector<std::string> SplitScriptLine(std::string_view line);

}  // namespace zed
