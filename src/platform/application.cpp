/*
 * Implements the application services that need SDL or the engine; quitting only files a request
 * with a live engine and does nothing without one.
 */
#include "platform/application.h"

#include <SDL.h>

#include "platform/engine.h"
#include "platform/log.h"

namespace zed {

std::string Application::DefaultDataPath() {
  char* pref = SDL_GetPrefPath("", "zedline");
  if (!pref) return "";
  std::string path(pref);
  // SDL allocated this buffer, so it is copied first and released with SDL's own free.
  SDL_free(pref);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

void Application::Quit() {
  if (Engine::Exists()) Engine::Get().RequestQuit();
}

void Application::OpenURL(const std::string& url) {
  if (headless_) {
    Log::Debug("Open URL : " + url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("could not open " + url + ": " + SDL_GetError());
}

}  // namespace zed
