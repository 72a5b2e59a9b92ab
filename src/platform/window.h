#pragma once
// The game's desktop window: resizable, high-DPI aware, optionally full screen on the desktop's own mode.
// Opening it starts SDL's video subsystem; closing it stops it again.
#include <memory>
#include <string>

struct SDL_Window;

namespace zed {

class Window {
 public:
  // Throws std::runtime_error when there is no display or the window cannot be made.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height, bool fullscreen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  std::string title() const;
  // The window's size in points (what mouse events use), which is smaller than its pixels on high-DPI screens.
  void SizeInPoints(int* width, int* height) const;

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  SDL_Window* window_;
};

}  // namespace zed
