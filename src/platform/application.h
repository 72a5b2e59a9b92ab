#pragma once
// Application services: what platform the app reports, where lasting data lives, quitting, opening a URL.
#include <functional>
#include <string>

namespace zed {

enum class RuntimePlatform { Desktop, Android };

class Application {
 public:
  static RuntimePlatform platform() { return platform_; }
  static void SetPlatform(RuntimePlatform p) { platform_ = p; }

  // The persistent data directory, without a trailing slash.
  static const std::string& persistentDataPath() { return dataPath_; }
  static void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); }
  // SDL's per-user data directory for the game (~/.local/share/zedline), created if missing; "" on failure.
  static std::string DefaultDataPath();

  // Ends the app after the current frame (quit hooks run).
  static void Quit();

  // Opens a web or store page in the system browser. Headless runs log it instead of opening anything.
  static void OpenURL(const std::string& url);
  static void SetHeadless(bool headless) { headless_ = headless; }
  static bool headless() { return headless_; }

 private:
  static inline RuntimePlatform platform_ = RuntimePlatform::Desktop;
  static inline std::string dataPath_ = ".";
  static inline bool headless_ = false;
};

}  // namespace zed
