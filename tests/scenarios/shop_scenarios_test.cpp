// The character-select screen on the real game scene: browsing, locks, choosing, and leaving.
#include "scenarios/scenario_fixture.h"

namespace zed {
namespace {

class ShopScenario : public ScenarioTest {
 protected:
  void OpenShop() {
    Boot();
    Frames(1);
    ASSERT_EQ(Run("ads banner-failed"), "");
    Frames(1);
    Press("Characters");
  }
  nlohmann::json Texts() { return Dump()["texts"]; }
};

TEST_F(ShopScenario, BrowsingShowsEachHeroWithItsLock) {
  OpenShop();
  nlohmann::json dump = Dump();
  EXPECT_TRUE(dump["screens"]["shopCanvas"]);
  EXPECT_EQ(dump["texts"]["RequireText"]["text"], "Default");
  EXPECT_FALSE(dump["screens"]["SelectNo"]);
  Press("CharRight");
  dump = Dump();
  EXPECT_EQ(dump["player"]["character"], "DoubleBarrel");
  EXPECT_EQ(dump["texts"]["RequireText"]["text"], "Total 150");
  EXPECT_EQ(dump["texts"]["RequireInfoText"]["text"], "0/150");
  EXPECT_TRUE(dump["screens"]["SelectNo"]);
  EXPECT_NE(Run("press CharSelect"), "");  // a locked hero cannot be chosen
  Press("CharLeft");
  Press("CharLeft");  // wraps from the first hero to the last
  EXPECT_EQ(Dump()["player"]["character"], "Santa");
}

TEST_F(ShopScenario, ChosenHeroIsSavedAndComesBackAtTheNextLaunch) {
  OpenShop();
  Press("CharLeft");
  Press("CharSelect");
  EXPECT_TRUE(Dump()["screens"]["TitleCanvas"]);
  Relaunch();
  Frames(1);
  EXPECT_EQ(Dump()["player"]["character"], "Santa");
}

TEST_F(ShopScenario, LeavingWithoutChoosingBringsBackTheChosenHero) {
  OpenShop();
  Press("CharRight");  // a locked hero: it must not go into a run
  ASSERT_EQ(Run("key Escape"), "");  // the back key leaves as the back button does
  nlohmann::json dump = Dump();
  EXPECT_FALSE(dump["screens"]["shopCanvas"]);
  EXPECT_TRUE(dump["screens"]["Title Panel"]);
  EXPECT_EQ(dump["player"]["character"], "Fire");
  Press("Characters");
  Press("CharBack");
  EXPECT_TRUE(Dump()["screens"]["TitleCanvas"]);
  Relaunch();
  Frames(1);
  EXPECT_EQ(Dump()["player"]["character"], "Fire");
}

}  // namespace
}  // namespace zed
