/*
 * Drifts one cloud layer sideways and flips its direction on a timer. SetCurrentCloud picks the
 * layer that Update moves; the direction and the timer are shared by all layers and carry over
 * when the map changes.
 */
#include "run/cloud_manager.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/singleton.h"

namespace zed {

CloudManager::~CloudManager() {
  if (instance == this) instance = nullptr;
}

void CloudManager::Awake() { KeepSingleInstance(instance, this); }

// Changes just which layer moves. The previous one stays where it had drifted.
void CloudManager::SetCurrentCloud(GameManager::Map map) {
  switch (map) {
    case GameManager::Map::GREEN: currentCloud = greenCloud; break;
    case GameManager::Map::DARK: currentCloud = darkCloud; break;
    case GameManager::Map::PINK: currentCloud = pinkCloud; break;
    case GameManager::Map::DEEP_GREEN: currentCloud = deepGreenCloud; break;
    case GameManager::Map::ICE_MOUNTAIN: currentCloud = iceMountainCloud; break;
    case GameManager::Map::PINK_ICE_MOUNTAIN: currentCloud = pinkIceMountainCloud; break;
    default: break;  // outside the six maps: nothing changes
  }
}

void CloudManager::Update() {
  // The count also runs while no cloud is set, but stops once past 5. A cloud set after that turns
  // on its first update.
  if (fiveSecCount <= 5) fiveSecCount += Time::deltaTime();
  if (!currentCloud) return;
  if (fiveSecCount >= 5) {
    fiveSecCount = 0;
    moveRight = !moveRight;
  }
  Vector3 p = currentCloud->localPosition();
  // At speed 0.01 a five-second leg covers about 0.05 units.
  p.x += (moveRight ? 1.0f : -1.0f) * speed * Time::deltaTime();
  currentCloud->SetLocalPosition(p);
}

// Reports the layer's index in the list below, or -1 for none. The x here is from position(),
// while Update moves the local position.
void CloudManager::Describe(nlohmann::json& dump) const {
  int current = -1;
  GameObject* layers[] = {greenCloud, darkCloud, pinkCloud, deepGreenCloud, iceMountainCloud, pinkIceMountainCloud};
  for (int i = 0; i < 6; ++i)
    if (currentCloud && layers[i] == currentCloud) current = i;
  dump["clouds"] = {{"current", current},
                    {"x", currentCloud ? currentCloud->position().x : 0.0f},
                    {"moveRight", moveRight},
                    {"fiveSecCount", fiveSecCount}};
}

}  // namespace zed
