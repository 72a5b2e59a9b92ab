#pragma once
// The advertising network the game talks to. On the desktop it is simulated: loads answer after a short delay
// from a background thread; every report is brought onto the frame loop (the input phase of a frame) before
// any handler runs, so handlers may touch game state. A shown interstitial or rewarded advert is a full-screen
// house advert of the game's own with a countdown and a close button ("AdClose"); a rewarded advert watched to
// its end pays out and then closes, one closed early only closes.
//
// Modes: Fill (every load succeeds), NoFill (every load fails), Manual (nothing happens on its own: the script
// driver delivers each report with DeliverManual, and a show only counts).
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine_system.h"

namespace zed {

class GameObject;

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Opened, Closed, EarnedReward, FailedToShow };
enum class AdMode { Fill, NoFill, Manual };

// What a load asks for; the simulated network only checks that the test devices are well formed.
struct AdRequest {
  std::vector<std::string> testDeviceIds;
};

// One advert: created for a unit, loaded once, shown at most once. Its handler gets its reports.
class Ad {
 public:
  using Handler = std::function<void(AdEvent)>;
  Ad(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  bool loaded() const { return loaded_; }
  void SetHandler(Handler h) { handler_ = std::move(h); }

 private:
  friend class AdNetwork;
  AdFormat format_;
  std::string unitId_;
  Handler handler_;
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
  void Load(const std::shared_ptr<Ad>& ad, const AdRequest& request);
  // Presents the advert if it has loaded; otherwise reports FailedToShow (rewarded) or shows nothing.
  void Show(const std::shared_ptr<Ad>& ad);
  // The banner strip at the top of the screen; it shows once a banner has loaded.
  void SetBannerVisible(bool visible);

  // Manual mode: queues a report for the current advert of the event's format, delivered at the next frame.
  // Returns "" or why the event name is unknown.
  std::string DeliverManual(const std::string& eventName);

  AdMode mode() const { return mode_; }
  bool bannerVisible() const { return bannerVisible_; }
  int interstitialShows() const { return interstitialShows_; }
  int rewardShows() const { return rewardShows_; }
  bool houseAdShowing() const;

  void BeginFrame() override;

 private:
  struct PendingLoad {
    std::weak_ptr<Ad> ad;
    double dueAt;
    std::future<bool> answer;  // worked out on a background thread
  };
  struct Report {
    std::weak_ptr<Ad> ad;
    AdEvent event;
  };

  void Post(const std::shared_ptr<Ad>& ad, AdEvent event);
  void OpenHouseAd(const std::shared_ptr<Ad>& ad);
  void CloseHouseAd(bool watchedToEnd);
  void BuildHouseAd();
  void BuildBanner();

  AdMode mode_;
  std::vector<PendingLoad> loads_;
  std::deque<Report> reports_;
  std::weak_ptr<Ad> latest_[3];  // the newest advert of each format, for manual reports
  std::shared_ptr<Ad> showing_;
  double showStartedAt_ = 0;
  GameObject* houseAd_ = nullptr;
  GameObject* banner_ = nullptr;
  bool bannerVisible_ = false;
  int interstitialShows_ = 0;
  int rewardShows_ = 0;
};

}  // namespace zed
