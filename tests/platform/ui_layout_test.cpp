// The mapping between screen pixels and the 1280 x 720 reference canvas, through the main camera's viewport.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/screen.h"
#include "platform/ui_layout.h"

namespace zed {
namespace {

struct MappingCase {
  const char* label;
  int screenWidth, screenHeight;
  ViewportRect viewport;
  Vector2 topLeft, bottomRight;  // where the canvas corners land on the screen
};

class UiLayoutTest : public ::testing::TestWithParam<MappingCase> {
 protected:
  void TearDown() override { Screen::SetSize(1280, 720); }
  Engine engine;
};

TEST_P(UiLayoutTest, CanvasCornersAndCentreLandInTheViewportAndMapBack) {
  const MappingCase& c = GetParam();
  Screen::SetSize(c.screenWidth, c.screenHeight);
  GameObject* cam = engine.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->rect = c.viewport;

  CanvasMapping m = CurrentCanvasMapping();
  constexpr float kTolerance = 0.1f;  // pixels; the fitted viewports are rounded to four digits
  struct Point {
    Vector2 canvas, screen;
  };
  Vector2 centre{c.screenWidth / 2.0f, c.screenHeight / 2.0f};
  for (const Point& p : {Point{{0, 0}, c.topLeft}, Point{{kCanvasWidth, kCanvasHeight}, c.bottomRight},
                         Point{{kCanvasWidth / 2, kCanvasHeight / 2}, centre}}) {
    Vector2 screen = m.ToScreen(p.canvas.x, p.canvas.y);
    EXPECT_NEAR(screen.x, p.screen.x, kTolerance) << c.label << " canvas x " << p.canvas.x;
    EXPECT_NEAR(screen.y, p.screen.y, kTolerance) << c.label << " canvas y " << p.canvas.y;
    Vector2 back = m.ToCanvas(p.screen.x, p.screen.y);
    EXPECT_NEAR(back.x, p.canvas.x, kTolerance) << c.label;
    EXPECT_NEAR(back.y, p.canvas.y, kTolerance) << c.label;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UiLayoutTest,
    ::testing::Values(MappingCase{"16:9 at reference size", 1280, 720, {0, 0, 1, 1}, {0, 0}, {1280, 720}},
                      MappingCase{"16:9 full HD", 1920, 1080, {0, 0, 1, 1}, {0, 0}, {1920, 1080}},
                      // Bars above and below: the viewport is 0.75 high, starting 0.125 from the bottom.
                      MappingCase{"4:3 letterboxed", 1024, 768, {0, 0.125f, 1, 0.75f}, {0, 96}, {1024, 672}},
                      // Bars left and right: the viewport is 0.8889 wide, starting 0.0556 from the left.
                      MappingCase{"2:1 pillarboxed", 1440, 720, {0.0556f, 0, 0.8889f, 1}, {80, 0}, {1360, 720}}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return "case" + std::to_string(info.index); });

TEST(UiLayoutNoCamera, WithoutAMainCameraTheCanvasFillsTheScreen) {
  Engine engine;
  Screen::SetSize(640, 360);
  CanvasMapping m = CurrentCanvasMapping();
  Screen::SetSize(1280, 720);
  EXPECT_FLOAT_EQ(m.scale, 0.5f);
  EXPECT_FLOAT_EQ(m.offsetX, 0);
  EXPECT_FLOAT_EQ(m.offsetY, 0);
}

}  // namespace
}  // namespace zed
