#pragma once
// The run controller of the game scene: a run's score and HP (the HP bar's value), the drain, the start of a
// run, the scoring of kills, the game-over sequence with its revive branch, the menu screen switches and the
// choice of map. The lasting totals are mirrored here from the save record.
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/vector.h"

namespace zed {

class Camera;
class Collider2D;
class Slider;
class Text;
class Button;
class Image;
struct Sprite;
class RightTargetZone;
class LeftTargetZone;
class GameOverZone;

class GameManager : public Component {
 public:
  enum class Map { GREEN = 0, DARK = 1, PINK = 2, DEEP_GREEN = 3, ICE_MOUNTAIN = 4, PINK_ICE_MOUNTAIN = 5 };

  static inline GameManager* instance = nullptr;

  // Scene settings (references the scene builder sets; the game's code never writes them).
  GameObject* mainCamera = nullptr;
  Text* scoreText = nullptr;
  Slider* hpSlider = nullptr;
  float hpDecreaseSpeed = 4;
  RightTargetZone* rightTargetZone = nullptr;
  LeftTargetZone* leftTargetZone = nullptr;
  GameOverZone* gameOverZone = nullptr;
  GameObject* scoreCanvas = nullptr;
  GameObject* controlCanvas = nullptr;
  GameObject* TitleCanvas = nullptr;
  GameObject* shopCanvas = nullptr;
  GameObject* pauseCanvas = nullptr;
  GameObject* settingCanvas = nullptr;
  GameObject* reviveCanvas = nullptr;
  GameObject* loadingCanvas = nullptr;
  Text* gameOverScoreText = nullptr;
  Text* gameOverBestScoreText = nullptr;
  Text* newRecordText = nullptr;
  Text* shopBestScoreText = nullptr;
  Text* shopTotalScoreText = nullptr;
  Button* shopSelectButton = nullptr;
  Button* turnBtn = nullptr;
  Button* attackLRBtn = nullptr;
  Button* attackBtn = nullptr;
  bool showFrontAds = true;

  // Run state and lasting totals.
  int score = 0;
  int bestScore = 0;
  int totalScore = 0;
  int totalHour = 0;
  int totalMin = 0;
  int totalGameOverCount = 0;
  bool reviewChecked = false;
  bool listenSfx = true;
  bool listenBgm = true;
  Vector3 rightTargetZoneInitPos{};
  Vector3 leftTargetZoneInitPos{};
  Vector3 gameOverZoneInitPos{};
  Map currentMap = Map::GREEN;
  bool firstGame = true;
  bool playing = false;
  int gameCount = 0;
  bool canRevive = true;
  bool gameOverCheck = true;

  ~GameManager() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void Describe(nlohmann::json& dump) const override;

  // Run control.
  void GameStart();
  void AddScore(int addScore);
  void RecoveryHP(int recoverHP);
  void FasterDecreaseHP(float faster);
  void attackZombieSuccess(Collider2D* collision1, Collider2D* collision2);
  void SetControlButtonEnabled(bool enabled);
  std::string GetTotalPlayTimeText() const;

  // Game over and menus.
  void GameOver();
  // Starts the game-over routine on this component (the HP check and the game-over zone call it while
  // gameOverCheck is set, and clear the flag right after).
  void StartGameOverRoutine();
  bool gameOverRunning() const;
  void ShowTitleView();
  void ShowSelectCharcter();
  void ShowSettingView();

  // Maps.
  void RandomMap();

  float GetHp() const;

  int GetBestScore() const { return bestScore; }
  void SetBestScore(int v) { bestScore = v; }
  int GetTotalScore() const { return totalScore; }
  void SetTotalScore(int v) { totalScore = v; }
  int GetScore() const { return score; }
  void SetScore(int v) { score = v; }
  Map GetCurrentMap() const { return currentMap; }
  bool GetListenSfx() const { return listenSfx; }
  void SetListenSfx(bool v) { listenSfx = v; }
  bool GetListenBgm() const { return listenBgm; }
  void SetListenBgm(bool v) { listenBgm = v; }
  bool GetCanRevive() const { return canRevive; }
  void SetCanRevive(bool v) { canRevive = v; }
  int GetTotalHour() const { return totalHour; }
  void SetTotalHour(int v) { totalHour = v; }
  int GetTotalMin() const { return totalMin; }
  void SetTotalMin(int v) { totalMin = v; }
  int GetTotalGameOverCount() const { return totalGameOverCount; }
  void SetTotalGameOverCount(int v) { totalGameOverCount = v; }
  bool GetGameOverCheck() const { return gameOverCheck; }
  void SetGameOverCheck(bool v) { gameOverCheck = v; }
  bool GetReviewChecked() const { return reviewChecked; }
  void SetReviewChecked(bool v) { reviewChecked = v; }
  bool GetShowFrontAds() const { return showFrontAds; }
  bool GetPlaying() const { return playing; }
  void SetPlaying(bool v) { playing = v; }

 private:
  Routine GameOverRoutine();
  Routine ResetHpFillSprite();
  Routine NewRecordHighlight();
  void StartNewRecordHighlight();
  // Shows the title panel (true) or the game-over panel (false) under TitleCanvas's "Panel".
  void ShowPanel(bool title);

  RoutineId gameOverRoutine_{};
  RoutineId hpFlashRoutine_{};
  RoutineId newRecordRoutine_{};
  // What a running flash or highlight changed, so that cutting it short can put it back.
  Image* hpFlashImage_ = nullptr;
  const Sprite* hpFillSprite_ = nullptr;
  const Sprite* hpWhiteSprite_ = nullptr;
  Color newRecordColor_{};
};

}  // namespace zed
