#pragma once
// Lets the current map's cloud layer drift slowly back and forth, turning every five seconds.
#include "platform/component.h"
#include "run/game_manager.h"

namespace zed {

class CloudManager : public Component {
 public:
  static inline CloudManager* instance = nullptr;

  float speed = 0.01f;
  bool moveRight = true;
  GameObject* greenCloud = nullptr;
  GameObject* darkCloud = nullptr;
  GameObject* pinkCloud = nullptr;
  GameObject* deepGreenCloud = nullptr;
  GameObject* iceMountainCloud = nullptr;
  GameObject* pinkIceMountainCloud = nullptr;
  GameObject* currentCloud = nullptr;
  float fiveSecCount = 0;

  ~CloudManager() override;
  void Awake() override;
  void Update() override;
  void Describe(nlohmann::json& dump) const override;

  void SetCurrentCloud(GameManager::Map map);
};

}  // namespace zed
