/*
 * Owns the SDL renderer and what is built on it, and draws the scene either into a window or,
 * headless, into a surface in memory. Draw makes one picture: it clears, gathers the queue, then
 * runs the world pass and the UI pass over it. Render shows that picture in the window, and
 * SaveScreenshot writes it to a PNG. Bind and Unbind create and drop everything tied to one
 * renderer, which lets the headless surface be replaced when the screen size changes.
 */
#include "platform/render_system.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/font_cache.h"
#include "platform/log.h"
#include "platform/render_draw.h"
#include "platform/render_queue.h"
#include "platform/render_ui_pass.h"
#include "platform/render_world_pass.h"
#include "platform/screen.h"
#include "platform/text_renderer.h"
#include "platform/texture_cache.h"
#include "platform/ui_layout.h"
#include "platform/window.h"

namespace zed {
namespace {

SDL_Surface* NewPicture(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Null comes back only if the software renderer fails too; the caller turns that into an
// exception.
SDL_Renderer* NewWindowRenderer(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r) return r;
  Log::Debug(std::string("no accelerated renderer (") + SDL_GetError() + "): drawing in software");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool SavePicture(SDL_Surface* picture, const std::string& path, std::string* error) {
  // Written beside the target and renamed over it, so a failed write never leaves half a file at `path`.
  const std::string partial = path + ".partial";
  if (IMG_SavePNG(picture, partial.c_str()) != 0) {
    *error = "cannot write " + path + ": " + IMG_GetError();
    // A separate error code, so a failed clean-up does not replace the write error already
    // reported.
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return false;
  }
  // The partial file lies in the same directory as the target, so this is a rename within one
  // folder and not a copy.
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    *error = "cannot write " + path + ": " + ec.message();
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<RenderSystem> RenderSystem::CreateWindow(const std::string& title, int width, int height,
                                                         bool fullscreen) {
  auto fonts = std::make_unique<FontCache>();
  std::unique_ptr<Window> window = Window::Open(title, width, height, fullscreen);
  SDL_Renderer* renderer = NewWindowRenderer(window->handle());
  if (!renderer) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
  auto system = std::unique_ptr<RenderSystem>(new RenderSystem(std::move(fonts), std::move(window), renderer, nullptr));
  // The window system may grant another size than the one asked for, so Screen takes the
  // renderer's real output size.
  system->SyncScreenSize();
  return system;
}

std::unique_ptr<RenderSystem> RenderSystem::CreateHeadless(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("screen size must be positive, not " + std::to_string(width) + "x" + std::to_string(height));
  auto fonts = std::make_unique<FontCache>();
  SDL_Surface* target = NewPicture(width, height);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    // Copied before the surface is freed, as a later SDL call may change the message.
    // SDL_FreeSurface accepts the null left by a failed NewPicture.
    std::string error = SDL_GetError();
    SDL_FreeSurface(target);
    throw std::runtime_error("cannot make the headless picture: " + error);
  }
  Screen::SetSize(width, height);
  return std::unique_ptr<RenderSystem>(new RenderSystem(std::move(fonts), nullptr, renderer, target));
}

RenderSystem::RenderSystem(std::unique_ptr<FontCache> fonts, std::unique_ptr<Window> window, SDL_Renderer* renderer,
                           SDL_Surface* target)
    : window_(std::move(window)), target_(target), fonts_(std::move(fonts)), queue_(std::make_unique<RenderQueue>()) {
  Bind(renderer);
}

// The order matters: the renderer goes before the surface or window it draws into, and the text
// renderer, which was given a reference to the fonts, goes before them.
RenderSystem::~RenderSystem() {
  Unbind();
  if (target_) SDL_FreeSurface(target_);
  fonts_.reset();
  window_.reset();
}

// The caches come first because the passes are handed references to them; Unbind takes it all down
// in reverse.
void RenderSystem::Bind(SDL_Renderer* renderer) {
  renderer_ = renderer;
  textures_ = std::make_unique<TextureCache>(renderer);
  text_ = std::make_unique<TextRenderer>(renderer, *fonts_);
  world_ = std::make_unique<RenderWorldPass>(renderer, *textures_);
  ui_ = std::make_unique<RenderUiPass>(renderer, *textures_, *text_);
}

void RenderSystem::Unbind() {
  // Textures belong to their renderer, so they go first.
  ui_.reset();
  world_.reset();
  text_.reset();
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void RenderSystem::SyncScreenSize() {
  int w = 0, h = 0;
  // A failed query or an empty output leaves the last good size in place.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) Screen::SetSize(w, h);
}

void RenderSystem::OnWindowResized() {
  if (!headless()) SyncScreenSize();
}

// Measured on the width alone: 1600 pixels across 800 points give 2. Falls back to 1 when either
// size is unknown.
float RenderSystem::pixelsPerPoint() const {
  if (headless()) return 1;
  int points = 0, unused = 0, pixels = 0;
  window_->SizeInPoints(&points, &unused);
  SDL_GetRendererOutputSize(renderer_, &pixels, &unused);
  return points > 0 && pixels > 0 ? float(pixels) / float(points) : 1.0f;
}

void RenderSystem::Render() {
  // Headless runs draw no picture per frame; SaveScreenshot draws one on demand.
  if (headless()) return;
  SyncScreenSize();
  Draw();
  SDL_RenderPresent(renderer_);
}

// Makes the surface match the Screen size. The new surface and renderer are created before the old
// ones are released, so on failure the system still has a working pair.
bool RenderSystem::FitHeadlessTarget(std::string* error) {
  const int w = Screen::width(), h = Screen::height();
  if (target_->w == w && target_->h == h) return true;
  SDL_Surface* picture = w > 0 && h > 0 ? NewPicture(w, h) : nullptr;
  SDL_Renderer* renderer = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
  if (!renderer) {
    if (error) *error = "cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " picture: " + SDL_GetError();
    SDL_FreeSurface(picture);
    return false;
  }
  // The old renderer draws into the old surface, so it must go before that surface is freed. The
  // texture cache goes with it and starts empty after Bind.
  Unbind();
  SDL_FreeSurface(target_);
  target_ = picture;
  Bind(renderer);
  return true;
}

void RenderSystem::Draw() {
  if (headless() && !FitHeadlessTarget(nullptr)) return;
  const int width = Screen::width(), height = Screen::height();
  // The clip rectangle is renderer state that lasts from one picture to the next, so each picture
  // starts without one.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // A clear request is used up by the picture that honours it, and a screenshot counts as one; the
  // next picture is black again unless the request is repeated.
  if (Screen::clearRequested()) {
    const Color c = Screen::clearColor();
    SDL_SetRenderDrawColor(renderer_, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), 255);
    SDL_RenderClear(renderer_);
    Screen::ResetClear();
  }
  if (Engine::Exists()) {
    queue_->Gather(Engine::Get());
    Camera* main = Camera::main();
    // An inactive or disabled main camera gives way to the first one Gather found, so Gather has
    // to run before this. With no camera at all the world is skipped but the UI is still drawn,
    // and the UI keeps to the main camera's rectangle even when that camera is off.
    Camera* camera = main && main->isActiveAndEnabled() ? main : queue_->firstCamera();
    if (camera) world_->Draw(*camera, ViewportPixels(camera->rect, width, height), queue_->sprites());
    // The UI uses the same mapping as pointer hit tests, so what is drawn is what is pressed.
    ui_->Draw(queue_->canvases(), CurrentCanvasMapping(), ViewportPixels(main ? main->rect : ViewportRect{}, width, height));
  }
  text_->EndPicture();
  // SDL may queue draw commands; the flush puts them into the target, whose pixels SaveScreenshot
  // reads directly when headless.
  SDL_RenderFlush(renderer_);
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string* error) {
  std::string ignored;
  // Gives the code below a string to write to, so it need not test for null each time.
  if (!error) error = &ignored;
  if (headless()) {
    // Draw fits the target as well but drops the reason and just returns, which would leave an old
    // picture to be saved; asking first reports the failure.
    if (!FitHeadlessTarget(error)) return false;
    Draw();
    return SavePicture(target_, path, error);
  }
  SyncScreenSize();
  // Read back without a present in between, because the back buffer's contents are undefined after
  // SDL_RenderPresent.
  Draw();
  SDL_Surface* picture = NewPicture(Screen::width(), Screen::height());
  if (!picture || SDL_RenderReadPixels(renderer_, nullptr, picture->format->format, picture->pixels, picture->pitch) != 0) {
    *error = std::string("cannot read the window's picture: ") + SDL_GetError();
    SDL_FreeSurface(picture);
    return false;
  }
  const bool saved = SavePicture(picture, path, error);
  SDL_FreeSurface(picture);
  return saved;
}

}  // namespace zed
