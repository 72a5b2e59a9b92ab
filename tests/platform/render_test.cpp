// Rendering, drawn headless into a picture and checked by coarse facts about its pixels: where the bars, the
// sprites and the UI land, their colours, facing and turning. Also asset loading and the window backend (on
// SDL's offscreen video driver, when it is there).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/font_cache.h"
#include "platform/log.h"
#include "platform/render_system.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#include "platform/ui.h"
#include "platform/window.h"

namespace zed {
namespace {

namespace fs = std::filesystem;

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Channels are int, not Uint8, so that the differences taken in Near can go negative before
// std::abs.
struct Rgb {
  int r, g, b;
};

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// The tolerance applies to each channel by itself. The default of 40 still tells the test colours
// apart, since any two of them differ by 255 in some channel; 0 asks for an exact match.
bool Near(Rgb a, Rgb b, int tolerance = 40) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& os, Rgb c) { return os << '(' << c.r << ',' << c.g << ',' << c.b << ')'; }

// Works for surfaces with four bytes per pixel, which is why screenshots are converted to ARGB8888
// first. Rows are stepped by pitch because it may exceed width * 4. There is no bounds check, so x
// and y must lie inside the picture.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
  Uint32 v = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return {r, g, b};
}

// A test picture: `paint(x, y)` gives each pixel.
void WritePicture(const fs::path& file, int w, int h, const std::function<Rgb(int, int)>& paint) {
  // Makes the folder on the way, so AssetDir need not create "Sprite" before its first picture.
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb c = paint(x, y);
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) =
          SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255);
    }
  // ASSERT macros return without a value, so this helper has to stay void. The caller continues
  // after a failure here.
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// Two random numbers in the name keep test processes that run side by side out of each other's
// folders.
fs::path FreshTempDir(const std::string& stem) {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / (stem + "-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dir);
  return dir;
}

// An asset root of the test's own pictures, with the game's fonts copied in.
class AssetDir {
 public:
  // The pictures are 64 pixels wide because 64 pixels make one world unit, which gives the scene
  // round sizes. The fonts are real files, copied from the folder that ZED_TEST_ASSET_DIR names at
  // build time.
  AssetDir() : root_(FreshTempDir("zedline-render")) {
    WritePicture(root_ / "Sprite/red.png", 64, 64, [](int, int) { return kRed; });
    WritePicture(root_ / "Sprite/white.png", 64, 64, [](int, int) { return kWhite; });
    // Green on the left half, blue on the right: shows facing and turning.
    WritePicture(root_ / "Sprite/arrow.png", 64, 32, [](int x, int) { return x < 32 ? kGreen : kBlue; });
    fs::create_directories(root_ / "Fonts");
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
      fs::copy_file(fs::path(ZED_TEST_ASSET_DIR) / "Fonts" / font, root_ / "Fonts" / font);
  }
  ~AssetDir() {
    // Resources is shared by the whole process, so the sprites loaded from this folder are dropped
    // along with it. Don't use a Sprite pointer once an AssetDir has been destroyed, even one
    // loaded from another root.
    Resources::UnloadAll();
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

constexpr int kWidth = 960, kHeight = 540;
// The camera's viewport, fitted to 4:3 inside the 16:9 screen: 720 px wide with 120 px bars either side. The
// view is 10 units tall, so one unit is 54 px, and the canvas maps at 0.5625 px per canvas px from (120, 67.5).
constexpr ViewportRect kFittedViewport{0.125f, 0, 0.75f, 1};
// From the viewport: 0.125 * 960 = 120 and 120 + 0.75 * 960 = 840. The right edge is exclusive, so
// column 840 already belongs to the bar.
constexpr int kViewLeft = 120, kViewRight = 840;
// The camera's backgroundColor in bytes: 0.2, 0.3 and 0.45 times 255 are 51, 76.5 and 114.75.
// Rounding is why the tests compare it with a tolerance of 3.
constexpr Rgb kBackground{51, 77, 115};

struct Scene {
  Camera* camera = nullptr;
  Slider* slider = nullptr;
};

// With scale 1, a 64-pixel picture covers one world unit, which is 54 screen pixels at the default
// test size. A higher `order` is drawn on top.
GameObject* SpriteObject(const char* name, const char* picture, Vector3 at, int order) {
  GameObject* o = Engine::Get().CreateObject(name);
  o->SetPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = Resources::LoadSprite(picture);
  r->sortingOrder = order;
  return o;
}

// The rectangle is in canvas units and relative to the parent, so a child at {0, 0} starts at its
// parent's corner. A null parent makes a root object, as both canvases are.
GameObject* UiObject(const char* name, GameObject* parent, UiRect rect) {
  GameObject* o = Engine::Get().CreateObject(name, parent);
  o->AddComponent<RectTransform>(rect);
  return o;
}

Image* UiImage(const char* name, GameObject* parent, UiRect rect, Color color, const Sprite* sprite = nullptr) {
  auto* image = UiObject(name, parent, rect)->AddComponent<Image>();
  image->color = color;
  image->sprite = sprite;
  return image;
}

// The image is plain white so that whatever tint the button's state applies can be read straight
// from the pixels.
Button* UiButton(const char* name, GameObject* parent, UiRect rect) {
  Image* image = UiImage(name, parent, rect, Color::White());
  auto* button = image->gameObject()->AddComponent<Button>();
  button->targetImage = image;
  return button;
}

// Builds the picture that the rendering tests measure; their sample points are worked out from
// these positions, so moving an object means updating them. It needs a live Engine, since objects
// are created through Engine::Get(), and an asset root that is already set, since sprites are
// loaded on the way.
Scene BuildScene() {
  Scene scene;
  GameObject* cam = Engine::Get().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->SetPosition({0, 0, -10});
  scene.camera = cam->AddComponent<Camera>();
  // This is half the height of the view, hence 10 units from top to bottom.
  scene.camera->orthographicSize = 5;
  scene.camera->rect = kFittedViewport;
  scene.camera->backgroundColor = {0.2f, 0.3f, 0.45f, 1};

  // Red on top of a larger white backing that comes later in the hierarchy but sorts below it.
  SpriteObject("Red", "Sprite/red.png", {-3, 0, 0}, 1);
  SpriteObject("Backing", "Sprite/white.png", {-3, 0, 0}, 0)->SetLocalScale({2, 2, 1});
  // The negative x scale mirrors the picture, putting the blue half on the left. The 64 x 32 arrow
  // is 1 x 0.5 units, so scaling by 2 gives 108 x 54 pixels.
  SpriteObject("Facing", "Sprite/arrow.png", {3, 2, 0}, 0)->SetLocalScale({-2, 2, 1});
  SpriteObject("Turned", "Sprite/arrow.png", {-3, -3.5f, 0}, 0)->SetLocalRotation(90);

  GameObject* canvas = UiObject("Canvas", nullptr, {0, 0, kCanvasWidth, kCanvasHeight});
  canvas->AddComponent<Canvas>();
  GameObject* panel = UiImage("Panel", canvas, {40, 40, 160, 120}, {1, 0, 1, 1})->gameObject();
  // Both children cover the whole panel in other colours, so if either were drawn the panel would
  // no longer read as magenta.
  UiImage("Hidden", panel, {0, 0, 160, 120}, {0, 1, 1, 1})->gameObject()->SetActive(false);
  UiImage("Invisible", panel, {0, 0, 160, 120}, Color::White().WithAlpha(0));
  UiImage("Tinted", canvas, {40, 200, 160, 80}, {1, 0.5f, 0, 1}, Resources::LoadSprite("Sprite/white.png"));
  auto* label = UiObject("Label", canvas, {440, 20, 360, 90})->AddComponent<Text>();
  label->text = "Zedline 42";
  label->fontSize = 56;
  label->bold = true;
  label->color = {1, 1, 0, 1};
  UiButton("Play", canvas, {40, 320, 160, 60});
  UiButton("Locked", canvas, {40, 400, 160, 60})->SetEnabled(false);
  // Sets the held state directly, so no pointer input has to be simulated.
  UiButton("Held", canvas, {40, 480, 160, 60})->pressed = true;
  GameObject* slider = UiObject("Slider", canvas, {500, 600, 400, 40});
  UiImage("Background", slider, {0, 0, 400, 40}, {0.25f, 0.25f, 0.25f, 1});
  GameObject* fillArea = UiObject("Fill Area", slider, {0, 0, 400, 40});
  UiImage("Fill", fillArea, {0, 0, 400, 40}, Color::Green());
  // No line here passes the Fill image to the Slider; the component is added after its child
  // objects are in place.
  scene.slider = slider->AddComponent<Slider>();
  scene.slider->SetValue(0.5f);

  // A canvas that sorts below the first although it comes later.
  GameObject* under = UiObject("Under", nullptr, {0, 0, kCanvasWidth, kCanvasHeight});
  under->AddComponent<Canvas>()->sortOrder = -1;
  // Reaches 10 canvas units beyond the panel on each side. That strip shows the lower canvas,
  // while the panel must hide the rest of it.
  UiImage("Frame", under, {30, 30, 180, 140}, {0, 1, 1, 1});
  return scene;
}

// Screen position of a point on the reference canvas, for the fitted viewport.
SDL_Point CanvasToScreen(float x, float y) { return {int(120 + x * 0.5625f), int(67.5f + y * 0.5625f)}; }

class RenderTest : public ::testing::Test {
 protected:
  // The pictures are written once and shared by the suite, so tests here must leave the asset
  // folder's sprites and fonts as they found them.
  static void SetUpTestSuite() { assets = new AssetDir(); }
  static void TearDownTestSuite() {
    delete assets;
    assets = nullptr;
  }
  // Screen, Log and Resources are process-wide, so each test sets them afresh; a clear request
  // left from an earlier test would colour the bars. The asset root has to be set before the
  // renderer, which loads its fonts from it, and before BuildScene, which loads sprites. The
  // engine owns the render system, so `render` is valid as long as `engine` is.
  void SetUp() override {
    Log::SetEcho(false);
    Resources::SetAssetRoot(assets->root().string());
    Screen::SetSize(kWidth, kHeight);
    Screen::ResetClear();
    render = engine.AddSystem(RenderSystem::CreateHeadless(kWidth, kHeight));
    scene = BuildScene();
  }
  void TearDown() override { Screen::SetSize(1280, 720); }

  // Saves a screenshot and reads it back in 32-bit ARGB.
  Picture Shoot() {
    // One file is reused for all the screenshots, so a Picture must be loaded into memory before
    // the next shot replaces it.
    const fs::path file = assets->root() / "shot.png";
    std::string error;
    // The function returns a value, which rules out ASSERT here. On failure the Picture can come
    // back null, so callers check it before reading pixels.
    EXPECT_TRUE(render->SaveScreenshot(file.string(), &error)) << error;
    // Set this variable to a file path to look at what was drawn. Each shot overwrites the last,
    // so combine it with a test filter to keep a particular one.
    if (const char* keep = std::getenv("ZED_RENDER_TEST_KEEP")) fs::copy_file(file, keep, fs::copy_options::overwrite_existing);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return Picture(argb, &SDL_FreeSurface);
  }

  static inline AssetDir* assets = nullptr;
  Engine engine;
  RenderSystem* render = nullptr;
  Scene scene;
};

// Every sampled pixel of the bars left and right of the viewport.
void ExpectBarsAre(SDL_Surface* shot, Rgb colour, int viewLeft, int viewRight) {
  // Counting first yields a single failure message with a total, where a check per pixel could
  // print thousands.
  int wrong = 0;
  for (int y = 0; y < shot->h; y += 3)
    for (int x = 0; x < shot->w; x += 3)
      if ((x < viewLeft || x >= viewRight) && !Near(PixelAt(shot, x, y), colour, 0)) ++wrong;
  EXPECT_EQ(wrong, 0) << "bar pixels that are not " << colour;
}

TEST_F(RenderTest, BarsOutsideTheViewportStayBlackAndTheViewportShowsTheBackground) {
  Picture shot = Shoot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, kWidth);
  EXPECT_EQ(shot->h, kHeight);
  ExpectBarsAre(shot.get(), {0, 0, 0}, kViewLeft, kViewRight);
  // Both points lie just inside the viewport's edges and clear of sprites and UI, so together with
  // the bars they pin down where the viewport begins and ends.
  EXPECT_TRUE(Near(PixelAt(shot.get(), kViewLeft + 2, 500), kBackground, 3)) << PixelAt(shot.get(), kViewLeft + 2, 500);
  EXPECT_TRUE(Near(PixelAt(shot.get(), kViewRight - 3, 20), kBackground, 3));
}

TEST_F(RenderTest, SpritesSortFaceAndTurnInWorldSpace) {
  Picture shot = Shoot();
  ASSERT_TRUE(shot);
  SDL_Surface* s = shot.get();
  // "Red" at (-3, 0) lands at (480 - 162, 270), 54 px square, over its 108 px white backing.
  EXPECT_TRUE(Near(PixelAt(s, 318, 270), kRed)) << PixelAt(s, 318, 270);
  // Measured from the centre, the red square ends at 27 pixels and the backing at 54, so 40 falls
  // between them and 60 lies beyond both.
  EXPECT_TRUE(Near(PixelAt(s, 318 + 40, 270), kWhite)) << "the backing shows around the red square";
  EXPECT_TRUE(Near(PixelAt(s, 318 + 60, 270), kBackground, 3)) << "nothing beyond the backing";
  // "Facing" at (3, 2) with x scale -2: 108 x 54 px centred at (642, 162), blue half now on the left.
  EXPECT_TRUE(Near(PixelAt(s, 642 - 27, 162), kBlue)) << PixelAt(s, 642 - 27, 162);
  EXPECT_TRUE(Near(PixelAt(s, 642 + 27, 162), kGreen)) << PixelAt(s, 642 + 27, 162);
  // "Turned" at (-3, -3.5) turned 90 degrees counter-clockwise: its green left half now points down.
  EXPECT_TRUE(Near(PixelAt(s, 318, 459 + 13), kGreen)) << PixelAt(s, 318, 459 + 13);
  EXPECT_TRUE(Near(PixelAt(s, 318, 459 - 13), kBlue)) << PixelAt(s, 318, 459 - 13);
  EXPECT_TRUE(Near(PixelAt(s, 318 + 20, 459), kBackground, 3)) << "a turned sprite is narrow";
}

TEST_F(RenderTest, UiImagesDrawInCanvasOrderAndSkipWhatIsHiddenOrClear) {
  Picture shot = Shoot();
  ASSERT_TRUE(shot);
  SDL_Surface* s = shot.get();
  // The second point, x = 34, lies in the strip between the frame's edge at 30 and the panel's at
  // 40.
  const SDL_Point panel = CanvasToScreen(120, 100), frame = CanvasToScreen(34, 100);
  EXPECT_TRUE(Near(PixelAt(s, panel.x, panel.y), {255, 0, 255}, 2))
      << "the panel, not its inactive or transparent children, nor the lower canvas: " << PixelAt(s, panel.x, panel.y);
  EXPECT_TRUE(Near(PixelAt(s, frame.x, frame.y), {0, 255, 255}, 2)) << "the lower canvas shows around the panel";
  const SDL_Point tinted = CanvasToScreen(120, 240);
  // A white sprite multiplied by the tint gives the tint itself, so {1, 0.5, 0} reads as 255, 128,
  // 0 within rounding.
  EXPECT_TRUE(Near(PixelAt(s, tinted.x, tinted.y), {255, 128, 0}, 3)) << PixelAt(s, tinted.x, tinted.y);
}

TEST_F(RenderTest, ButtonsShowWhetherTheyAreEnabledOrHeld) {
  Picture shot = Shoot();
  ASSERT_TRUE(shot);
  // Each canvasY is the middle of its button, for example 320 + 60 / 2 = 350 for "Play".
  const struct {
    const char* button;
    float canvasY;
    int grey;
  } cases[] = {{"Play", 350, 255}, {"Locked", 430, 153}, {"Held", 510, 199}};
  for (const auto& c : cases) {
    const SDL_Point p = CanvasToScreen(120, c.canvasY);
    EXPECT_TRUE(Near(PixelAt(shot.get(), p.x, p.y), {c.grey, c.grey, c.grey}, 3)) << c.button << ": " << PixelAt(shot.get(), p.x, p.y);
  }
}

TEST_F(RenderTest, SliderFillCoversItsValue) {
  const struct {
    float value;
    double fraction;
  } cases[] = {{0.5f, 0.5}, {0.25f, 0.25}, {1.0f, 1.0}};
  for (const auto& c : cases) {
    scene.slider->SetValue(c.value);
    Picture shot = Shoot();
    ASSERT_TRUE(shot);
    const SDL_Point left = CanvasToScreen(500, 620), right = CanvasToScreen(900, 620);
    int green = 0;
    // Near's bool adds 0 or 1. The slider runs from pixel 401 to 626, and leaving out the edge
    // pixels, where the fraction was cut off, gives 223 samples, matching the divisor below. At
    // value 0.5 about 112 of them should be green.
    for (int x = left.x + 1; x < right.x - 1; ++x) green += Near(PixelAt(shot.get(), x, left.y), kGreen, 2);
    EXPECT_NEAR(double(green) / (right.x - left.x - 2), c.fraction, 0.03) << "value " << c.value;
  }
}

TEST_F(RenderTest, TextIsDrawnInsideItsLabelWithAnOutline) {
  Picture shot = Shoot();
  ASSERT_TRUE(shot);
  const SDL_Point from = CanvasToScreen(440, 20), to = CanvasToScreen(800, 110);
  int yellow = 0, dark = 0, leftHalf = 0;
  for (int y = from.y; y < to.y; ++y)
    for (int x = from.x; x < to.x; ++x) {
      Rgb c = PixelAt(shot.get(), x, y);
      if (c.r > 200 && c.g > 200 && c.b < 90) {
        ++yellow;
        leftHalf += x < (from.x + to.x) / 2;
      }
      // The red limit of 30 keeps the background, whose red is 51, from being counted as outline.
      dark += c.r < 30 && c.g < 30 && c.b < 40;
    }
  EXPECT_GT(yellow, 300) << "glyph pixels in the label's colour";
  EXPECT_GT(dark, 100) << "the dark outline";
  // Centred: the glyphs spread over both halves of the rectangle.
  EXPECT_GT(leftHalf, yellow / 4);
  EXPECT_LT(leftHalf, yellow * 3 / 4);
}

TEST_F(RenderTest, LongTextWrapsAtSpacesWithinItsLabelAndAligns) {
  // Goes under the existing "Canvas", in an area where nothing else in the scene is yellow, so the
  // colour test picks out this label's glyphs alone.
  auto* label = UiObject("Note", engine.Find("Canvas"), {880, 260, 320, 300})->AddComponent<Text>();
  label->text = "one two three four five";
  label->fontSize = 40;
  label->outline = false;
  label->color = {1, 1, 0, 1};
  const SDL_Point from = CanvasToScreen(880, 260), to = CanvasToScreen(1200, 560);
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    label->alignment = align;
    Picture shot = Shoot();
    ASSERT_TRUE(shot);
    // The bounds start inside out, so the first glyph pixel sets all four; with no glyphs maxX
    // stays at -1, which the assertion below detects.
    int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1;
    // Searches 40 pixels past the rectangle on all sides, since text that spilled over would go
    // unnoticed if the search stopped at its edge.
    for (int y = from.y - 40; y < to.y + 40; ++y)
      for (int x = from.x - 40; x < to.x + 40; ++x) {
        Rgb c = PixelAt(shot.get(), x, y);
        if (c.r > 200 && c.g > 200 && c.b < 90) {
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
      }
    SCOPED_TRACE(int(align));
    ASSERT_GE(maxX, 0) << "no glyphs";
    EXPECT_GE(minX, from.x);
    EXPECT_LE(maxX, to.x);
    // Font size 40 on the canvas is about 22.5 pixels on screen, so a height above 40 takes at
    // least two lines.
    EXPECT_GT(maxY - minY, 40) << "more than one line";
    const int middleY = (from.y + to.y) / 2;
    EXPECT_NEAR((minY + maxY) / 2, middleY, 8) << "centred vertically";
    if (align == TextAlign::Left) {
      EXPECT_LE(minX - from.x, 6);
    } else if (align == TextAlign::Right) {
      EXPECT_LE(to.x - maxX, 6);
    } else {
      EXPECT_NEAR((minX + maxX) / 2, (from.x + to.x) / 2, 6);
    }
  }
}

TEST_F(RenderTest, PreRenderClearPaintsTheBarsForOnePicture) {
  // The request lasts for one picture: the first shot uses it up, which clears the flag, and the
  // second has black bars again.
  Screen::Clear(Color::Red());
  Picture first = Shoot();
  ASSERT_TRUE(first);
  ExpectBarsAre(first.get(), kRed, kViewLeft, kViewRight);
  EXPECT_FALSE(Screen::clearRequested());
  Picture second = Shoot();
  ASSERT_TRUE(second);
  ExpectBarsAre(second.get(), {0, 0, 0}, kViewLeft, kViewRight);
}

TEST_F(RenderTest, PictureFollowsTheScreenSize) {
  // The renderer was created for 960 x 540 and has to pick up the new size by itself. The bars
  // scale along: 0.125 * 640 = 80 and 80 + 480 = 560.
  Screen::SetSize(640, 360);
  Picture shot = Shoot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 360);
  ExpectBarsAre(shot.get(), {0, 0, 0}, 80, 560);
  // One unit is now 36 px: "Red" sits at (320 - 108, 180).
  EXPECT_TRUE(Near(PixelAt(shot.get(), 212, 180), kRed)) << PixelAt(shot.get(), 212, 180);
}

TEST_F(RenderTest, WithoutAMainCameraTheFirstCameraDraws) {
  scene.camera->gameObject()->tag = "";
  Picture shot = Shoot();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(PixelAt(shot.get(), 318, 270), kRed)) << PixelAt(shot.get(), 318, 270);
  // The bar is still black, so the fallback camera's viewport is respected too.
  EXPECT_TRUE(Near(PixelAt(shot.get(), 30, 500), {0, 0, 0}, 0));
}

TEST_F(RenderTest, FailedScreenshotSaysWhyAndWritesNothing) {
  const fs::path missingDir = assets->root() / "no-such-dir";
  std::string error;
  EXPECT_FALSE(render->SaveScreenshot((missingDir / "shot.png").string(), &error));
  EXPECT_NE(error.find("no-such-dir/shot.png"), std::string::npos) << error;
  // Saving must not create the missing folder as a side effect.
  EXPECT_FALSE(fs::exists(missingDir));
}

// ---- asset loading ----

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetAssetRoot(dir.root().string()); }
  AssetDir dir;
};

TEST_F(ResourcesTest, PictureIsDecodedOnceAndKeepsItsPointer) {
  const Sprite* arrow = Resources::LoadSprite("Sprite/arrow.png");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->path, "Sprite/arrow.png");
  EXPECT_EQ(arrow->width, 64);
  EXPECT_EQ(arrow->height, 32);
  EXPECT_FLOAT_EQ(arrow->worldWidth(), 1.0f);
  EXPECT_NE(arrow->surface, nullptr);
  // Loading another picture in between makes sure that a growing cache does not move the sprites
  // it already handed out.
  Resources::LoadSprite("Sprite/red.png");
  EXPECT_EQ(Resources::LoadSprite("Sprite/arrow.png"), arrow);
}

TEST_F(ResourcesTest, AnotherRootNeverHandsOutThePictureOfTheFirst) {
  const Sprite* first = Resources::LoadSprite("Sprite/red.png");
  AssetDir other;
  // Same relative name, different size: a cache keyed by the name alone would return the 64-pixel
  // picture, and the width check would show it.
  WritePicture(other.root() / "Sprite/red.png", 8, 8, [](int, int) { return kRed; });
  Resources::SetAssetRoot(other.root().string());
  const Sprite* second = Resources::LoadSprite("Sprite/red.png");
  EXPECT_NE(second, first);
  EXPECT_EQ(second->width, 8);
  EXPECT_EQ(first->width, 64) << "the first root's sprite is still whole";
}

TEST_F(ResourcesTest, MissingOrBrokenAssetsNameTheFile) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load below.
  std::ofstream(dir.root() / "Sprite/broken.png") << "not a picture";
  for (const char* name : {"Sprite/nothing.png", "Sprite/broken.png"}) {
    try {
      Resources::LoadSprite(name);
      // Reached when no exception was thrown; without it, a load that wrongly succeeded would pass
      // in silence.
      ADD_FAILURE() << "loaded " << name;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(Resources::AssetPath("Fonts/None.ttf"), AssetError);
  EXPECT_EQ(Resources::AssetPath("Fonts/DejaVuSans.ttf"), (dir.root() / "Fonts/DejaVuSans.ttf").string());
}

TEST_F(ResourcesTest, RendererNeedsItsFonts) {
  fs::remove(dir.root() / "Fonts/DejaVuSans-Bold.ttf");
  try {
    // The missing font must show up when the renderer is made, not later when the first bold text
    // is drawn.
    RenderSystem::CreateHeadless(64, 64);
    ADD_FAILURE() << "made a renderer without its bold font";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("DejaVuSans-Bold.ttf"), std::string::npos) << e.what();
  }
}

TEST_F(ResourcesTest, FaceAndLabelCachesStayBoundedAsSizesAndTextsChange) {
  FontCache fonts;
  // A window dragged through many sizes asks for a face at each.
  for (int size = 8; size < 8 + 3 * int(FontCache::kMaxOpenFaces); ++size) ASSERT_NE(fonts.Get(size, size % 2 == 0), nullptr);
  EXPECT_LE(fonts.openFaces(), FontCache::kMaxOpenFaces);

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 320, 120, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The inner block destroys the TextRenderer before SDL_DestroyRenderer runs, so that it does
    // not outlive the renderer it draws with.
    TextRenderer text(renderer, fonts);
    Text score, title;
    title.text = "Zedline";
    const SDL_FRect rect{0, 0, 320, 120};
    // A score that changes every picture next to a title that never does.
    for (int picture = 0; picture < 1000; ++picture) {
      score.text = std::to_string(picture);
      text.Draw(score, rect, 1);
      text.Draw(title, rect, 1);
      // Marks the end of one picture, which is how the cache can tell labels still in use from
      // stale ones.
      text.EndPicture();
    }
    // Without eviction there would be 1001 labels: a thousand scores and the title.
    EXPECT_LT(text.cachedLabels(), 300u) << "old scores are freed";
    const std::size_t before = text.cachedLabels();
    text.Draw(title, rect, 1);
    // An unchanged count means the title was found in the cache; an evicted title would have been
    // added again.
    EXPECT_EQ(text.cachedLabels(), before) << "the label drawn every picture is still cached";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// ---- the window backend, on SDL's offscreen video driver ----

TEST(RenderWindowTest, WindowKeepsTheScreenSizeInStepAndDraws) {
  // SDL reads this hint when its video subsystem starts, so it has to come before the window is
  // created.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  AssetDir assets;
  Resources::SetAssetRoot(assets.root().string());
  Log::SetEcho(false);
  // Declared after `assets`, so it is destroyed first, while the sprites its objects point to are
  // still loaded.
  Engine engine;
  std::unique_ptr<RenderSystem> owned;
  try {
    owned = RenderSystem::CreateWindow("Zedline", 640, 360);
  } catch (const std::runtime_error& e) {
    // A machine without the driver skips the test instead of failing it.
    GTEST_SKIP() << "no offscreen video driver: " << e.what();
  }
  RenderSystem* render = engine.AddSystem(std::move(owned));
  ASSERT_NE(render->window(), nullptr);
  EXPECT_FALSE(render->headless());
  EXPECT_EQ(render->window()->title(), "Zedline");
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 360);

  BuildScene();
  engine.RunFrame(1 / 60.0f);  // draws and presents
  // No event loop runs here, so the test pumps SDL's events and calls the resize handler by hand.
  SDL_SetWindowSize(render->window()->handle(), 800, 600);
  SDL_PumpEvents();
  render->OnWindowResized();
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 600);

  const fs::path file = assets.root() / "window.png";
  std::string error;
  ASSERT_TRUE(render->SaveScreenshot(file.string(), &error)) << error;
  Picture shot(IMG_Load(file.string().c_str()), &SDL_FreeSurface);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 800);
  EXPECT_EQ(shot->h, 600);
  // A loaded PNG may come in another pixel layout, and PixelAt needs four bytes per pixel.
  Picture argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  // 600 px tall: one unit is 60 px; the viewport runs from 100 to 700 and "Red" sits at (400 - 180, 300).
  ExpectBarsAre(argb.get(), {0, 0, 0}, 100, 700);
  EXPECT_TRUE(Near(PixelAt(argb.get(), 220, 300), kRed)) << PixelAt(argb.get(), 220, 300);
  // Puts back the size that RenderTest's TearDown also restores, since later tests in the process
  // share Screen.
  Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace zed
