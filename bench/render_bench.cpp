// A headless picture of a busy game screen: a map, clouds, two queues of zombies, helmets, thrown zombies
// and the hero (about 80 sprites) under about 30 UI elements, drawn into the headless picture the way a
// screenshot is, without the PNG encoding. A steady frame must not allocate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render_system.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

#include "heap_counter.h"

namespace zed {
namespace {

namespace fs = std::filesystem;

// A 32-bit bitmap (the image loader reads its fourth byte as alpha): a soft-edged disc of `rgb`, or a filled
// block when `disc` is false.
void WriteBitmap(const fs::path& file, int w, int h, uint32_t rgb, bool disc) {
  // The first call creates the asset root on the way. Later calls find it there, which
  // create_directories does not treat as an error.
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Bitmap headers are little-endian: the low byte goes first, so 0x1234 is written as 34 12.
  // put32 builds on this with the low half first.
  auto put16 = [&](uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); };
  auto put32 = [&](uint32_t v) { put16(uint16_t(v & 0xFFFF)), put16(uint16_t(v >> 16)); };
  const uint32_t pixels = uint32_t(w) * uint32_t(h) * 4;
  out.write("BM", 2);
  // The pixels start at byte 54, after a 14-byte file header and the 40-byte info header. For the
  // 1472 by 832 map they take 4,898,816 bytes, so the size field holds 4,898,870.
  put32(54 + pixels), put32(0), put32(54);
  put32(40), put32(uint32_t(w)), put32(uint32_t(h)), put16(1), put16(32), put32(0), put32(pixels), put32(2835),
      put32(2835), put32(0), put32(0);
  // The positive height in the header means rows are stored bottom-up, so y = 0 is the bottom row
  // of the picture. Four bytes a pixel keep each row a multiple of four, so no padding is written.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Pixel centres map to the range -1 to 1 on both axes, whatever the size. At a width of 96,
      // x = 0 gives about -0.99. A picture that is not square therefore gets an ellipse.
      const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
      // Alpha stays full until the squared distance passes 0.875, then falls to zero at the rim.
      // At 0.9375 the edge is 0.5 and alpha 127. Outside the rim the value is negative, so it must
      // be clamped before the cast to a byte.
      const float edge = disc ? (1.0f - (dx * dx + dy * dy)) * 8 : 1.0f;
      const uint8_t alpha = uint8_t(255 * std::clamp(edge, 0.0f, 1.0f));
      // Integer shading from 160 in the bottom row to at most 254 near the top, because y stays
      // below h. The result fits a byte.
      const uint8_t shade = uint8_t(160 + 95 * y / h);
      // The format stores blue, green, red, then the fourth byte. With the map colour 0x4C8C3C,
      // blue is 60, and at shade 160 it is written as 60 * 160 / 255 = 37.
      out.put(char((rgb & 0xFF) * shade / 255)).put(char((rgb >> 8 & 0xFF) * shade / 255));
      out.put(char((rgb >> 16 & 0xFF) * shade / 255)).put(char(alpha));
    }
}

// Owns a temporary asset directory and points Resources at it for as long as the object lives. It
// must exist before a sprite is loaded and outlive the engine that draws the sprites.
class BenchAssets {
 public:
  BenchAssets() {
    // The random suffix keeps runs apart. A directory left from another run would make copy_file
    // below throw, since it does not overwrite by default.
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("zedline-render-bench-" + std::to_string(rd()));
    WriteBitmap(root_ / "map.bmp", 1472, 832, 0x4C8C3C, false);
    WriteBitmap(root_ / "cloud.bmp", 256, 96, 0xF0F0F0, true);
    WriteBitmap(root_ / "zombie.bmp", 96, 96, 0x6FBF5A, true);
    WriteBitmap(root_ / "armor.bmp", 96, 96, 0x8A8FA0, true);
    WriteBitmap(root_ / "helmet.bmp", 48, 32, 0xB0B0C0, true);
    WriteBitmap(root_ / "hero.bmp", 128, 128, 0xE0A070, true);
    WriteBitmap(root_ / "button.bmp", 128, 128, 0x3060C0, false);
    fs::create_directories(root_ / "Fonts");
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
      fs::copy_file(fs::path(ZED_TEST_ASSET_DIR) / "Fonts" / font, root_ / "Fonts" / font);
    // Set once the pictures and fonts are in place, so the scene can load them by bare names such
    // as "map.bmp".
    Resources::SetAssetRoot(root_.string());
  }
  ~BenchAssets() {
    Resources::UnloadAll();
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

 private:
  fs::path root_;
};

// The picture's file name doubles as the object's name. A scale of -1 in x mirrors the sprite,
// which lets both queues share one picture. An Engine must already exist, because the object is
// created through Engine::Get().
void AddSprite(const char* picture, Vector3 at, Vector3 scale, float degrees, int order) {
  GameObject* o = Engine::Get().CreateObject(picture);
  o->SetPosition(at);
  o->SetLocalScale(scale);
  o->SetLocalRotation(degrees);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = Resources::LoadSprite(picture);
  r->sortingOrder = order;
}

GameObject* AddUi(const char* name, GameObject* parent, UiRect rect) {
  GameObject* o = Engine::Get().CreateObject(name, parent);
  o->AddComponent<RectTransform>(rect);
  return o;
}

// With no picture the sprite is null and only the colour is set, as for the slider bars and the
// dim text panel.
Image* AddImage(GameObject* parent, UiRect rect, Color color, const char* picture = nullptr) {
  auto* image = AddUi("Image", parent, rect)->AddComponent<Image>();
  image->color = color;
  image->sprite = picture ? Resources::LoadSprite(picture) : nullptr;
  return image;
}

Text* AddText(GameObject* parent, UiRect rect, std::string text, int size) {
  auto* label = AddUi("Text", parent, rect)->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = size;
  return label;
}

// The score label is kept so that a benchmark can change its text between frames. The pointer is
// borrowed and must not be used after the engine is gone.
struct BusyScene {
  Text* score = nullptr;
  int sprites = 0, uiElements = 0;
};

// Counts what it builds, so the bench reports the scene it measured.
BusyScene BuildBusyScene() {
  BusyScene s;
  GameObject* cam = Engine::Get().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 6.5f;

  AddSprite("map.bmp", {0, 0, 0}, {1, 1, 1}, 0, -10);
  // The integer remainder staggers the clouds: x runs -9, -3, 3, 9 while y alternates between 4.5
  // and 3.5.
  for (int i = 0; i < 4; ++i) AddSprite("cloud.bmp", {-9.0f + i * 6, 4.5f - i % 2, 0}, {1, 1, 1}, 0, -5);
  // Thirty zombies on each side stand 0.34 apart, so their sprites overlap heavily. The order
  // falls from 30 next to the hero to 1 at the far end. The fourth of each group is armoured: i =
  // 3 is the first, at x = -2.22 and 2.22 with order 27.
  for (int i = 0; i < 30; ++i) {
    const char* kind = i % 4 == 3 ? "armor.bmp" : "zombie.bmp";
    AddSprite(kind, {-1.2f - i * 0.34f, -3, 0}, {1, 1, 1}, 0, 30 - i);
    AddSprite(kind, {1.2f + i * 0.34f, -3, 0}, {-1, 1, 1}, 0, 30 - i);
  }
  for (int i = 0; i < 8; ++i) AddSprite("helmet.bmp", {-6.0f + i * 1.6f, -1.5f, 0}, {1, 1, 1}, 0, 40);
  // Four thrown zombies turned by 35, 70, 105 and 140 degrees, every other one mirrored. Their
  // order of 45 lies between the helmets at 40 and the hero at 50.
  for (int i = 0; i < 4; ++i) AddSprite("zombie.bmp", {-4.5f + i * 3, 2, 0}, {i % 2 ? -1.0f : 1.0f, 1, 1}, 35.0f * (i + 1), 45);
  AddSprite("hero.bmp", {0, -2.8f, 0}, {-1, 1, 1}, 0, 50);
  // A hand-kept sum of the calls above, 78 in all. Change it together with them, or the reported
  // counter is wrong.
  s.sprites = 1 + 4 + 60 + 8 + 4 + 1;

  GameObject* canvas = AddUi("Canvas", nullptr, {0, 0, kCanvasWidth, kCanvasHeight});
  canvas->AddComponent<Canvas>();
  s.score = AddText(canvas, {440, 30, 400, 90}, "1234", 72);
  AddText(canvas, {40, 30, 300, 50}, "BEST 98765", 32);
  AddText(canvas, {940, 30, 300, 50}, "TIME 12:34", 32);
  s.uiElements = 3;
  for (int i = 0; i < 3; ++i) {
    // Buttons start at x = 40, 460 and 880, leaving gaps of 60. Each adds two to the count, its
    // image and its label.
    GameObject* button = AddUi("Button", canvas, {40.0f + i * 420, 560, 360, 120});
    auto* image = button->AddComponent<Image>();
    image->sprite = Resources::LoadSprite("button.bmp");
    button->AddComponent<Button>()->targetImage = image;
    AddText(button, {0, 0, 360, 120}, i == 1 ? "BOTH" : (i == 0 ? "TURN" : "ATTACK"), 40)->bold = true;
    s.uiElements += 2;
  }
  GameObject* hp = AddUi("HP", canvas, {340, 130, 600, 36});
  AddImage(hp, {0, 0, 600, 36}, {0.1f, 0.1f, 0.1f, 0.8f});
  GameObject* fillArea = AddUi("Fill Area", hp, {0, 0, 600, 36});
  AddUi("Fill", fillArea, {0, 0, 600, 36})->AddComponent<Image>()->color = {0.9f, 0.2f, 0.2f, 1};
  hp->AddComponent<Slider>()->SetValue(0.7f);
  s.uiElements += 3;
  AddImage(canvas, {1180, 130, 70, 70}, Color::White(), "button.bmp");  // pause
  for (int i = 0; i < 6; ++i) AddImage(canvas, {40.0f + i * 60, 90, 48, 48}, {1, 1, 1, 0.6f}, "helmet.bmp");
  for (int i = 0; i < 6; ++i) AddText(canvas, {40, 200.0f + i * 40, 400, 36}, "Hint line " + std::to_string(i), 24);
  AddImage(canvas, {900, 200, 340, 300}, {0, 0, 0, 0.35f});
  AddText(canvas, {900, 200, 340, 300}, "Strike the side the hero faces, or turn and strike the other one", 28);
  // The pause image, six helmets, six hint lines, and the panel with its text make 15, which
  // brings the total to 27.
  s.uiElements += 1 + 6 + 6 + 2;
  return s;
}

// Member order matters here. The assets are made first, so they are there when the scene loads,
// and destroyed last, after the engine. The scene is built in the constructor body, once the
// engine and its renderer exist.
class RenderBench {
 public:
  RenderBench() {
    Screen::SetSize(1280, 720);
    render_ = engine_.AddSystem(RenderSystem::CreateHeadless(1280, 720));
    scene_ = BuildBusyScene();
    engine_.RunFrame(1 / 60.0f);
    // Without these draws the first measured frame would do that one-time work and could fail the
    // zero-allocation check.
    for (int i = 0; i < 3; ++i) render_->Draw();  // textures and labels made
  }
  RenderSystem& render() { return *render_; }
  BusyScene& scene() { return scene_; }

 private:
  BenchAssets assets_;
  Engine engine_;
  RenderSystem* render_ = nullptr;
  BusyScene scene_;
};

void ReportScene(benchmark::State& state, const BusyScene& scene, long allocations) {
  state.counters["sprites"] = scene.sprites;
  state.counters["ui_elements"] = scene.uiElements;
  // kAvgIterations divides the total by the iteration count: 300 allocations over 100 iterations
  // are reported as 3.
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void BM_DrawSteadyFrame(benchmark::State& state) {
  RenderBench bench;
  long allocations = 0;
  for (auto _ : state) {
    // The counter is read right around Draw, so allocations by the benchmark loop itself stay out
    // of the sum.
    const int64_t before = bench::HeapAllocations();
    bench.render().Draw();
    allocations += static_cast<long>(bench::HeapAllocations() - before);
  }
  ReportScene(state, bench.scene(), allocations);
  // The check uses the raw total, not the average, so a single allocation in thousands of frames
  // still marks the run as failed.
  if (allocations != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_DrawSteadyFrame)->Unit(benchmark::kMillisecond);

// The score changes every frame: each frame renders one new label (the cost of a kill on screen).
void BM_DrawFrameWithNewScore(benchmark::State& state) {
  RenderBench bench;
  int score = 0;
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A growing number gives a text not shown before in this run, so an earlier label cannot serve
    // again. Both the timer and the allocation count leave this assignment out.
    bench.scene().score->text = std::to_string(++score);
    state.ResumeTiming();
    const int64_t before = bench::HeapAllocations();
    bench.render().Draw();
    allocations += static_cast<long>(bench::HeapAllocations() - before);
  }
  ReportScene(state, bench.scene(), allocations);
}
BENCHMARK(BM_DrawFrameWithNewScore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zed
