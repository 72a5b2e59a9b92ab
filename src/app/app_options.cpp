/*
 * Turns the argument list into either a complete AppOptions or a message with an exit code. Values
 * that need checks or conversion go into local variables first and reach the options only after
 * the library has accepted the whole line. Rules that span several flags come last.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace zed {
namespace {

// "WxH" with both sides from 16 to 16384 pixels.
std::string ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos) return "expected WxH, e.g. 1280x720";
  int w = 0, h = 0;
  auto [pw, ew] = std::from_chars(text.data(), text.data() + x, w);
  auto [ph, eh] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  // from_chars stops at the first character it cannot use, so the end pointers are compared too.
  // "1280x720p" stops at the p and is refused.
  if (ew != std::errc{} || eh != std::errc{} || pw != text.data() + x || ph != text.data() + text.size())
    return "expected WxH, e.g. 1280x720";
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return "width and height must be between 16 and 16384";
  // Written only after the checks pass, so a refused size leaves the caller's values alone.
  width = w;
  height = h;
  return "";
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CLI::App app{"Zedline: hold the middle of the field while zombies queue in from both sides.", "zedline"};
  AppOptions o;
  std::string size, platform, ads;
  uint64_t seed = 0;
  app.add_flag("--headless", o.headless, "run with no window and no audio device");
  app.add_option("--script", o.script, "script of driver commands (\"-\" is standard input)");
  auto* seedOpt = app.add_option("--seed", seed, "seed of the game's random generator");
  app.add_option("--data-dir", o.dataDir, "persistent data directory");
  app.add_option("--size", size, "screen size in pixels, WxH (default 1280x720)");
  app.add_option("--platform", platform, "what the platform query reports")
      ->check(CLI::IsMember({"android", "desktop"}));
  app.add_option("--ads", ads, "the simulated advertising network")->check(CLI::IsMember({"fill", "nofill", "manual"}));
  app.add_flag("--fullscreen", o.fullscreen, "start in fullscreen (window mode)");

  // CLI11 expects a vector of arguments in reverse order, last one first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  ParsedCommandLine result;
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // The exit code stays 0 and options stay empty, which tells main to print the help and stop.
    result.message = app.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.message = std::string("zedline: ") + e.what();
    return result;
  }
  if (!size.empty()) {
    std::string error = ParseSize(size, o.width, o.height);
    if (!error.empty()) {
      result.exitCode = 2;
      result.message = "zedline: --size " + size + ": " + error;
      return result;
    }
  }
  // Tests whether the flag was given, not its value, so --seed 0 counts as a seed.
  if (*seedOpt) o.seed = seed;
  o.android = platform == "android";
  if (ads == "fill") o.ads = AdsMode::Fill;
  if (ads == "nofill") o.ads = AdsMode::NoFill;
  if (ads == "manual") o.ads = AdsMode::Manual;
  // A headless run has no window to drive it, so it reads commands from standard input by default.
  // The check below then refuses only a script given without --headless.
  if (o.headless && o.script.empty()) o.script = "-";
  if (!o.script.empty() && !o.headless) {
    result.exitCode = 2;
    result.message = "zedline: --script needs --headless";
    return result;
  }
  result.options = o;
  return result;
}

}  // namespace zed
