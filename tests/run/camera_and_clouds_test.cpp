// The 16:9 fit, the camera shake and the drifting clouds.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "run/cloud_manager.h"
#include "run/shake_camera.h"

namespace zed {
namespace {

// Steps the camera and cloud components through frames of a sixtieth of a second and compares
// positions with values worked out by hand. The viewport fit is tested first as a plain function,
// then through a ShakeCamera that applies it when added to a camera object. The cloud tests follow
// one counter that decides when the drift turns round.
constexpr float kDt = 1.0f / 60.0f;

struct FitCase {
  int width, height;
  ViewportRect expected;
};

TEST(ShakeCameraFit, BarsFollowTheScreenShape) {
  const FitCase cases[] = {
      {1280, 720, {0, 0, 1, 1}},                // exactly 16:9 keeps the full viewport
      {1920, 1080, {0, 0, 1, 1}},
      {1440, 720, {0.0555556f, 0, 0.888889f, 1}},  // 2:1: bars left and right
      {1024, 768, {0, 0.125f, 1, 0.75f}},         // 4:3: bars above and below
  };
  for (const auto& c : cases) {
    // The shorter fit is a ratio of aspects: at 2:1 the width is 1.7778 / 2 = 0.8889 and half the
    // remainder, 0.0556, goes to each side. At 4:3 the height is 1.3333 / 1.7778 = 0.75, with
    // 0.125 below.
    ViewportRect r = FitViewportTo16By9({}, c.width, c.height);
    EXPECT_NEAR(r.x, c.expected.x, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(r.y, c.expected.y, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(r.width, c.expected.width, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(r.height, c.expected.height, 1e-4) << c.width << "x" << c.height;
  }
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1024, 768); }
  // The screen size is static and outlives the test, so it is put back for the tests that run
  // afterwards.
  void TearDown() override { Screen::SetSize(1280, 720); }
  Engine engine;
};

TEST_F(CameraTest, CreationFitsTheCameraAndPreRenderClearsToBlack) {
  GameObject* cam = engine.CreateObject("Main Camera");
  cam->AddComponent<Camera>();
  cam->AddComponent<ShakeCamera>();
  EXPECT_NEAR(cam->GetComponent<Camera>()->rect.height, 0.75f, 1e-5);
  Screen::ResetClear();
  engine.RunFrame(kDt);
  EXPECT_TRUE(Screen::clearRequested());
  EXPECT_EQ(Screen::clearColor(), Color::Black());
}

// Gives the shake coroutines an owner other than the camera.
struct Shaker : Component {
  ShakeCamera* shake = nullptr;
};

TEST_F(CameraTest, ShakeAlwaysEndsExactlyAtRest) {
  Random::Seed(3);
  GameObject* cam = engine.CreateObject("Main Camera");
  cam->AddComponent<Camera>();
  auto* shake = cam->AddComponent<ShakeCamera>();
  shake->SetInitialPosition({23, -14, -10});
  auto* zone = engine.CreateObject("zone")->AddComponent<Shaker>();
  // Overlapping shakes of different lengths, as several quick hits give.
  zone->StartCoroutine(shake->Shake(0.035f, 0.15f));
  engine.RunFrame(kDt);
  // Starts while the camera may be displaced by the first shake. Taking the current position as
  // the rest point would leave it off centre at the end, so the rest point is set once through
  // SetInitialPosition. The 30 frames below last 0.5 s, longer than both shakes.
  zone->StartCoroutine(shake->Shake(0.035f, 0.3f));
  bool moved = false;
  for (int i = 0; i < 30; ++i) {
    engine.RunFrame(kDt);
    Vector3 offset = cam->position() - Vector3{23, -14, -10};
    moved = moved || offset.Length() > 0;
    EXPECT_LE(offset.Length(), 0.035f + 1e-5f);
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(cam->position(), (Vector3{23, -14, -10}));
}

class CloudTest : public ::testing::Test {
 protected:
  Engine engine;
  CloudManager* clouds = engine.CreateObject("clouds")->AddComponent<CloudManager>();
  GameObject* layer = engine.CreateObject("layer");
  void SetUp() override {
    clouds->darkCloud = layer;
    engine.RunFrame(kDt);
  }
};

TEST_F(CloudTest, CounterStopsJustAboveFiveWithNoCloudAndFlipsOnTheFirstCloudFrame) {
  for (int i = 0; i < 600; ++i) engine.RunFrame(kDt);
  EXPECT_GT(clouds->fiveSecCount, 5.0f);
  EXPECT_LT(clouds->fiveSecCount, 5.0f + 2 * kDt);
  EXPECT_EQ(layer->position().x, 0.0f);
  clouds->SetCurrentCloud(GameManager::Map::DARK);
  // The counter is already past five, so this frame turns first and then moves: one step of 0.01
  // units per second to the left.
  engine.RunFrame(kDt);
  EXPECT_FALSE(clouds->moveRight);
  EXPECT_NEAR(layer->position().x, -0.01f * kDt, 1e-7);
}

TEST_F(CloudTest, OnlyTheCurrentLayerDriftsAndTurnsEveryFiveSeconds) {
  GameObject* other = engine.CreateObject("other");
  clouds->greenCloud = other;
  // Drops the time counted during SetUp. The layer then reaches 0.04 after 4 s, turns near 0.05 at
  // 5 s and is on its way back at 6 s.
  clouds->fiveSecCount = 0;
  clouds->SetCurrentCloud(GameManager::Map::DARK);
  clouds->SetCurrentCloud(static_cast<GameManager::Map>(9));  // not a map: no change
  for (int i = 0; i < 240; ++i) engine.RunFrame(kDt);  // 4 s to the right
  EXPECT_TRUE(clouds->moveRight);
  EXPECT_NEAR(layer->position().x, 0.04f, 1e-4);
  for (int i = 0; i < 120; ++i) engine.RunFrame(kDt);  // turned at 5 s
  EXPECT_FALSE(clouds->moveRight);
  EXPECT_LT(layer->position().x, 0.05f);
  EXPECT_EQ(other->position().x, 0.0f);
}

}  // namespace
}  // namespace zed
