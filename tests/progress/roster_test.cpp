// The roster's requirement texts, colours and the select button with its lock mark.
#include "progress/progress_fixture.h"

namespace zed {
namespace {

// Drives the roster screen by setting the progress counters on gm, showing a hero through
// CharacterInfo, and reading back the two labels, the select button and the lock mark. Showing a
// hero also puts its model on the player, whether or not it can be selected. Selecting is a
// separate step that writes the number to the save file, from which CallLoad hands it back to the
// player. The button and the mark must agree before a hero counts as unlocked.
class RosterTest : public ProgressTest {
 protected:
  void Show(Characters c) { roster->CharacterInfo(static_cast<int>(c)); }
  bool Unlocked() const { return gm->shopSelectButton->enabled() && !selectNo->activeSelf(); }
};

// The five counters are copied to gm before the hero is shown. The texts are compared exactly, so
// leading zeros matter: the archer's met text is 1:00/1:00, while the axe hero's is 02:00/02:00.
struct RosterCase {
  const char* what;
  Characters hero;
  int totalScore, bestScore, gameOvers, hours, minutes;
  const char* require;
  const char* info;
  Color infoColor;
  bool unlocked;
};

TEST_F(RosterTest, RequirementsProgressAndLock) {
  const RosterCase cases[] = {
      {"total met exactly", Characters::DoubleBarrel, 150, 0, 0, 0, 0, "Total 150", "150/150", Color::Green(), true},
      {"total one short", Characters::DoubleBarrel, 149, 0, 0, 0, 0, "Total 150", "149/150", Color::Red(), false},
      {"best met above", Characters::Samurai, 0, 400, 0, 0, 0, "Best 400", "400/400", Color::Green(), true},
      {"best short", Characters::ThunderMage, 0, 49, 0, 0, 0, "Best 50", "49/50", Color::Red(), false},
      {"game overs", Characters::FireFighter, 0, 0, 299, 0, 0, "Game Over 300", "299/300", Color::Red(), false},
      {"archer short", Characters::Archer, 0, 0, 0, 0, 59, "Game Play 1 Hour", "00:59/01:00", Color::Red(), false},
      {"archer met", Characters::Archer, 0, 0, 0, 1, 0, "Game Play 1 Hour", "1:00/1:00", Color::Green(), true},
      {"axe hero met", Characters::AxeHeroGirl, 0, 0, 0, 2, 0, "Game Play 2 Hour", "02:00/02:00", Color::Green(), true},
      {"cat short by minutes", Characters::CuteCat, 0, 0, 0, 2, 59, "Game Play 3 Hour", "02:59/03:00", Color::Red(), false},
      {"cat met", Characters::CuteCat, 0, 0, 0, 3, 0, "Game Play 3 Hour", "03:00/03:00", Color::Green(), true},
  };
  // The cases share one scene, so all five counters are set again each time; a value left from the
  // case before could unlock the next hero.
  for (const auto& c : cases) {
    gm->totalScore = c.totalScore;
    gm->bestScore = c.bestScore;
    gm->totalGameOverCount = c.gameOvers;
    gm->totalHour = c.hours;
    gm->totalMin = c.minutes;
    Show(c.hero);
    EXPECT_EQ(roster->RequireText->text, c.require) << c.what;
    EXPECT_EQ(roster->RequireText->color, Color::White()) << c.what;
    EXPECT_EQ(roster->RequireInfoText->text, c.info) << c.what;
    EXPECT_EQ(roster->RequireInfoText->color, c.infoColor) << c.what;
    EXPECT_EQ(Unlocked(), c.unlocked) << c.what;
  }
}

TEST_F(RosterTest, FreeHeroesShowDefaultAndStayUnlocked) {
  for (Characters free : {Characters::Fire, Characters::Santa}) {
    Show(Characters::DoubleBarrel);  // locked first, so the free one has something to undo
    // Sets a known colour, so the check after the free hero does not depend on what the locked
    // hero left behind.
    roster->RequireInfoText->color = Color::Red();
    Show(free);
    EXPECT_EQ(roster->RequireText->text, "Default");
    EXPECT_EQ(roster->RequireText->color, Color::Green());
    EXPECT_EQ(roster->RequireInfoText->text, "");
    EXPECT_EQ(roster->RequireInfoText->color, Color::Red());  // its colour is left as it was
    EXPECT_TRUE(Unlocked());
  }
}

TEST_F(RosterTest, ShowingPutsTheHeroOnThePlayerAtOnceLockedOrNot) {
  player->gameObject()->SetPosition({23, -14.44f, 0});
  Show(Characters::Lancer);
  GameObject* hero = player->gameObject()->FindChild("Character");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->position(), (Vector3{23, -14.44f, 0}));
  Show(Characters::Ninja);
  engine.RunFrame(1.0f / 60);  // the replaced model is freed at the end of the frame
  // Counts the children instead of using FindChild, which returns a single object and would hide a
  // second model. The fixture's templates name their objects hero0, hero1 and so on, so the name
  // Character is given when the model goes onto the player.
  int characters = 0;
  for (std::size_t i = 0; i < player->gameObject()->childCount(); ++i)
    characters += player->gameObject()->child(i)->name == "Character";
  EXPECT_EQ(characters, 1);
}

TEST_F(RosterTest, ArcherLogsTheHoursWhenMet) {
  gm->totalHour = 4;
  auto lines = CollectLog([&] { Show(Characters::Archer); });
  EXPECT_EQ(lines, (std::vector<std::string>{"Total Hour4"}));
}

TEST_F(RosterTest, SelectingStoresLogsAndSavesAtOnce) {
  auto lines = CollectLog([&] { roster->SelectCharacter(7); });
  EXPECT_EQ(lines, (std::vector<std::string>{"Save Selected Character Number : 7"}));
  // With the copy in memory cleared, the 7 can only come back from the file.
  db->data = {};
  db->CallLoad();
  EXPECT_EQ(player->characterNo, 7);
}

// A bad number must give exactly one error line and still leave a model on the player.
TEST_F(RosterTest, OutOfRangeNumberFromAFileShowsTheFirstHero) {
  auto lines = CollectLog([&] { roster->ChangeCharacter(99); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("error: ", 0), 0u);
  GameObject* hero = player->gameObject()->FindChild("Character");
  ASSERT_NE(hero, nullptr);
}

// The save file stores the hero as a number, so inserting a name in the middle of the order would
// make existing saves point to a different hero. Past the last index, 22, the result is an empty
// string, not null.
TEST(CharacterNames, FollowTheRosterOrder) {
  EXPECT_STREQ(CharacterName(0), "Fire");
  EXPECT_STREQ(CharacterName(13), "AxeHeroGirl");
  EXPECT_STREQ(CharacterName(22), "Santa");
  EXPECT_STREQ(CharacterName(23), "");
}

}  // namespace
}  // namespace zed
