/*
 * Ties SDL's video subsystem to the life of one window: Open starts both or throws with neither
 * left running, and the destructor ends both.
 */
#include "platform/window.h"

#include <SDL.h>

#include <stdexcept>

namespace zed {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, bool fullscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    // The message is copied first because SDL's shutdown may change its error text.
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + error);
  }
  return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() {
  // The window has to go while the video subsystem is still running.
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::title() const { return SDL_GetWindowTitle(window_); }

void Window::SizeInPoints(int* width, int* height) const { SDL_GetWindowSize(window_, width, height); }

}  // namespace zed
