#pragma once
// The advertising network the game talks to. On the desktop it is simulated: loads answer after a short delay
// from a background thread; every report is brought onto the frame loop (the input phase of a frame) before
// any handler runs, so handlers may touch game state. A shown interstitial or rewarded advert is a full-screen
// house advert of the game's own with a countdown and a close button ("AdClose"); a rewarded advert watched to
// its end pays out and then closes, one closed early only closes.
//
// Modes: Fill (every load succeeds), NoFill (every load fails), Manual (nothing happens on its own: the script
// driver delivers each report with DeliverManual; a show only counts and marks the advert the driver's close
// is for).
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine_system.h"
#include "platform/game_object.h"

namespace zed {

class Text;

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Opened, Closed, EarnedReward, FailedToShow };
enum class AdMode { Fill, NoFill, Manual };

// What a load asks for; the simulated network only checks that the test devices are well formed.
struct AdRequest {
  std::vector<std::string> testDeviceIds;
};

// One advert: created for a unit, loaded once, shown at most once. Its handler gets its reports. The network
// holds an advert while it is shown and until each report posted for it has reached the handler, even after
// the game dropped it, so whatever the handler captures must live that long (or the owner clears the handler).
class Ad {
 public:
  using Handler = std::function<void(AdEvent)>;
  Ad(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  bool loaded() const { return loaded_; }
  // May be called from inside the handler itself; the new handler gets the following reports.
  void SetHandler(Handler h) { handler_ = std::move(h); }

 private:
  friend class AdNetwork;
  AdFormat format_;
  std::string unitId_;
  Handler handler_;
  bool loading_ = false;
  bool loaded_ = false;
  bool shown_ = false;
};

class AdNetwork : public EngineSystem {
 public:
  static constexpr float kLoadDelay = 0.6f;     // seconds of game time before a load answers
  static constexpr float kHouseAdLength = 5.0f;  // seconds before a rewarded advert pays out

  explicit AdNetwork(AdMode mode);
  ~AdNetwork() override;
  static AdNetwork* Get();

  void Initialize(std::function<void()> onComplete);
  std::shared_ptr<Ad> Create(AdFormat format, const std::string& unitId);
  // Asks for the advert; the answer is Loaded or FailedToLoad. An advert that is loading or has loaded is not
  // asked for again (logged).
  void Load(const std::shared_ptr<Ad>& ad, const AdRequest& request);
  // Presents the advert if it has loaded, has not been shown and no other advert is on screen; otherwise
  // reports FailedToShow (rewarded) or shows nothing. Every call counts as a show the game asked for.
  void Show(const std::shared_ptr<Ad>& ad);
  // The banner strip at the top of the screen: it shows only once a banner has loaded (a load shows it).
  void SetBannerVisible(bool visible);

  // Manual mode: queues a report for the advert of the event's format that is being shown (for a close, a
  // payout or a failed show) or else the newest one, delivered at the next frame. Returns "" or why not.
  std::string DeliverManual(const std::string& eventName);

  AdMode mode() const { return mode_; }
  bool bannerVisible() const { return bannerVisible_; }
  int interstitialShows() const { return interstitialShows_; }
  int rewardShows() const { return rewardShows_; }
  bool houseAdShowing() const;

  void BeginFrame() override;

 private:
  struct PendingLoad {
    std::weak_ptr<Ad> ad;  // an advert its owner dropped gets no answer
    double dueAt;
    std::future<bool> answer;  // worked out on a background thread
  };
  struct Report {
    std::shared_ptr<Ad> ad;  // held until delivered: a shown advert the game has replaced still hears its close
    AdEvent event;
  };

  void Post(const std::shared_ptr<Ad>& ad, AdEvent event);
  void HandOverDueLoads();
  void CountDown();
  void DeliverReports();
  void Deliver(const Report& report);
  void OpenHouseAd(const std::shared_ptr<Ad>& ad);
  void CloseHouseAd(bool watchedToEnd);
  void ShowCountdown(float secondsLeft);
  void BuildHouseAd();
  void BuildBanner();

  AdMode mode_;
  std::vector<PendingLoad> loads_;
  std::vector<Report> reports_;
  std::vector<Report> delivering_;  // this frame's reports; reports posted by handlers wait for the next frame
  std::weak_ptr<Ad> latest_[3];         // the newest advert of each format, for manual reports
  std::shared_ptr<Ad> manualShown_[3];  // manual mode: the advert of each format shown and not yet closed
  std::shared_ptr<Ad> showing_;         // the advert behind the house advert
  double showStartedAt_ = 0;
  ObjectRef houseAd_;
  Text* countdown_ = nullptr;  // inside houseAd_
  int countdownShown_ = -1;    // the whole seconds on the countdown, so its text changes once a second
  ObjectRef banner_;
  bool bannerLoaded_ = false;
  bool bannerVisible_ = false;
  int interstitialShows_ = 0;
  int rewardShows_ = 0;
};

}  // namespace zed
