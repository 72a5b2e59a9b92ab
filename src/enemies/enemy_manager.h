/*
 * Keeps the zombies of the game scene in one component, reached through a static pointer that
 * starts out null. The pools, the templates and the list of zombies on the field are public
 * members, so code outside the class can change them as well. The private helpers take a Kind,
 * which lets one take-and-return path serve the separate pools. Zombies are handed in and out as
 * plain GameObject pointers, while the lane queries work on Zombie components.
 */
#pragma once
// Owns every zombie of the game scene: three pools recycled for the whole app run, the opening field, the
// field list, the return of thrown zombies, and the turn advance.
#include <deque>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/vector.h"

namespace zed {

// Only pointers to these types appear below, so declarations are enough; code that uses their
// members must include their headers.
class Collider2D;
class Zombie;
struct Sprite;

class EnemyManager : public Component {
 public:
  static inline EnemyManager* instance = nullptr;

  Vector3 playerVector{};
  Template template_zombie;
  Template template_zombie2;
  Template template_armor_zombie;
  GameObject* zombieContainer = nullptr;
  Template armorHelmetTemplate;
  // Plain pointers: destroying an object does not take it out of this list, so an entry must be
  // removed before its object goes.
  std::vector<GameObject*> existSceneZombies;
  std::deque<GameObject*> zombies1;
  std::deque<GameObject*> zombies2;
  std::deque<GameObject*> armorZombies;
  bool restOneTurnCreateZombie = false;
  const Sprite* spriteZombie1 = nullptr;
  const Sprite* spriteArmorZombie = nullptr;

  ~EnemyManager() override;
  void Awake() override;
  void Start() override;
  void Describe(nlohmann::json& dump) const override;

  // Pools and spawning.
  void InsertQueueZombie1(GameObject* zombie);
  void InsertQueueZombie2(GameObject* zombie);
  void InsertQueueArmorZombie(GameObject* zombie);
  GameObject* GetQueueZombie1(Vector3 v);
  GameObject* GetQueueZombie2(Vector3 v);
  GameObject* GetQueueArmorZombie(Vector3 v);
  GameObject* CreateRandomZombie(Vector3 v);
  void CalcFlip(Vector3 v, Zombie* zombie);
  void CreateZombie(Vector3 v);
  void CreateStartZombies();
  void RemoveZombie(GameObject* zombie);
  void ResetEnemy();

  // The turn advance.
  void GoNextTurn(GameObject* collisionGO1, GameObject* collisionGO2);
  // Hands back two lists, one as the return value and one through sameDirZombies2, so the caller
  // supplies the second vector.
  std::vector<Zombie*> GetSameDirExistZombies(int dir1, int dir2, std::vector<Zombie*>& sameDirZombies2);
  int GetEmptyIndexInSameDirZombies(const std::vector<Zombie*>& sameDirZombies);
  void moveExistSceneZombies(int moveIndex, int moveIndex2, bool isArmorZombie, const std::vector<Zombie*>& sameDirZombies,
                             const std::vector<Zombie*>& sameDirZombies2);
  Collider2D* CheckCollision(Vector2 start, Vector2 end);
  void MoveReverseExistSceneZombies();
  bool GetRestOneTurnCreateZombie() const { return restOneTurnCreateZombie; }
  void SetRestOneTurnCreateZombie(bool v) { restOneTurnCreateZombie = v; }

 private:
  enum class Kind { Zombie1, Zombie2, Armor };
  enum class Arrival { None, Random, Left, Right, Both };

  // The result can be empty, so test it before using it to choose a pool.
  static std::optional<Kind> KindOf(const GameObject* zombie);
  static const char* KindName(Kind kind);
  static int CurrentScore();
  static Arrival LaneSide(int dir);
  // Returns a reference so that pushes and pops change the pool itself and not a copy.
  std::deque<GameObject*>& PoolOf(Kind kind);
  const Template& TemplateOf(Kind kind) const;
  void MakePooledZombie(Kind kind);
  void ReturnToPool(Kind kind, GameObject* zombie);
  GameObject* TakeFromPool(Kind kind, Vector3 v);
  Kind AvailableKind(Kind drawn);
  void MakeArrivals(Arrival arrival);
  Routine DeleteZombie(GameObject* zombie);

  int flying_ = 0;  // thrown zombies whose return routine has not ended
};

}  // namespace zed
