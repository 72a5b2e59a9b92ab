#pragma once
// The game scene "SampleScene", built in code. Every scene setting of the game lives in src/scenes: positions,
// sizes, references, screen layouts, button bindings and colours.
//
// The scene is put together by several builders, in this order, each filling in what the later ones and the
// final wiring need:
//   BuildGameField      camera, player, zones, zombie templates and pools, the sound registry   (game_field.cpp)
//   BuildRunScreens     score screen (HP bar, pause button), control screen with its hints       (game_hud.cpp)
//   BuildMenuScreens    title screen with its title and game-over panels, the revive offer      (game_menus.cpp)
//   BuildMaps           the six maps with their cloud layers and the cloud manager              (game_maps.cpp)
//   BuildPauseAndSettings  the pause and settings screens                                       (game_pause_settings.cpp)
//   BuildProgress       save file, stopwatch, roster and the character-select screen            (game_shop.cpp)
//   BuildServices       adverts, the review request and the launch loading cover                (game_services.cpp)
//   WireGameScene       hands every reference to the managers and binds the keys                (game_scene.cpp)
#include <string_view>

namespace zed {

class GameObject;
class Button;
class Text;
class GameManager;
class Player;

inline constexpr std::string_view kGameSceneName = "SampleScene";

// Half the height of the camera's view in world units: at 16:9 the view (22.9 x 12.9) stays just inside a map
// (23 x 13), so no edge of a neighbouring map shows.
inline constexpr float kCameraHalfHeight = 6.45f;

// Physics layers of the game scene.
inline constexpr int kZombieLayer = 8;
inline constexpr int kZoneLayer = 9;
inline constexpr int kHelmetLayer = 10;

struct GameSceneContext {
  // Field (BuildGameField).
  GameObject* camera = nullptr;
  GameObject* player = nullptr;
  GameObject* rightZone = nullptr;
  GameObject* leftZone = nullptr;
  GameObject* gameOverZone = nullptr;
  GameObject* managers = nullptr;  // root object of the kept managers
  GameManager* gameManager = nullptr;
  Player* playerComponent = nullptr;

  // Screens, each a root canvas object.
  GameObject* scoreCanvas = nullptr;
  GameObject* controlCanvas = nullptr;
  GameObject* titleCanvas = nullptr;
  GameObject* shopCanvas = nullptr;
  GameObject* pauseCanvas = nullptr;
  GameObject* settingCanvas = nullptr;
  GameObject* reviveCanvas = nullptr;
  GameObject* loadingCanvas = nullptr;

  // Widgets that one builder makes and another binds.
  Button* pauseButton = nullptr;          // on the score screen; bound by BuildPauseAndSettings
  Button* titleSettingsButton = nullptr;  // on the title panel
  Text* scoreText = nullptr;
  Text* gameOverScoreText = nullptr;
  Text* gameOverBestScoreText = nullptr;
  Text* newRecordText = nullptr;
  Text* shopBestScoreText = nullptr;
  Text* shopTotalScoreText = nullptr;
  Button* shopSelectButton = nullptr;
  Button* turnBtn = nullptr;
  Button* attackBtn = nullptr;
  Button* attackLRBtn = nullptr;
};

void BuildGameScene();

void BuildGameField(GameSceneContext& ctx);
void BuildRunScreens(GameSceneContext& ctx);
void BuildMenuScreens(GameSceneContext& ctx);
void BuildMaps(GameSceneContext& ctx);
void BuildPauseAndSettings(GameSceneContext& ctx);
void BuildProgress(GameSceneContext& ctx);
void BuildServices(GameSceneContext& ctx);
void WireGameScene(GameSceneContext& ctx);

}  // namespace zed
