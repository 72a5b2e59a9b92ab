// The simulated advertising network: load answers in game time, the script driver's manual reports, the house
// advert (countdown, payout, early close, covering the game) and what happens to adverts that cannot show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ad_network.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace zed {
namespace {

// Sixty of these steps make one second of game time, so Frames(60) runs a second and the cap of
// 600 frames in RunUntil is ten.
constexpr float kDt = 1.0f / 60.0f;

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new event. The names matter: the tests compare them as whole strings such as "ad:Loaded".
const char* EventName(AdEvent e) {
  switch (e) {
    case AdEvent::Loaded: return "Loaded";
    case AdEvent::FailedToLoad: return "FailedToLoad";
    case AdEvent::Opened: return "Opened";
    case AdEvent::Closed: return "Closed";
    case AdEvent::EarnedReward: return "EarnedReward";
    case AdEvent::FailedToShow: return "FailedToShow";
  }
  return "?";
}

using Heard = std::vector<std::string>;

// An engine with input and the network, as the app sets them up (input first), and a button under the house
// advert standing in for the game.
struct Harness {
  // The engine takes ownership of both systems and the harness keeps plain pointers to them, valid
  // as long as the engine holds the systems. The button's handler captures this, so a Harness must
  // stay where it was built and not be copied or moved.
  explicit Harness(AdMode mode) {
    Log::SetEcho(false);
    input = engine.AddSystem(std::make_unique<Input>());
    network = engine.AddSystem(std::make_unique<AdNetwork>(mode));
    GameObject* canvas = engine.CreateObject("GameCanvas");
    canvas->AddComponent<RectTransform>(UiRect{0, 0, kCanvasWidth, kCanvasHeight});
    canvas->AddComponent<Canvas>();
    GameObject* play = engine.CreateObject("Play", canvas);
    play->AddComponent<RectTransform>(UiRect{540, 300, 200, 120});
    auto* button = play->AddComponent<Button>();
    button->targetImage = play->AddComponent<Image>();
    button->onClick = [this] { ++playClicks; };
  }
  // An advert whose handler writes "label:Event" for each report it hears.
  std::shared_ptr<Ad> Make(AdFormat format, const std::string& label) {
    // Creating an advert does not load it, so a test can choose when to call Load, or never call
    // it. The label ends the unit id, which is how it turns up in the logged errors.
    std::shared_ptr<Ad> ad = network->Create(format, "pub-0000000000000000/" + label);
    // The label is captured by value because the handler outlives this call. It also holds this,
    // so an advert that may outlive its harness needs another handler, as the teardown test gives
    // it.
    ad->SetHandler([this, label](AdEvent e) { heard.push_back(label + ":" + EventName(e)); });
    return ad;
  }
  // Usable in Fill mode, where a load succeeds; under NoFill or Manual the wait would run out and
  // fail the test. Clearing heard drops the reports of every advert so far, so expectations
  // afterwards start with what the show itself causes.
  std::shared_ptr<Ad> MakeLoaded(AdFormat format, const std::string& label) {
    std::shared_ptr<Ad> ad = Make(format, label);
    network->Load(ad, {});
    RunUntil([&] { return ad->loaded(); });
    heard.clear();
    return ad;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kDt);
  }
  // Runs frames until `done` holds (a few seconds of game time at most).
  template <class Done>
  void RunUntil(Done done) {
    // The condition is tested before each frame, so one that already holds costs no game time, and
    // the loop stops in the very frame that makes it true. The delay test needs that precision.
    for (int i = 0; i < 600 && !done(); ++i) engine.RunFrame(kDt);
    // A failed ASSERT returns from this helper alone. The calling test carries on, so its own
    // expectations may fail as well.
    ASSERT_TRUE(done()) << "still waiting at " << Time::time() << " s";
  }
  std::string Countdown() const {
    // An empty string means no house advert is on screen. When there is one, its Panel/Countdown
    // child must exist and carry a Text, because neither lookup is checked.
    GameObject* houseAd = engine.Find("HouseAd");
    return houseAd ? houseAd->FindChild("Panel/Countdown")->GetComponent<Text>()->text : "";
  }

  Engine engine;
  Input* input = nullptr;
  AdNetwork* network = nullptr;
  // Declared after the engine and so destroyed before it: a handler made by Make must not be
  // called while the engine is being torn down.
  Heard heard;
  int playClicks = 0;
};

TEST(AdNetworkTest, LoadsAnswerAfterTheDelayAndNotBefore) {
  struct Case {
    AdMode mode;
    AdFormat format;
    const char* answer;
    bool bannerShows;
  };
  for (const Case& c : {Case{AdMode::Fill, AdFormat::Banner, "ad:Loaded", true},
                        Case{AdMode::NoFill, AdFormat::Banner, "ad:FailedToLoad", false},
                        Case{AdMode::Fill, AdFormat::Rewarded, "ad:Loaded", false},
                        Case{AdMode::NoFill, AdFormat::Interstitial, "ad:FailedToLoad", false}}) {
    SCOPED_TRACE(c.answer);
    Harness h(c.mode);
    // Starting at a non-zero time tells a delay counted from the request apart from one counted
    // from the start of the engine.
    h.Frames(10);  // the delay runs from the request, not from launch
    std::shared_ptr<Ad> ad = h.Make(c.format, "ad");
    double requestedAt = Time::time();
    h.network->Load(ad, {});
    h.RunUntil([&] { return !h.heard.empty(); });
    double answeredAt = Time::time();
    // The two checks bracket the delay within one frame: it has passed at the answering frame but
    // had not passed one kDt earlier. An exact time cannot be asked for, since answers fall on
    // frame boundaries.
    EXPECT_GE(answeredAt - requestedAt, AdNetwork::kLoadDelay);
    EXPECT_LT(answeredAt - kDt - requestedAt, AdNetwork::kLoadDelay);  // the frame before was not yet due
    EXPECT_EQ(h.heard, Heard{c.answer});
    EXPECT_EQ(ad->loaded(), c.mode == AdMode::Fill);
    EXPECT_EQ(h.network->bannerVisible(), c.bannerShows);
    // One more second of frames gives a repeated answer the chance to show itself.
    h.Frames(60);
    EXPECT_EQ(h.heard.size(), 1u) << "one answer per load";
  }
}

// Two different refusals are covered, a repeat while the first request is pending and a repeat
// after it was answered. Each logs its own error, and the handler still hears a single Loaded.
TEST(AdNetworkTest, ASecondLoadOfTheSameAdvertIsNotAskedAgain) {
  Harness h(AdMode::Fill);
  std::vector<std::string> errors;
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  std::shared_ptr<Ad> ad = h.Make(AdFormat::Rewarded, "ad");
  // A malformed test device id is logged but does not stop the request, which is why the next Load
  // finds the advert already loading.
  h.network->Load(ad, {{"0123456789ABCDEF", "0123456789abcdef"}});  // the second is not upper case
  h.network->Load(ad, {});
  h.Frames(60);
  h.network->Load(ad, {});
  h.Frames(60);
  EXPECT_EQ(h.heard, Heard{"ad:Loaded"});
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "advert request: malformed test device id 0123456789abcdef",
                        "advert request: pub-0000000000000000/ad is already loading",
                        "advert request: pub-0000000000000000/ad has already loaded"}));
}

TEST(AdNetworkTest, BannerStripShowsOnlyOnceABannerHasLoaded) {
  Harness h(AdMode::Fill);
  // Asking for the strip before a banner exists has no effect. After the load it is visible
  // without a further request.
  h.network->SetBannerVisible(true);
  EXPECT_FALSE(h.network->bannerVisible());
  EXPECT_EQ(h.engine.Find("Banner"), nullptr);
  h.MakeLoaded(AdFormat::Banner, "banner");
  EXPECT_TRUE(h.network->bannerVisible());
  EXPECT_NE(h.engine.Find("Banner"), nullptr);
  // Hiding takes the Banner object out of the engine's reach at once, with no frame in between.
  // Showing it again needs no new load.
  h.network->SetBannerVisible(false);
  EXPECT_FALSE(h.network->bannerVisible());
  EXPECT_EQ(h.engine.Find("Banner"), nullptr);
  h.network->SetBannerVisible(true);
  EXPECT_NE(h.engine.Find("Banner"), nullptr);
}

TEST(AdNetworkTest, ManualModeAnswersNothingOnItsOwnAndDeliversExactlyTheNamedReport) {
  Harness h(AdMode::Manual);
  std::shared_ptr<Ad> banner = h.Make(AdFormat::Banner, "banner");
  std::shared_ptr<Ad> front = h.Make(AdFormat::Interstitial, "front");
  std::shared_ptr<Ad> reward = h.Make(AdFormat::Rewarded, "reward");
  for (const auto& ad : {banner, front, reward}) h.network->Load(ad, {});
  // Show is called on adverts that have not loaded. In Manual mode that puts up no house advert
  // and reports no failure, yet each call is counted.
  h.network->Show(front);
  h.network->Show(reward);
  // Three house advert lengths are enough for a load answer, a payout or a close to arrive if the
  // network still acted by itself.
  h.Frames(static_cast<int>(3 * AdNetwork::kHouseAdLength / kDt));
  EXPECT_TRUE(h.heard.empty());
  EXPECT_FALSE(h.network->houseAdShowing());
  EXPECT_EQ(h.network->interstitialShows(), 1);
  EXPECT_EQ(h.network->rewardShows(), 1);

  struct Case {
    const char* name;
    const char* report;
  };
  // The order of the rows matters. reward-failed-load follows reward-loaded, which leaves the
  // rewarded advert not loaded at the end, while banner-failed follows banner-loaded and the strip
  // nevertheless stays up.
  for (const Case& c : {Case{"banner-loaded", "banner:Loaded"}, Case{"banner-failed", "banner:FailedToLoad"},
                        Case{"banner-opened", "banner:Opened"}, Case{"front-closed", "front:Closed"},
                        Case{"reward-loaded", "reward:Loaded"}, Case{"reward-failed-load", "reward:FailedToLoad"},
                        Case{"reward-earned", "reward:EarnedReward"}, Case{"reward-closed", "reward:Closed"},
                        Case{"reward-failed-show", "reward:FailedToShow"}}) {
    SCOPED_TRACE(c.name);
    h.heard.clear();
    // An empty string means the event was accepted; otherwise the result is the reason for
    // refusing it. Acceptance only queues the report, and the handler runs in the next frame.
    ASSERT_EQ(h.network->DeliverManual(c.name), "");
    EXPECT_TRUE(h.heard.empty()) << "heard before the frame";
    h.Frames(1);
    EXPECT_EQ(h.heard, Heard{c.report});
  }
  // A manual load counts as the network's: the banner strip shows.
  EXPECT_TRUE(h.network->bannerVisible());
  EXPECT_FALSE(reward->loaded());  // the last load report for it was a failure
}

TEST(AdNetworkTest, ManualReportsAboutAShowReachTheShownAdvertNotItsReplacement) {
  Harness h(AdMode::Manual);
  std::shared_ptr<Ad> shown = h.Make(AdFormat::Rewarded, "shown");
  ASSERT_EQ(h.network->DeliverManual("reward-loaded"), "");
  h.Frames(1);
  h.network->Show(shown);
  // As the game does: the replacement is made at once and the shown advert is let go.
  std::shared_ptr<Ad> next = h.Make(AdFormat::Rewarded, "next");
  // The test gives up its last reference here, so the network itself has to keep the shown advert
  // alive for its remaining reports.
  shown.reset();
  h.heard.clear();
  // All three are queued before a single frame runs, so this also checks that one frame delivers
  // them in the order given. The earned and closed reports go to the shown advert, the load report
  // to the newest one.
  for (const char* name : {"reward-earned", "reward-closed", "reward-loaded"}) ASSERT_EQ(h.network->DeliverManual(name), "");
  h.Frames(1);
  EXPECT_EQ(h.heard, (Heard{"shown:EarnedReward", "shown:Closed", "next:Loaded"}));
}

TEST(AdNetworkTest, UnknownOrMisplacedManualEventsAreRefusedWithAReason) {
  {
    Harness h(AdMode::Manual);
    std::shared_ptr<Ad> reward = h.Make(AdFormat::Rewarded, "reward");
    // These cover a made-up name, an empty one, a wrong letter case, since names must match
    // exactly, and a well-formed name that is not among the network's events.
    for (const char* name : {"reward-paid", "", "Reward-Loaded", "front-loaded"}) {
      std::string reason = h.network->DeliverManual(name);
      // rfind with position 0 can match only at the start, so a result of 0 means the reason
      // begins with this text. The rest of the list is left open apart from its last entry.
      EXPECT_EQ(reason.rfind("ads: unknown event " + std::string(name) + " (banner-loaded, ", 0), 0u) << reason;
      EXPECT_NE(reason.find("reward-failed-show)"), std::string::npos) << reason;
    }
    // Here the name is known, but no interstitial was created, so the refusal gives a different
    // reason.
    EXPECT_EQ(h.network->DeliverManual("front-closed"), "ads: no front advert exists");
    h.Frames(2);
    EXPECT_TRUE(h.heard.empty());
  }
  Harness h(AdMode::Fill);
  std::shared_ptr<Ad> banner = h.Make(AdFormat::Banner, "banner");
  EXPECT_EQ(h.network->DeliverManual("banner-loaded"), "ads: banner-loaded needs the manual advertising network");
  h.Frames(2);
  EXPECT_TRUE(h.heard.empty());
}

TEST(AdNetworkTest, HouseAdvertCountsDownCoversTheGameAndPaysOutAtItsEnd) {
  Harness h(AdMode::Fill);
  std::shared_ptr<Ad> reward = h.MakeLoaded(AdFormat::Rewarded, "reward");
  double shownAt = Time::time();
  h.network->Show(reward);
  // The assignment drops the shown advert while its show is running. Its later reports must still
  // arrive under the label "reward", not "replacement".
  reward = h.Make(AdFormat::Rewarded, "replacement");  // the game lets the shown advert go
  EXPECT_TRUE(h.network->houseAdShowing());
  EXPECT_EQ(h.Countdown(), "Reward in 5");  // from the frame it opens

  PressResult press = h.input->PressButtonNamed("Play");
  EXPECT_FALSE(press.ok);
  EXPECT_EQ(press.reason, "button Play is covered by HouseAd");
  std::vector<std::string> countdown;
  // Opened is the first report, so a count of two or more means the payout has come. The time
  // limit of twice the advert's length ends the loop if it never does.
  while (h.heard.size() < 2 && Time::time() < shownAt + 2 * AdNetwork::kHouseAdLength) {
    h.Frames(1);
    // Only a changed text is stored, which reduces hundreds of frames to one entry per number. The
    // texts end at 1, so the remaining time is rounded up and no 0 appears.
    if (h.network->houseAdShowing() && (countdown.empty() || countdown.back() != h.Countdown()))
      countdown.push_back(h.Countdown());
    // While fewer than two reports are in, the full length must not have passed. Together with the
    // check after the loop this pins the payout to the first frame at or past the end.
    if (h.heard.size() < 2) {
      EXPECT_LT(Time::time() - shownAt, AdNetwork::kHouseAdLength) << "paid out late";
    }
  }
  EXPECT_GE(Time::time() - shownAt, AdNetwork::kHouseAdLength) << "paid out early";
  EXPECT_EQ(h.heard, (Heard{"reward:Opened", "reward:EarnedReward", "reward:Closed"}));
  EXPECT_EQ(countdown, (std::vector<std::string>{"Reward in 5", "Reward in 4", "Reward in 3", "Reward in 2",
                                                  "Reward in 1"}));
  EXPECT_FALSE(h.network->houseAdShowing());
  // The same press that was refused as covered succeeds once the advert is gone. The frame after
  // it lets the click reach the button's handler.
  ASSERT_TRUE(h.input->PressButtonNamed("Play").ok);
  h.Frames(1);
  EXPECT_EQ(h.playClicks, 1);
}

TEST(AdNetworkTest, HouseAdvertEndings) {
  struct Case {
    AdFormat format;
    bool closeEarly;
    Heard reports;
    const char* countdown;
  };
  for (const Case& c : {Case{AdFormat::Rewarded, true, {"ad:Opened", "ad:Closed"}, "Reward in 5"},
                        Case{AdFormat::Interstitial, false, {"ad:Opened", "ad:Closed"}, "Closes in 5"},
                        Case{AdFormat::Interstitial, true, {"ad:Opened", "ad:Closed"}, "Closes in 5"}}) {
    SCOPED_TRACE(std::string(c.countdown) + (c.closeEarly ? ", closed early" : ", watched"));
    Harness h(AdMode::Fill);
    std::shared_ptr<Ad> ad = h.MakeLoaded(c.format, "ad");
    h.network->Show(ad);
    EXPECT_EQ(h.Countdown(), c.countdown);
    // One second in, the advert is still running, so a press on AdClose is an early close: a
    // rewarded advert then reports Closed without EarnedReward.
    h.Frames(60);
    if (c.closeEarly) {
      ASSERT_TRUE(h.input->PressButtonNamed("AdClose").ok);
      h.Frames(1);
      EXPECT_FALSE(h.network->houseAdShowing());
    }
    // Running for two full lengths lets a watched advert finish, and would expose a payout or
    // second close still pending after an early one.
    h.Frames(static_cast<int>(2 * AdNetwork::kHouseAdLength / kDt));
    EXPECT_EQ(h.heard, c.reports);
    EXPECT_FALSE(h.network->houseAdShowing());
  }
}

TEST(AdNetworkTest, ShowingAnAdvertThatNeverLoadedFails) {
  struct Case {
    const char* what;
    AdMode mode;
    AdFormat format;
    Heard reports;
  };
  // The formats differ in how a failed show is reported: a rewarded advert hears FailedToShow,
  // while an interstitial hears nothing about it.
  for (const Case& c : {Case{"rewarded, still loading", AdMode::Fill, AdFormat::Rewarded, {"ad:FailedToShow"}},
                        Case{"rewarded, failed to load", AdMode::NoFill, AdFormat::Rewarded, {"ad:FailedToLoad", "ad:FailedToShow"}},
                        Case{"interstitial, still loading", AdMode::Fill, AdFormat::Interstitial, {}},
                        Case{"interstitial, failed to load", AdMode::NoFill, AdFormat::Interstitial, {"ad:FailedToLoad"}}}) {
    SCOPED_TRACE(c.what);
    Harness h(c.mode);
    std::shared_ptr<Ad> ad = h.Make(c.format, "ad");
    h.network->Load(ad, {});
    // With NoFill the failed load must be heard before the show. In Fill mode Show follows Load
    // within the same frame, so the request is still pending.
    if (c.mode == AdMode::NoFill) h.RunUntil([&] { return !h.heard.empty(); });
    h.network->Show(ad);
    h.Frames(1);
    EXPECT_FALSE(h.network->houseAdShowing());
    EXPECT_EQ(h.heard, c.reports);
    EXPECT_EQ(h.network->interstitialShows() + h.network->rewardShows(), 1);  // the game asked once
    // The result of the press is not checked here; the click count below proves that nothing
    // covered the button.
    h.input->PressButtonNamed("Play");
    h.Frames(1);
    EXPECT_EQ(h.playClicks, 1);
  }
}

TEST(AdNetworkTest, OneHouseAdvertAtATimeAndEachAdvertShowsOnce) {
  Harness h(AdMode::Fill);
  std::shared_ptr<Ad> first = h.MakeLoaded(AdFormat::Rewarded, "first");
  std::shared_ptr<Ad> second = h.MakeLoaded(AdFormat::Rewarded, "second");
  h.network->Show(first);
  h.network->Show(second);  // the first is still on screen
  h.Frames(1);
  EXPECT_EQ(h.heard, (Heard{"first:Opened", "second:FailedToShow"}));
  ASSERT_TRUE(h.input->PressButtonNamed("AdClose").ok);
  h.Frames(1);
  // The first advert is loaded and the screen is free again, so having been shown before is the
  // one thing that makes this attempt fail.
  h.network->Show(first);  // once only
  h.Frames(1);
  EXPECT_FALSE(h.network->houseAdShowing());
  h.network->Show(second);  // it failed before, but it has loaded and was never shown
  h.Frames(1);
  EXPECT_TRUE(h.network->houseAdShowing());
  EXPECT_EQ(h.heard, (Heard{"first:Opened", "second:FailedToShow", "first:Closed", "first:FailedToShow", "second:Opened"}));
}

TEST(AdNetworkTest, AHandlerMayReplaceItselfAndItsReportsWaitForTheNextFrame) {
  Harness h(AdMode::Manual);
  std::shared_ptr<Ad> reward = h.Make(AdFormat::Rewarded, "reward");
  // A plain pointer is captured because the advert holds its handler: a shared_ptr inside it would
  // make the advert own itself and never be freed.
  Ad* raw = reward.get();
  // The first handler owns a long string it reads after replacing itself.
  reward->SetHandler([&h, raw, note = std::string(64, 'n')](AdEvent) {
    // This replaces the handler while it is running. The network must keep the running one alive
    // until it returns, or the read of note on the next line would touch freed memory.
    raw->SetHandler([&h](AdEvent e) { h.heard.push_back(std::string("second:") + EventName(e)); });
    h.heard.push_back("first saw " + std::to_string(note.size()));
    // A report queued from inside a handler waits for the next frame. It therefore reaches the
    // replacement handler and cannot call back into this one.
    ASSERT_EQ(h.network->DeliverManual("reward-closed"), "");
  });
  ASSERT_EQ(h.network->DeliverManual("reward-loaded"), "");
  h.Frames(1);
  EXPECT_EQ(h.heard, Heard{"first saw 64"});
  h.Frames(1);
  EXPECT_EQ(h.heard, (Heard{"first saw 64", "second:Closed"}));
}

TEST(AdNetworkTest, TeardownWithALoadInFlightOrAnAdvertOnScreenHearsNothing) {
  struct Case {
    const char* what;
    bool keepAdvert;
    bool showFirst;
  };
  for (const Case& c : {Case{"load in flight, advert kept", true, false}, Case{"load in flight, advert dropped", false, false},
                        Case{"house advert on screen, advert dropped", false, true}}) {
    SCOPED_TRACE(c.what);
    // Declared outside the block so that it outlives the harness and can still record a report
    // made during teardown.
    Heard heard;
    std::shared_ptr<Ad> survivor;
    {
      Harness h(AdMode::Fill);
      std::shared_ptr<Ad> ad = c.showFirst ? h.MakeLoaded(AdFormat::Rewarded, "ad") : h.Make(AdFormat::Rewarded, "ad");
      // This handler replaces the one from Make, which points into the harness. It refers just to
      // the outer heard, so a surviving advert holds nothing that has been destroyed.
      ad->SetHandler([&heard](AdEvent e) { heard.push_back(EventName(e)); });
      if (c.showFirst) h.network->Show(ad);
      h.network->Load(h.Make(AdFormat::Banner, "banner"), {});  // dropped by the caller at once
      // When the first advert is on screen another one is put in flight, so teardown meets a
      // running show and pending loads together.
      h.network->Load(c.showFirst ? h.Make(AdFormat::Rewarded, "next") : ad, {});
      h.Frames(2);
      if (c.keepAdvert) survivor = ad;
      heard.clear();  // only what the teardown itself might deliver counts
    }
    EXPECT_TRUE(heard.empty());
    if (survivor) {
      // An advert whose load was cut off by the teardown stays not loaded.
      EXPECT_FALSE(survivor->loaded());
    }
  }
}

}  // namespace
}  // namespace zed
