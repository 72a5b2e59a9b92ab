// The pulsing control hints.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui.h"
#include "run/control_info_box_highlight.h"

namespace zed {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class HintTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* screen = engine.CreateObject("controlCanvas");
  GameObject* box = engine.CreateObject("Info", screen);
  ControlInfoBoxHighlight* hints = nullptr;
  Text* labels[3] = {};

  void SetUp() override {
    screen->SetActive(false);  // the control screen starts hidden
    hints = box->AddComponent<ControlInfoBoxHighlight>();
    for (int i = 0; i < 3; ++i) labels[i] = engine.CreateObject("t", box)->AddComponent<Text>();
    hints->text1 = labels[0];
    hints->text2 = labels[1];
    hints->text3 = labels[2];
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kDt);
  }
};

TEST_F(HintTest, FirstShowPulsesFromOpaqueToClearAndBack) {
  EXPECT_EQ(ControlInfoBoxHighlight::instance, nullptr);  // not created while hidden
  screen->SetActive(true);
  EXPECT_EQ(ControlInfoBoxHighlight::instance, hints);
  Frames(1);  // first-frame hook starts the pulses
  EXPECT_NEAR(labels[0]->color.a, 1 - kDt, 1e-5);
  Frames(60);
  EXPECT_LT(labels[1]->color.a, 0.05f);
  Frames(60);
  EXPECT_GT(labels[2]->color.a, 0.9f);
}

TEST_F(HintTest, HidingStopsThePulsesAndTheNextRunRestartsThemFromFull) {
  screen->SetActive(true);
  Frames(30);
  box->SetActive(false);
  float kept = labels[0]->color.a;
  box->SetActive(true);
  Frames(10);
  EXPECT_EQ(labels[0]->color.a, kept);  // showing again does not restart them
  hints->ViewInfoWhenGameStart();  // full alpha, and the fade's first step runs at once
  EXPECT_NEAR(labels[0]->color.a, 1 - kDt, 1e-5);
  Frames(1);
  EXPECT_NEAR(labels[0]->color.a, 1 - 2 * kDt, 1e-5);
}

TEST_F(HintTest, UnsetLabelIsSkipped) {
  hints->text2 = nullptr;
  screen->SetActive(true);
  Frames(5);
  EXPECT_LT(labels[0]->color.a, 1.0f);
  EXPECT_EQ(labels[1]->color.a, 1.0f);
}

}  // namespace
}  // namespace zed
