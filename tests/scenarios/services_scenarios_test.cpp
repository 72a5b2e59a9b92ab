// Adverts and the review request, driven through the real game scene with the simulated services.
#include <fstream>

#include "platform/ad_network.h"
#include "platform/record_stream.h"
#include "platform/ui.h"
#include "progress/db_manager.h"
#include "run/game_manager.h"
#include "scenarios/scenario_fixture.h"

namespace zed {
namespace {

// Plays adverts and the review request through the game scene: driver lines give the services'
// answers, frames let the game react, and the state dump shows the result. Options and save files
// must be in place before Boot, which builds the session from them. Runs are ended by writing to
// the GameManager singleton, so a scene has to be booted first. The review tests build on the same
// helpers with the Android option on, and start from a save whose total score and flag decide
// whether a request goes out.
class ServicesScenario : public ScenarioTest {
 protected:
  // A save file as an earlier launch would have left it.
  void WriteSave(int totalScore, bool reviewChecked) {
    // Callers vary just the total score and the review flag, the two values the review gate
    // depends on; the rest are fixed.
    Record r{"DBManager+Data",
             {{"bestScore", FieldType::Int32, 10},
              {"totalScore", FieldType::Int32, totalScore},
              {"selectedCharacterNumber", FieldType::Int32, 0},
              {"listenSfx", FieldType::Bool, 1},
              {"listenBgm", FieldType::Bool, 1},
              {"totalPlayHour", FieldType::Int32, 0},
              {"totalPlayMin", FieldType::Int32, 0},
              {"gameOverCount", FieldType::Int32, 3},
              {"reviewChecked", FieldType::Bool, reviewChecked}}};
    std::vector<uint8_t> bytes = WriteRecordStream(r);
    // A second call replaces the file. The temporary stream closes at the end of this statement,
    // so the bytes are written out before a Boot that follows.
    std::ofstream(dataDir / "SaveFile.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A name the dump lacks yields null, on which get<bool> throws, so a misspelt screen fails the
  // test instead of reading as hidden.
  bool Screen(const char* name) { return Dump()["screens"][name].get<bool>(); }
  // Boots with manual adverts, delivers the given reports after the first frame, and starts a run.
  void StartRunAfter(std::initializer_list<const char*> reports) {
    Boot();
    Frames(1);  // the first frame creates the adverts
    // One of the reports has to answer the banner, or the loading cover still blocks Start below.
    // A failed assertion leaves just this helper, not the calling test.
    for (const char* report : reports) ASSERT_EQ(Run(std::string("ads ") + report), "");
    Frames(1);
    Press("Start");
  }
  // Boots with a filling network, dies with a score that earns the offer, and accepts it: the house advert shows.
  void AcceptOfferWithHouseAdvert() {
    // Has to precede Boot. With a filling network, one second is enough for the banner to arrive
    // and lift the cover, so Start can be pressed.
    options.ads = AdsMode::Fill;
    Boot();
    Seconds(1);
    Press("Start");
    DieWithScore(55);
    Press("ReviveWatch");
    Frames(1);
  }
  // Ends the current run with the given score through an emptied HP bar.
  void DieWithScore(int score) {
    GameManager::instance->score = score;
    // A run does not play until its first press, so the flag is set by hand; the next frame then
    // finds the bar empty and ends the run.
    GameManager::instance->playing = true;
    GameManager::instance->hpSlider->SetValue(0);
    Frames(1);
  }
};

TEST_F(ServicesScenario, LoadingCoverLiftsWhenTheBannerAnswers) {
  Boot();
  Frames(1);
  EXPECT_TRUE(Screen("loadingCanvas"));
  EXPECT_NE(Run("press Start"), "");  // covered by the loading screen
  ASSERT_EQ(Run("ads banner-failed"), "");
  Frames(1);
  EXPECT_FALSE(Screen("loadingCanvas"));
  Press("Start");
}

TEST_F(ServicesScenario, LoadingCoverLiftsAfterTenSecondsWithoutAnAnswer) {
  Boot();
  Seconds(9.9);
  EXPECT_TRUE(Screen("loadingCanvas"));
  // 9.9 + 0.2 = 10.1 seconds, just past the ten-second limit.
  Seconds(0.2);
  EXPECT_FALSE(Screen("loadingCanvas"));
}

TEST_F(ServicesScenario, FilledNetworkShowsTheBannerAndLiftsTheCover) {
  options.ads = AdsMode::Fill;
  Boot();
  Seconds(1);
  nlohmann::json dump = Dump();
  EXPECT_FALSE(dump["screens"]["loadingCanvas"]);
  EXPECT_TRUE(dump["ads"]["bannerVisible"]);
  EXPECT_FALSE(dump["ads"]["adsSuccessOrClosed"]);
}

TEST_F(ServicesScenario, InterstitialAtTheSixthEleventhAndSixteenthRunStart) {
  Boot();
  Frames(1);  // the first frame creates the adverts
  ASSERT_EQ(Run("ads banner-loaded"), "");
  Frames(1);
  std::vector<int> shows;
  for (int start = 1; start <= 16; ++start) {
    Press("Start");
    shows.push_back(Dump()["ads"]["interstitialShows"].get<int>());
    Press("Pause");
    Press("Home");
  }
  for (int start = 1; start <= 16; ++start) {
    // The count is cumulative: starts 1 to 5 expect 0, 6 to 10 expect 1, 11 to 15 expect 2, and 16
    // expects 3.
    int expected = start < 6 ? 0 : start < 11 ? 1 : start < 16 ? 2 : 3;
    EXPECT_EQ(shows[static_cast<std::size_t>(start - 1)], expected) << "run start " << start;
  }
}

TEST_F(ServicesScenario, WatchedRewardedAdvertRevivesARunOfFifty) {
  StartRunAfter({"banner-loaded", "reward-loaded"});
  // 50 is the lowest score that earns the offer.
  DieWithScore(50);
  EXPECT_TRUE(Screen("reviveCanvas"));
  Press("ReviveWatch");
  EXPECT_EQ(Dump()["ads"]["rewardShows"], 1);
  // The reward has to be reported before the close; a close without it ends the run, as the next
  // test shows.
  ASSERT_EQ(Run("ads reward-earned"), "");
  ASSERT_EQ(Run("ads reward-closed"), "");
  Frames(2);
  nlohmann::json dump = Dump();
  EXPECT_FALSE(dump["screens"]["reviveCanvas"]);
  EXPECT_TRUE(dump["screens"]["scoreCanvas"]);
  EXPECT_TRUE(dump["screens"]["controlCanvas"]);
  EXPECT_FALSE(dump["screens"]["GameOver Panel"]);
  EXPECT_FALSE(dump["ads"]["successRewardAds"]);
  EXPECT_EQ(dump["game"]["totalGameOverCount"], 0);  // a revived death counts nothing
}

TEST_F(ServicesScenario, RewardedAdvertClosedEarlyEndsTheRun) {
  StartRunAfter({"reward-loaded", "banner-failed"});
  DieWithScore(60);
  Press("ReviveWatch");
  ASSERT_EQ(Run("ads reward-closed"), "");
  Frames(2);
  EXPECT_TRUE(Screen("GameOver Panel"));
  EXPECT_FALSE(Screen("reviveCanvas"));
  // Unlike a revived death, this one is counted, because the run really ended.
  EXPECT_EQ(Dump()["game"]["totalGameOverCount"], 1);
}

TEST_F(ServicesScenario, NextAdvertLoadingInTheFrameTheShownOneClosesDoesNotStrandTheOffer) {
  StartRunAfter({"banner-failed", "reward-loaded"});
  DieWithScore(70);
  Press("ReviveWatch");
  // Both reports reach the game in the same frame: the shown advert closed, then its successor loaded.
  ASSERT_EQ(Run("ads reward-closed"), "");
  ASSERT_EQ(Run("ads reward-loaded"), "");
  Frames(2);
  EXPECT_TRUE(Screen("GameOver Panel"));
  EXPECT_FALSE(Screen("reviveCanvas"));
}

TEST_F(ServicesScenario, FailedRewardedLoadMeansNoOfferForTheLaunch) {
  StartRunAfter({"reward-failed-load", "banner-failed"});
  // 80 is well above the 50 an offer needs, so the failed load alone is what withholds it.
  DieWithScore(80);
  EXPECT_FALSE(Screen("reviveCanvas"));
  EXPECT_TRUE(Screen("GameOver Panel"));
}

TEST_F(ServicesScenario, HouseAdvertWatchedToItsEndPaysOut) {
  AcceptOfferWithHouseAdvert();
  EXPECT_NE(Run("press Turn"), "");  // the advert covers the game
  // The extra tenth of a second carries the clock past the advert's end, so it pays out without a
  // press on AdClose.
  Seconds(AdNetwork::kHouseAdLength + 0.1);
  EXPECT_TRUE(Screen("scoreCanvas"));
  EXPECT_FALSE(Screen("reviveCanvas"));
}

TEST_F(ServicesScenario, HouseAdvertClosedEarlyDoesNotRevive) {
  AcceptOfferWithHouseAdvert();
  Press("AdClose");
  Frames(2);
  EXPECT_TRUE(Screen("GameOver Panel"));
}

// Turns on the Android option before any test boots; without it no review client is created.
class ReviewScenario : public ServicesScenario {
 protected:
  void SetUp() override {
    ServicesScenario::SetUp();
    options.android = true;
  }
};

TEST_F(ReviewScenario, CompletedFlowIsSavedBeforeItEnds) {
  WriteSave(1001, false);
  Boot();
  // The request goes out about a second after boot: none at 0.9 s, one by 1.1 s, and the flag is
  // set by 2.6 s.
  Seconds(0.9);
  EXPECT_EQ(Dump()["review"]["flows"], 0);
  Seconds(0.2);
  EXPECT_EQ(Dump()["review"]["flows"], 1);
  Seconds(1.5);
  nlohmann::json dump = Dump();
  EXPECT_TRUE(dump["game"]["reviewChecked"]);
  EXPECT_EQ(dump["review"]["clients"], 1);
  EXPECT_FALSE(dump["review"]["reviewInfo"]);
  Relaunch();
  Frames(1);
  EXPECT_TRUE(Dump()["game"]["reviewChecked"]);
}

TEST_F(ReviewScenario, GateOnScoreAndFlag) {
  struct Case {
    int total;
    bool checked;
    int flows;
  };
  // The total must exceed 1000 and the flag must be clear: 1000 falls one short, 5000 is stopped
  // by its flag, and 1001 passes.
  for (Case c : {Case{1000, false, 0}, Case{5000, true, 0}, Case{1001, false, 1}}) {
    WriteSave(c.total, c.checked);
    Boot();
    Seconds(2);
    EXPECT_EQ(Dump()["review"]["flows"], c.flows) << c.total;
    EXPECT_EQ(Dump()["review"]["clients"], 1) << c.total;
    // Ends this app before the next round writes its save, so its quit hooks cannot run over the
    // new file. The driver goes first, as in TearDown.
    driver.reset();
    session.reset();
  }
}

TEST_F(ReviewScenario, RequestErrorIsLoggedAndNothingIsSaved) {
  WriteSave(2000, false);
  Boot();
  // Set before the one-second mark, so the error is waiting when the request is made.
  ASSERT_EQ(Run("review request-error"), "");
  Dump();  // drop the load lines
  Seconds(2.5);
  nlohmann::json dump = Dump();
  EXPECT_FALSE(dump["game"]["reviewChecked"]);
  std::vector<std::string> errors;
  for (const auto& line : dump["log"]) {
    std::string l = line.get<std::string>();
    if (l.rfind("error: ", 0) == 0) errors.push_back(l);
  }
  EXPECT_EQ(errors, (std::vector<std::string>{"error: ErrorRequestingFlow"}));
}

TEST_F(ServicesScenario, NoReviewServiceOffAndroid) {
  // This save would pass the gate on Android, so the missing platform option is the sole reason
  // for no client.
  WriteSave(5000, false);
  Boot();
  Seconds(2);
  nlohmann::json dump = Dump();
  EXPECT_EQ(dump["review"]["clients"], 0);
  EXPECT_NE(Run("review ok"), "");
}

}  // namespace
}  // namespace zed
