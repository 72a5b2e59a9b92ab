// The tutorial scene end to end: the launch decision, the designed exercise, replay and skipping for good.
#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/record_stream.h"
#include "scenarios/scenario_fixture.h"

namespace zed {
namespace {

// Plays the tutorial scene through its buttons and checks the step number, the enabled buttons and
// where the zombies stand after a press. Positions are turned into whole slots relative to the
// hero, negative on the left and nearest first, so they can be compared with a written line-up.
// The scene needs its first frames before the line-up can be read. The tutorial's save file links
// one launch to the next: left empty it brings the tutorial back, and once written it sends the
// launch straight to the game.
std::vector<int> Sides(const nlohmann::json& tutorial, bool right) {
  std::vector<int> slots;
  float hero = tutorial["player"]["x"].get<float>();
  for (const auto& z : tutorial["zombies"]) {
    int slot = static_cast<int>(std::lround(z["x"].get<float>() - hero));
    // Slot 0 needs its own test: it is not greater than 0, so it would otherwise count as left.
    if ((slot > 0) == right && slot != 0) slots.push_back(slot);
  }
  // Sorting by distance puts -1 before -5, the order the expected rows use.
  std::sort(slots.begin(), slots.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
  return slots;
}

class TutorialScenario : public ScenarioTest {
 protected:
  // The line-up is laid out in the first frame and the zombies take their lanes in the next.
  void BootTutorial() {
    Boot("Tutorial");
    Frames(2);
  }
  nlohmann::json Tutorial() { return Dump()["tutorial"]; }
};

TEST_F(TutorialScenario, FirstLaunchCreatesAnEmptyFileAndPresentsStepOne) {
  BootTutorial();
  EXPECT_EQ(std::filesystem::file_size(dataDir / "SaveFileTuto.dat"), 0u);
  nlohmann::json t = Tutorial();
  EXPECT_EQ(t["tutoStep"], 1);
  EXPECT_FALSE(t["nextTuto"]);
  EXPECT_TRUE(t["outRectRight"]);
  EXPECT_FALSE(t["outRectLeft"]);
  EXPECT_FALSE(t["loadSceneCancas"]);
  // Twelve presses clear these fifteen: nine strike one zombie, and the three TutoAttackLR presses
  // strike two, 9 + 6 = 15.
  EXPECT_EQ(t["zombies"].size(), 15u);
  nlohmann::json buttons = Dump()["buttons"];
  EXPECT_TRUE(buttons["TutoAttack"]["enabled"]);
  EXPECT_FALSE(buttons["TutoTurn"]["enabled"]);
  EXPECT_FALSE(buttons["TutoAttackLR"]["enabled"]);
}

TEST_F(TutorialScenario, ExercisePressedAsPromptedStrikesOneZombiePerSideAndEndsOnTheSuccessScreen) {
  BootTutorial();
  struct Row {
    const char* press;
    bool facesRight;
    std::vector<int> right, left;
  };
  // A row holds the field after its press: the struck zombie is gone and the others are one slot
  // closer. From the first row to the second, the right zombie at 1 is struck, 2 becomes 1, 6
  // becomes 5, and -3 on the left becomes -2. A turn strikes too, on the side it turns to: the
  // fourth row has lost the left zombie at -1.
  const std::vector<Row> rows{
      {"TutoAttack", true, {1, 2, 6, 7, 8, 9, 10, 11}, {-3, -4, -5, -9, -10, -11}},
      {"TutoAttack", true, {1, 5, 6, 7, 8, 9, 10}, {-2, -3, -4, -8, -9, -10}},
      {"TutoAttack", true, {4, 5, 6, 7, 8, 9}, {-1, -2, -3, -7, -8, -9}},
      {"TutoTurn", false, {3, 4, 5, 6, 7, 8}, {-1, -2, -6, -7, -8}},
      {"TutoAttack", false, {2, 3, 4, 5, 6, 7}, {-1, -5, -6, -7}},
      {"TutoAttack", false, {1, 2, 3, 4, 5, 6}, {-4, -5, -6}},
      {"TutoTurn", true, {1, 2, 3, 4, 5}, {-3, -4, -5}},
      {"TutoAttack", true, {1, 2, 3, 4}, {-2, -3, -4}},
      {"TutoAttack", true, {1, 2, 3}, {-1, -2, -3}},
      {"TutoAttackLR", true, {1, 2}, {-1, -2}},
      {"TutoAttackLR", true, {1}, {-1}},
      {"TutoAttackLR", true, {}, {}},
  };
  int step = 1;
  for (const Row& row : rows) {
    Press(row.press);
    Seconds(0.6);  // the walk is over and the struck zombies are gone
    nlohmann::json t = Tutorial();
    // The scene already asks for the next step once a press is done, so failure messages name the
    // press as step - 1.
    ++step;
    EXPECT_EQ(t["tutoStep"], step);
    EXPECT_EQ(t["player"]["isRight"], row.facesRight) << "step " << step - 1;
    EXPECT_EQ(Sides(t, true), row.right) << "step " << step - 1;
    EXPECT_EQ(Sides(t, false), row.left) << "step " << step - 1;
  }
  nlohmann::json t = Tutorial();
  EXPECT_EQ(t["tutoStep"], 13);
  EXPECT_TRUE(t["zombies"].empty());
  EXPECT_FALSE(t["tutoControlCanvas"]);
  EXPECT_TRUE(t["tutoSuccessCanvas"]);
  EXPECT_FALSE(t["outRectRight"]);
  EXPECT_FALSE(t["outRectLeft"]);

  // A replay starts over from step 1 with fifteen new zombies.
  Press("TutoAgain");
  Frames(2);
  t = Tutorial();
  EXPECT_EQ(t["tutoStep"], 1);
  EXPECT_TRUE(t["tutoControlCanvas"]);
  EXPECT_TRUE(t["outRectRight"]);
  EXPECT_FALSE(t["outRectLeft"]);
  EXPECT_EQ(t["zombies"].size(), 15u);
}

TEST_F(TutorialScenario, StepsAskForOneButtonAtATime) {
  BootTutorial();
  EXPECT_NE(Run("press TutoTurn"), "");  // disabled at step 1
  Press("TutoAttack");
  Seconds(0.3);
  Press("TutoAttack");
  Seconds(0.3);
  Press("TutoAttack");
  Frames(1);
  nlohmann::json buttons = Dump()["buttons"];
  // Three attacks lead to step 4, which wants a turn to the left.
  EXPECT_TRUE(buttons["TutoTurn"]["enabled"]);
  EXPECT_FALSE(buttons["TutoAttack"]["enabled"]);
  EXPECT_FALSE(Tutorial()["outRectRight"]);
  EXPECT_TRUE(Tutorial()["outRectLeft"]);
}

TEST_F(TutorialScenario, SkippingForGoodWritesTheFileAndLaterLaunchesGoStraightToTheGame) {
  BootTutorial();
  for (int i = 0; i < 12; ++i) {
    // Follows the order of the exercise, since a press on a disabled button fails: i = 6 lies
    // outside the three attack ranges but below 9, so it is a turn.
    std::string b = i < 3 || (i >= 4 && i < 6) || (i >= 7 && i < 9) ? "TutoAttack" : i < 9 ? "TutoTurn" : "TutoAttackLR";
    Press(b);
    Seconds(0.2);
  }
  Press("TutoSkip");
  Frames(1);
  EXPECT_EQ(Dump()["scene"], "SampleScene");
  std::ifstream in(dataDir / "SaveFileTuto.dat", std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const std::size_t L = kZedLibraryName.size();
  const std::size_t S = 23 + L;
  // Stops the test before the indexing below could run past the end. The offsets shift with the
  // library name's length L, and the last one read is S + 52 = 75 + L, the final byte.
  ASSERT_EQ(bytes.size(), 76 + L);
  EXPECT_EQ(bytes[S], 0x05);
  EXPECT_EQ(std::string(bytes.begin() + S + 6, bytes.begin() + S + 28), "TutorialDBManager+Data");
  EXPECT_EQ(bytes[S + 51], 0);
  EXPECT_EQ(bytes[S + 52], 0x0B);

  Relaunch("Tutorial");
  // Read before any frame runs, because the tutorial is gone from the dump after the first one.
  EXPECT_TRUE(Tutorial()["loadSceneCancas"]);
  Frames(1);  // the launch decision loads the game at the end of the first frame, with no zombie laid out
  nlohmann::json dump = Dump();
  EXPECT_EQ(dump["scene"], "SampleScene");
  EXPECT_FALSE(dump.contains("tutorial"));
}

TEST_F(TutorialScenario, LeavingForNowSavesNothingAndTheTutorialComesBack) {
  BootTutorial();
  Press("TutoLeave");
  Frames(1);
  EXPECT_EQ(Dump()["scene"], "SampleScene");
  EXPECT_EQ(std::filesystem::file_size(dataDir / "SaveFileTuto.dat"), 0u);
  Relaunch("Tutorial");
  // A launch that skips the tutorial would have left the scene by the end of this frame, so still
  // finding step 1 shows that it came back.
  Frames(1);
  EXPECT_EQ(Tutorial()["tutoStep"], 1);
}

}  // namespace
}  // namespace zed
