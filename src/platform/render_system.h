#pragma once
// Draws the scene: the main camera's world view (sprites) and then the UI canvases, into either a desktop
// window (every frame, presented with vsync) or, headless, an in-memory picture drawn only for screenshots.
//
// A picture, in order: the whole screen cleared to black, then to the requested pre-render clear colour (if
// any), the main camera's viewport in its background colour with the sprites in sorting order, then the
// canvases. Textures are made once per renderer from the sprites' decoded pictures, never per frame.
#include <memory>
#include <string>

#include "platform/engine_system.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace zed {

class FontCache;
class RenderQueue;
class RenderUiPass;
class RenderWorldPass;
class TextRenderer;
class TextureCache;
class Window;

class RenderSystem : public EngineSystem {
 public:
  // A resizable, high-DPI aware window with an accelerated vsync renderer (software if there is none); full
  // screen uses the desktop's mode. Keeps Screen's size equal to the window's size in pixels. Throws
  // std::runtime_error without a display, AssetError when a font is missing.
  static std::unique_ptr<RenderSystem> CreateWindow(const std::string& title, int width, int height,
                                                    bool fullscreen = false);
  // A software renderer on an in-memory picture of the given size (no video driver needed); sets Screen's size.
  static std::unique_ptr<RenderSystem> CreateHeadless(int width, int height);
  ~RenderSystem() override;

  // Windowed: draws the frame and presents it. Headless: nothing (pictures are drawn for screenshots only).
  void Render() override;
  // The window changed size: Screen follows the renderer's new output size at once.
  void OnWindowResized();
  // Draws the current scene into the window's back buffer or the headless picture, without presenting it.
  // Headless, the picture first follows Screen's size.
  void Draw();
  // Draws the current scene and writes it as a PNG at the screen size. On failure returns false, says why in
  // `error`, and leaves any file already at `path` as it was.
  bool SaveScreenshot(const std::string& path, std::string* error);

  bool headless() const { return window_ == nullptr; }
  Window* window() const { return window_.get(); }
  // Screen pixels per window point: mouse positions come in points and are this much smaller on high-DPI
  // screens. 1 headless.
  float pixelsPerPoint() const;

 private:
  RenderSystem(std::unique_ptr<FontCache> fonts, std::unique_ptr<Window> window, SDL_Renderer* renderer,
               SDL_Surface* target);
  // (Re)makes everything tied to one renderer: textures, label textures and the passes.
  void Bind(SDL_Renderer* renderer);
  void Unbind();
  // Headless: remakes the picture and its renderer when Screen's size has changed.
  bool FitHeadlessTarget(std::string* error);
  void SyncScreenSize();

  std::unique_ptr<Window> window_;
  SDL_Surface* target_ = nullptr;  // headless only
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<RenderQueue> queue_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<RenderWorldPass> world_;
  std::unique_ptr<RenderUiPass> ui_;
};

}  // namespace zed
