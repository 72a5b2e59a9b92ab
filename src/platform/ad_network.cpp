#include "platform/ad_network.h"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace zed {
namespace {

constexpr int kHouseAdSortOrder = 1000;

struct ManualEvent {
  const char* name;
  AdFormat format;
  AdEvent event;
};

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

Text* MakeLabel(GameObject* parent, const char* name, UiRect rect, const char* text, int size, Color color) {
  auto* label = MakeUi(parent, name, rect)->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->bold = true;
  return label;
}

}  // namespace

AdNetwork::AdNetwork(AdMode mode) : mode_(mode) {}

AdNetwork::~AdNetwork() {
  for (auto& load : loads_)
    if (load.answer.valid()) load.answer.wait();
}

AdNetwork* AdNetwork::Get() { return Engine::Exists() ? Engine::Get().GetSystem<AdNetwork>() : nullptr; }

void AdNetwork::Initialize(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

std::shared_ptr<Ad> AdNetwork::Create(AdFormat format, const std::string& unitId) {
  auto ad = std::make_shared<Ad>(format, unitId);
  latest_[static_cast<int>(format)] = ad;
  return ad;
}

void AdNetwork::Load(const std::shared_ptr<Ad>& ad, const AdRequest& request) {
  for (const auto& id : request.testDeviceIds)
    if (!WellFormedDeviceId(id)) Log::Error("advert request: malformed test device id " + id);
  if (mode_ == AdMode::Manual) return;  // the driver answers
  bool fill = mode_ == AdMode::Fill;
  // The network's answer is worked out off the frame loop and handed over once it is due.
  loads_.push_back({ad, Time::time() + kLoadDelay, std::async(std::launch::async, [fill] { return fill; })});
}

void AdNetwork::Show(const std::shared_ptr<Ad>& ad) {
  if (!ad || ad->format_ == AdFormat::Banner) return;
  if (ad->format_ == AdFormat::Interstitial) ++interstitialShows_;
  if (ad->format_ == AdFormat::Rewarded) ++rewardShows_;
  if (mode_ == AdMode::Manual) return;  // the driver reports what the player did
  if (!ad->loaded_ || ad->shown_) {
    if (ad->format_ == AdFormat::Rewarded) Post(ad, AdEvent::FailedToShow);
    return;
  }
  OpenHouseAd(ad);
}

std::string AdNetwork::DeliverManual(const std::string& eventName) {
  for (const ManualEvent& m : kManualEvents) {
    if (eventName != m.name) continue;
    std::shared_ptr<Ad> ad = latest_[static_cast<int>(m.format)].lock();
    // Reports about a shown advert belong to it even after a newer one of its kind was created.
    if (showing_ && showing_->format_ == m.format &&
        (m.event == AdEvent::EarnedReward || m.event == AdEvent::Closed || m.event == AdEvent::FailedToShow))
      ad = showing_;
    if (!ad) return "ads: no " + std::string(m.name).substr(0, std::string(m.name).find('-')) + " advert exists";
    if (m.event == AdEvent::Loaded) ad->loaded_ = true;
    if (m.event == AdEvent::Loaded && m.format == AdFormat::Banner) SetBannerVisible(true);
    reports_.push_back({ad, m.event});
    return "";
  }
  return "ads: unknown event " + eventName;
}

void AdNetwork::SetBannerVisible(bool visible) {
  bannerVisible_ = visible;
  if (visible && !banner_) BuildBanner();
  if (banner_) banner_->SetActive(visible);
}

void AdNetwork::BuildBanner() {
  Engine& e = Engine::Get();
  Engine::BuildScope scope(e);
  banner_ = MakeUi(nullptr, "Banner", {400, 0, 480, 56});
  banner_->AddComponent<Canvas>()->sortOrder = kHouseAdSortOrder - 1;
  banner_->AddComponent<Image>()->color = {0.08f, 0.07f, 0.16f, 0.92f};
  MakeLabel(banner_, "Text", {0, 0, 480, 56}, "ZEDLINE ad-free edition: no adverts", 24, {1, 0.85f, 0.3f, 1});
  e.DontDestroyOnLoad(banner_);
}

void AdNetwork::Post(const std::shared_ptr<Ad>& ad, AdEvent event) { reports_.push_back({ad, event}); }

bool AdNetwork::houseAdShowing() const { return houseAd_ && houseAd_->activeSelf(); }

void AdNetwork::BeginFrame() {
  // Loads that are due answer now.
  for (auto it = loads_.begin(); it != loads_.end();) {
    if (Time::time() < it->dueAt) {
      ++it;
      continue;
    }
    bool filled = it->answer.get();
    if (auto ad = it->ad.lock()) {
      ad->loaded_ = filled;
      if (filled && ad->format_ == AdFormat::Banner) SetBannerVisible(true);
      Post(ad, filled ? AdEvent::Loaded : AdEvent::FailedToLoad);
    }
    it = loads_.erase(it);
  }
  // The house advert counts down; a rewarded one watched to its end pays out and closes.
  if (showing_ && houseAd_) {
    float left = kHouseAdLength - static_cast<float>(Time::time() - showStartedAt_);
    if (GameObject* countdown = houseAd_->FindChild("Panel/Countdown")) {
      const char* what = showing_->format_ == AdFormat::Rewarded ? "Reward in " : "Closes in ";
      countdown->GetComponent<Text>()->text = what + std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0f))));
    }
    if (left <= 0) CloseHouseAd(true);
  }
  // Every report reaches its handler here, on the frame loop.
  while (!reports_.empty()) {
    Report r = reports_.front();
    reports_.pop_front();
    if (auto ad = r.ad.lock())
      if (ad->handler_) ad->handler_(r.event);
  }
}

void AdNetwork::OpenHouseAd(const std::shared_ptr<Ad>& ad) {
  if (!houseAd_) BuildHouseAd();
  ad->shown_ = true;
  showing_ = ad;
  showStartedAt_ = Time::time();
  houseAd_->SetActive(true);
  Post(ad, AdEvent::Opened);
}

void AdNetwork::CloseHouseAd(bool watchedToEnd) {
  if (!showing_) return;
  std::shared_ptr<Ad> ad = std::move(showing_);
  showing_.reset();
  if (houseAd_) houseAd_->SetActive(false);
  if (watchedToEnd && ad->format_ == AdFormat::Rewarded) Post(ad, AdEvent::EarnedReward);
  Post(ad, AdEvent::Closed);
}

void AdNetwork::BuildHouseAd() {
  Engine& e = Engine::Get();
  Engine::BuildScope scope(e);
  houseAd_ = MakeUi(nullptr, "HouseAd", {0, 0, kCanvasWidth, kCanvasHeight});
  houseAd_->AddComponent<Canvas>()->sortOrder = kHouseAdSortOrder;
  auto* back = houseAd_->AddComponent<Image>();
  back->color = {0.06f, 0.05f, 0.12f, 0.97f};
  GameObject* panel = MakeUi(houseAd_, "Panel", {240, 90, 800, 540});
  MakeLabel(panel, "Caption", {0, 0, 800, 60}, "ADVERT", 28, {0.7f, 0.7f, 0.8f, 1});
  MakeLabel(panel, "Title", {0, 90, 800, 90}, "ZEDLINE", 96, {1, 0.85f, 0.3f, 1});
  MakeLabel(panel, "Edition", {0, 190, 800, 60}, "The ad-free edition", 44, Color::White());
  MakeLabel(panel, "Pitch", {0, 270, 800, 110}, "All 23 heroes, every map, no adverts.", 32, {0.85f, 0.9f, 1, 1});
  MakeLabel(panel, "Countdown", {0, 420, 800, 60}, "", 36, {1, 0.93f, 0.55f, 1});
  GameObject* close = MakeUi(houseAd_, "AdClose", {1176, 24, 80, 80});
  auto* closeImage = close->AddComponent<Image>();
  closeImage->color = {0.85f, 0.2f, 0.2f, 1};
  auto* button = close->AddComponent<Button>();
  button->targetImage = closeImage;
  button->onClick = [this] { CloseHouseAd(false); };
  MakeLabel(close, "X", {0, 0, 80, 80}, "X", 48, Color::White());
  e.DontDestroyOnLoad(houseAd_);
  houseAd_->SetActive(false);
}

}  // namespace zed
