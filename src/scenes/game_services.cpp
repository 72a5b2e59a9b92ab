#include "platform/engine.h"
#include "scenes/game_scene.h"
#include "scenes/ui_builder.h"
#include "services/admob_manager.h"
#include "services/app_review.h"

namespace zed {
namespace {

constexpr int kLoadingSortOrder = 900;

}  // namespace

void BuildServices(GameSceneContext& ctx) {
  GameObject* services = Engine::Get().CreateObject("StoreServices");
  auto* ads = services->AddComponent<AdmobManager>();
  // The operator's unit identifiers replace these placeholders in a release build.
  ads->bannerTestID = "pub-0000000000000000/1000000001";
  ads->bannerID = "pub-0000000000000000/2000000001";
  ads->frontTestID = "pub-0000000000000000/1000000002";
  ads->frontID = "pub-0000000000000000/2000000002";
  ads->rewardTestID = "pub-0000000000000000/1000000003";
  ads->rewardID = "pub-0000000000000000/2000000003";
  ads->testDeviceIds = {"0123456789ABCDEF", "FEDCBA9876543210", "00112233445566AA"};
  services->AddComponent<AppReview>();

  // The cover shown at launch while the adverts load.
  ctx.loadingCanvas = MakeLoadingCover("loadingCanvas", kLoadingSortOrder);
}

}  // namespace zed
