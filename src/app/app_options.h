#pragma once
// The command line of the game, parsed once at start.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zed {

enum class AdsMode { Fill, NoFill, Manual };

struct AppOptions {
  bool headless = false;
  std::string script;          // "-" is standard input; empty: no script
  std::optional<uint64_t> seed;
  std::string dataDir;         // empty: the per-user default
  int width = 1280;
  int height = 720;
  bool android = false;
  std::optional<AdsMode> ads;  // unset: manual headless, fill in a window
  bool fullscreen = false;

  AdsMode adsMode() const { return ads.value_or(headless ? AdsMode::Manual : AdsMode::Fill); }
};

// The outcome of parsing: options, or an exit code with the text to print (help, or a one-line error).
struct ParsedCommandLine {
  std::optional<AppOptions> options;
  int exitCode = 0;
  std::string message;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace zed
