/*
 * Turns advert requests into reports that reach the adverts' handlers on the frame loop. Load
 * queues an answer with a due time, and Show either opens the full-screen house advert or refuses;
 * results are queued in reports_ and not passed straight to a handler. BeginFrame hands over due
 * loads, runs the countdown and then delivers, so a report from the first two steps arrives in the
 * same frame. showing_ admits one house advert at a time. The banner and the house advert are
 * built on first use and then hidden and shown again.
 */
#include "platform/ad_network.h"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace zed {
namespace {

// The banner uses one less, 999, so the house advert lies above it.
constexpr int kHouseAdSortOrder = 1000;

struct ManualEvent {
  const char* name;
  AdFormat format;
  AdEvent event;
};

// DeliverManual quotes the part of a name before its first hyphen when there is no advert to
// report to: front-closed gives "no front advert exists".
constexpr ManualEvent kManualEvents[] = {
    {"banner-loaded", AdFormat::Banner, AdEvent::Loaded},
    {"banner-failed", AdFormat::Banner, AdEvent::FailedToLoad},
    {"banner-opened", AdFormat::Banner, AdEvent::Opened},
    {"front-closed", AdFormat::Interstitial, AdEvent::Closed},
    {"reward-loaded", AdFormat::Rewarded, AdEvent::Loaded},
    {"reward-failed-load", AdFormat::Rewarded, AdEvent::FailedToLoad},
    {"reward-earned", AdFormat::Rewarded, AdEvent::EarnedReward},
    {"reward-closed", AdFormat::Rewarded, AdEvent::Closed},
    {"reward-failed-show", AdFormat::Rewarded, AdEvent::FailedToShow},
};

// Accepts exactly 16 hexadecimal digits with capital letters: 0123456789ABCDEF passes, the same
// text in lower case does not. The casts are needed because the character tests are undefined for
// the negative values a plain char may hold.
bool WellFormedDeviceId(const std::string& id) {
  if (id.size() != 16) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::islower(static_cast<unsigned char>(c))) return false;
  return true;
}

GameObject* MakeUi(GameObject* parent, const char* name, UiRect rect) {
  GameObject* o = Engine::Get().CreateObject(name, parent);
  o->AddComponent<RectTransform>(rect);
  return o;
}

// The game's own picture when the assets are there; the advert falls back to plain shapes without them.
const Sprite* OptionalSprite(const char* path) {
  try {
    return Resources::LoadSprite(path);
  } catch (const AssetError&) {
    return nullptr;
  }
}

Text* MakeLabel(GameObject* parent, const char* name, UiRect rect, const char* text, int size, Color color) {
  auto* label = MakeUi(parent, name, rect)->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->bold = true;
  return label;
}

}  // namespace

AdNetwork::AdNetwork(AdMode mode) : mode_(mode) {
  loads_.reserve(8);
  // reports_ and delivering_ swap buffers at each delivery, so both get the same room.
  reports_.reserve(16);
  delivering_.reserve(16);
}

AdNetwork::~AdNetwork() {
  // Background answers still being worked out finish before the network goes.
  for (auto& load : loads_)
    if (load.answer.valid()) load.answer.wait();
}

// Gives null when no engine exists, so callers have to check the result.
AdNetwork* AdNetwork::Get() { return Engine::Exists() ? Engine::Get().GetSystem<AdNetwork>() : nullptr; }

// The callback runs before this returns, so whatever it uses must be ready before the call.
void AdNetwork::Initialize(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

// The network keeps only a weak reference here, so the caller must hold the returned pointer or
// the advert is gone. The format's number indexes latest_ and manualShown_, which have three
// slots; a further format needs larger arrays.
std::shared_ptr<Ad> AdNetwork::Create(AdFormat format, const std::string& unitId) {
  auto ad = std::make_shared<Ad>(format, unitId);
  latest_[static_cast<int>(format)] = ad;
  return ad;
}

void AdNetwork::Load(const std::shared_ptr<Ad>& ad, const AdRequest& request) {
  if (!ad) {
    Log::Error("advert request: no advert");
    return;
  }
  // A malformed id is logged but does not stop the request.
  for (const auto& id : request.testDeviceIds)
    if (!WellFormedDeviceId(id)) Log::Error("advert request: malformed test device id " + id);
  if (mode_ == AdMode::Manual) return;  // the driver answers
  // A failed load leaves both flags false, so the same advert can be asked for again; one that has
  // loaded cannot, even after it was shown.
  if (ad->loading_ || ad->loaded_) {
    Log::Error("advert request: " + ad->unitId_ + (ad->loaded_ ? " has already loaded" : " is already loading"));
    return;
  }
  ad->loading_ = true;
  // A local copy, so the background task captures a plain bool and touches no member of the
  // network.
  bool fill = mode_ == AdMode::Fill;
  // The network's answer is worked out off the frame loop and handed over once it is due. Where no thread can
  // be started the answer is worked out on the frame loop when it is handed over.
  loads_.push_back({ad, Time::time() + kLoadDelay,
                    std::async(std::launch::async | std::launch::deferred, [fill] { return fill; })});
}

void AdNetwork::Show(const std::shared_ptr<Ad>& ad) {
  if (!ad || ad->format_ == AdFormat::Banner) return;
  if (ad->format_ == AdFormat::Interstitial) ++interstitialShows_;
  if (ad->format_ == AdFormat::Rewarded) ++rewardShows_;
  if (mode_ == AdMode::Manual) {
    // The driver reports what the player did, to this advert even once the game has made its replacement.
    ad->shown_ = true;
    // Held strongly until a close or a failed show releases it in DeliverManual, so the game may
    // drop its own pointer in the meantime.
    manualShown_[static_cast<int>(ad->format_)] = ad;
    return;
  }
  if (!ad->loaded_ || ad->shown_ || showing_) {
    // Queued, not called directly, so the handler does not run inside the game's own call to Show.
    if (ad->format_ == AdFormat::Rewarded) Post(ad, AdEvent::FailedToShow);
    return;
  }
  OpenHouseAd(ad);
}

std::string AdNetwork::DeliverManual(const std::string& eventName) {
  const ManualEvent* m = nullptr;
  for (const ManualEvent& candidate : kManualEvents)
    if (!m && eventName == candidate.name) m = &candidate;
  if (!m) {
    std::string known;
    for (const ManualEvent& candidate : kManualEvents) known += std::string(known.empty() ? "" : ", ") + candidate.name;
    return "ads: unknown event " + eventName + " (" + known + ")";
  }
  if (mode_ != AdMode::Manual) return "ads: " + eventName + " needs the manual advertising network";
  int format = static_cast<int>(m->format);
  // Yields null when no advert of this format was created or the newest one has been dropped.
  std::shared_ptr<Ad> ad = latest_[format].lock();
  // A close, a payout or a failed show belongs to the advert being shown, not to its replacement.
  bool aboutTheShow = m->event == AdEvent::EarnedReward || m->event == AdEvent::Closed || m->event == AdEvent::FailedToShow;
  if (aboutTheShow && manualShown_[format]) ad = manualShown_[format];
  if (!ad) return "ads: no " + std::string(m->name).substr(0, std::string(m->name).find('-')) + " advert exists";
  Post(ad, m->event);
  // A payout does not release the advert, because the close that follows must still find it.
  if (m->event == AdEvent::Closed || m->event == AdEvent::FailedToShow) manualShown_[format].reset();
  return "";
}

// A request to show the strip before a banner has loaded is not remembered; the load itself shows
// it. Hiding only deactivates the object, so it is built once and reused.
void AdNetwork::SetBannerVisible(bool visible) {
  bannerVisible_ = visible && bannerLoaded_;
  if (bannerVisible_ && !banner_) BuildBanner();
  if (GameObject* banner = banner_.get()) banner->SetActive(bannerVisible_);
}

void AdNetwork::BuildBanner() {
  Engine& e = Engine::Get();
  Engine::BuildScope scope(e);
  GameObject* banner = MakeUi(nullptr, "Banner", {400, 0, 480, 56});
  banner->AddComponent<Canvas>()->sortOrder = kHouseAdSortOrder - 1;
  banner->AddComponent<Image>()->color = {0.08f, 0.07f, 0.16f, 0.92f};
  MakeLabel(banner, "Text", {0, 0, 480, 56}, "ZEDLINE ad-free edition", 24, {1, 0.85f, 0.3f, 1});
  e.DontDestroyOnLoad(banner);
  banner_ = banner;
}

void AdNetwork::Post(const std::shared_ptr<Ad>& ad, AdEvent event) { reports_.push_back({ad, event}); }

// The object outlives a close, so its existence alone does not mean an advert is on screen.
bool AdNetwork::houseAdShowing() const {
  GameObject* houseAd = houseAd_.get();
  return houseAd && houseAd->activeSelf();
}

void AdNetwork::BeginFrame() {
  HandOverDueLoads();
  CountDown();
  DeliverReports();
}

void AdNetwork::HandOverDueLoads() {
  for (auto it = loads_.begin(); it != loads_.end();) {
    if (Time::time() < it->dueAt) {
      ++it;
      continue;
    }
    // Due in game time, so taken now even if the thread is still finishing: a headless run outpaces the clock,
    // and an answer that waited for the thread would land on a different frame from run to run.
    bool filled = it->answer.get();
    if (auto ad = it->ad.lock()) {
      ad->loading_ = false;
      Post(ad, filled ? AdEvent::Loaded : AdEvent::FailedToLoad);
    }
    // erase returns the following entry, so the iterator is advanced only where an entry stays.
    it = loads_.erase(it);
  }
}

void AdNetwork::CountDown() {
  if (!showing_) return;
  // The times are subtracted as doubles before narrowing, which keeps the countdown precise late
  // in a long run. Opened at 10.0, the advert has 2.7 seconds left at 12.3.
  float left = kHouseAdLength - static_cast<float>(Time::time() - showStartedAt_);
  if (left <= 0) {
    CloseHouseAd(true);  // a rewarded advert watched to its end pays out
    // Going on would crash: ShowCountdown reads showing_, which the close has just cleared.
    return;
  }
  ShowCountdown(left);
}

void AdNetwork::DeliverReports() {
  // delivering_ is empty between deliveries, so the swap leaves reports_ empty for new posts.
  // Handlers may post while the loop runs; adding to the vector being walked could move its
  // elements. The final clear also lets go of the adverts the reports held.
  delivering_.swap(reports_);
  for (const Report& r : delivering_) Deliver(r);
  delivering_.clear();
}

// The flags and the banner change before the handler runs, so the handler sees the new loaded
// state and can hide the strip again.
void AdNetwork::Deliver(const Report& report) {
  Ad& ad = *report.ad;
  if (report.event == AdEvent::Loaded || report.event == AdEvent::FailedToLoad) ad.loaded_ = report.event == AdEvent::Loaded;
  if (report.event == AdEvent::Loaded && ad.format_ == AdFormat::Banner) {
    bannerLoaded_ = true;
    SetBannerVisible(true);
  }
  if (!ad.handler_) return;
  Ad::Handler handler = ad.handler_;  // the handler may replace itself while it runs
  handler(report.event);
}

void AdNetwork::OpenHouseAd(const std::shared_ptr<Ad>& ad) {
  if (!houseAd_) BuildHouseAd();
  ad->shown_ = true;
  // Must be set before ShowCountdown, which takes its wording from this advert's format.
  showing_ = ad;
  showStartedAt_ = Time::time();
  // No remaining time rounds up to -1 while an advert runs, so the text is rewritten even if the
  // last advert stopped on the same second.
  countdownShown_ = -1;
  ShowCountdown(kHouseAdLength);
  houseAd_.get()->SetActive(true);
  Post(ad, AdEvent::Opened);
}

// Reached from both the countdown and the close button; whichever comes second finds showing_
// empty and does nothing. The local pointer keeps the advert alive until its reports are queued,
// the payout ahead of the close.
void AdNetwork::CloseHouseAd(bool watchedToEnd) {
  if (!showing_) return;
  std::shared_ptr<Ad> ad = std::move(showing_);
  showing_.reset();
  if (GameObject* houseAd = houseAd_.get()) houseAd->SetActive(false);
  if (watchedToEnd && ad->format_ == AdFormat::Rewarded) Post(ad, AdEvent::EarnedReward);
  Post(ad, AdEvent::Closed);
}

void AdNetwork::ShowCountdown(float secondsLeft) {
  // Rounds up, so 2.7 seconds left reads 3 and the text does not reach 0 while time remains.
  int seconds = static_cast<int>(std::ceil(secondsLeft));
  // countdown_ points into the house advert, so it is not touched once that object is gone.
  if (seconds == countdownShown_ || !houseAd_) return;
  countdownShown_ = seconds;
  countdown_->text = (showing_->format_ == AdFormat::Rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds);
}

void AdNetwork::BuildHouseAd() {
  Engine& e = Engine::Get();
  Engine::BuildScope scope(e);
  GameObject* houseAd = MakeUi(nullptr, "HouseAd", {0, 0, kCanvasWidth, kCanvasHeight});
  houseAd->AddComponent<Canvas>()->sortOrder = kHouseAdSortOrder;
  houseAd->AddComponent<Image>()->color = {0.06f, 0.05f, 0.12f, 1};  // full screen: covers every press
  GameObject* panel = MakeUi(houseAd, "Panel", {240, 90, 800, 540});
  MakeLabel(panel, "Caption", {0, 0, 800, 60}, "ADVERT", 28, {0.7f, 0.7f, 0.8f, 1});
  if (const Sprite* logo = OptionalSprite("Sprite/UI/logo.png")) {
    auto* image = MakeUi(panel, "Title", {110, 40, 580, 170})->AddComponent<Image>();
    image->sprite = logo;
    // The logo is decoration and takes no part in press detection.
    image->raycastTarget = false;
  } else {
    MakeLabel(panel, "Title", {0, 90, 800, 90}, "ZEDLINE", 96, {1, 0.85f, 0.3f, 1});
  }
  MakeLabel(panel, "Edition", {0, 225, 800, 60}, "The ad-free edition", 44, Color::White());
  MakeLabel(panel, "Pitch", {0, 300, 800, 100}, "All 23 heroes, every map, no adverts.", 32, {0.85f, 0.9f, 1, 1});
  countdown_ = MakeLabel(panel, "Countdown", {0, 420, 800, 60}, "", 36, {1, 0.93f, 0.55f, 1});
  GameObject* close = MakeUi(houseAd, "AdClose", {1184, 24, 72, 72});
  auto* closeImage = close->AddComponent<Image>();
  auto* button = close->AddComponent<Button>();
  button->targetImage = closeImage;
  // Captures the network itself, so the button must not be pressed after the network is destroyed.
  button->onClick = [this] { CloseHouseAd(false); };
  // Assigns and tests in one step: without the picture the button becomes a red square with an X
  // and still works.
  if ((closeImage->sprite = OptionalSprite("Sprite/UI/btn_close.png")) == nullptr) {
    closeImage->color = {0.85f, 0.2f, 0.2f, 1};
    MakeLabel(close, "X", {0, 0, 72, 72}, "X", 44, Color::White());
  }
  e.DontDestroyOnLoad(houseAd);
  // Built hidden; OpenHouseAd activates it once the countdown text is in place.
  houseAd->SetActive(false);
  houseAd_ = houseAd;
}

}  // namespace zed
