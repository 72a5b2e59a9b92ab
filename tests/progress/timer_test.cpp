// The play-time stopwatch.
#include "progress/progress_fixture.h"

namespace zed {
namespace {

// Feeds the stopwatch fixed frame steps and checks what a full minute changes. The minute goes
// into gm and db->data and is saved at once; if the hero on show is unlocked by play time, the
// roster's label and button are refreshed too. The timer needs the managers, so the base SetUp
// runs first.
class TimerTest : public ProgressTest {
 protected:
  Timer* timer = nullptr;
  void SetUp() override {
    ProgressTest::SetUp();
    timer = engine.CreateObject("Timer")->AddComponent<Timer>();
  }
  // Runs `seconds` of frames of `dt` (a step that floats add up exactly).
  void Run(double seconds, float dt = 0.25f) {
    // The small margin keeps rounding in the sum from adding an extra frame. With the default
    // step, 59.75 seconds are 239 frames and the 240th completes the minute.
    for (double t = 0; t < seconds - 1e-9; t += dt) engine.RunFrame(dt);
  }
};

TEST_F(TimerTest, CountsAMinuteOnlyWhenSixtySecondsHavePassed) {
  Run(59.75);
  EXPECT_EQ(gm->totalMin, 0);
  Run(0.25);
  EXPECT_EQ(gm->totalMin, 1);
  EXPECT_EQ(db->data.totalPlayMin, 1);
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(TimerTest, NewHourClearsTheReviewFlagsInBothCopiesAndSaves) {
  gm->totalMin = 59;
  db->data.totalPlayMin = 59;
  gm->reviewChecked = db->data.reviewChecked = true;
  Run(60);
  EXPECT_EQ(gm->totalHour, 1);
  EXPECT_EQ(gm->totalMin, 0);
  EXPECT_EQ(db->data.totalPlayHour, 1);
  EXPECT_EQ(db->data.totalPlayMin, 0);
  EXPECT_FALSE(gm->reviewChecked);
  EXPECT_FALSE(db->data.reviewChecked);
  db->data = {};
  db->CallLoad();
  EXPECT_EQ(gm->totalHour, 1);
}

TEST_F(TimerTest, KeepsCountingPastAnHourAtMostOneMinuteAFrame) {
  // 7500 frames of one second are 125 minutes, so the minutes wrap twice and leave 2:05.
  Run(125 * 60, 1.0f);
  EXPECT_EQ(gm->totalHour, 2);
  EXPECT_EQ(gm->totalMin, 5);
  // A frame of three minutes still counts one.
  engine.RunFrame(180);
  EXPECT_EQ(gm->totalMin, 6);
}

TEST_F(TimerTest, RefreshesTheShownPlayTimeHero) {
  // Two minutes short of the archer's hour: the first run reaches 00:59 and stays locked, the
  // second rolls over to 01:00 and unlocks.
  gm->totalMin = 58;
  player->characterNo = static_cast<int>(Characters::Archer);
  roster->SelectButtonEnableFalse();
  roster->RequireInfoText->color = Color::Red();
  Run(60);
  EXPECT_EQ(roster->RequireInfoText->text, "00:59/01:00");
  EXPECT_EQ(roster->RequireInfoText->color, Color::Red());
  EXPECT_FALSE(gm->shopSelectButton->enabled());
  Run(60);
  EXPECT_EQ(roster->RequireInfoText->text, "01:00/01:00");
  EXPECT_EQ(roster->RequireInfoText->color, Color::Green());
  EXPECT_TRUE(gm->shopSelectButton->enabled());
  EXPECT_FALSE(selectNo->activeSelf());
}

TEST_F(TimerTest, OtherHeroesKeepTheirLabelsButTheMinuteIsSaved) {
  player->characterNo = static_cast<int>(Characters::Ninja);
  roster->RequireInfoText->text = "12/10000";
  Run(60);
  EXPECT_EQ(roster->RequireInfoText->text, "12/10000");
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace zed
