#include <array>
#include <string>

#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/sprite_renderer.h"
#include "run/cloud_manager.h"
#include "scenes/game_scene.h"

namespace zed {
namespace {

struct MapSetting {
  const char* name;
  float x, y;  // offset of the map from GREEN, world units
};

// Two columns and three rows, 23 units apart in x and 14 in y.
constexpr std::array<MapSetting, 6> kMaps{{{"GREEN", 0, 0},
                                            {"DARK", 0, -14},
                                            {"PINK", 0, -28},
                                            {"DEEP_GREEN", 23, 0},
                                            {"ICE_MOUNTAIN", 23, -14},
                                            {"PINK_ICE_MOUNTAIN", 23, -28}}};

constexpr int kMapSortingOrder = -100;
constexpr int kCloudSortingOrder = -90;
constexpr float kMapWidth = 23;  // world units
// The cloud band hangs in the upper sky of the view.
constexpr Vector3 kCloudOffset{0, 4.1f, 0};

GameObject* MakeSpriteObject(const std::string& name, GameObject* parent, const std::string& sprite, int order) {
  GameObject* o = Engine::Get().CreateObject(name, parent);
  auto* renderer = o->AddComponent<SpriteRenderer>();
  renderer->sprite = Resources::LoadSprite(sprite);
  renderer->sortingOrder = order;
  return o;
}

}  // namespace

void BuildMaps(GameSceneContext& /*ctx*/) {
  Engine& e = Engine::Get();
  GameObject* maps = e.CreateObject("Maps");
  std::array<GameObject*, 6> clouds{};
  for (std::size_t i = 0; i < kMaps.size(); ++i) {
    const MapSetting& m = kMaps[i];
    std::string base = std::string("Sprite/Maps/") + m.name;
    GameObject* map = MakeSpriteObject(m.name, maps, base + ".png", kMapSortingOrder);
    map->SetLocalPosition({m.x, m.y, 0});
    clouds[i] = MakeSpriteObject(std::string(m.name) + " Clouds", map, base + "_clouds.png", kCloudSortingOrder);
    clouds[i]->SetLocalPosition(kCloudOffset);
    // The band's picture is wider than a map; drawn as it is, its ends would hang over the neighbouring maps
    // and show at the edges of their views. Scaled evenly to the map's width, it stays on its own map.
    if (const Sprite* band = clouds[i]->GetComponent<SpriteRenderer>()->sprite; band && band->worldWidth() > kMapWidth) {
      const float s = kMapWidth / band->worldWidth();
      clouds[i]->SetLocalScale({s, s, 1});
    }
  }
  auto* cloudManager = e.CreateObject("CloudManager")->AddComponent<CloudManager>();
  cloudManager->greenCloud = clouds[0];
  cloudManager->darkCloud = clouds[1];
  cloudManager->pinkCloud = clouds[2];
  cloudManager->deepGreenCloud = clouds[3];
  cloudManager->iceMountainCloud = clouds[4];
  cloudManager->pinkIceMountainCloud = clouds[5];
}

}  // namespace zed
