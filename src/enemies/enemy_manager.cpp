/*
 * Owns the zombies: three pools by kind, the list of those on the field, and a count of those in
 * flight. Start fills the pools, CreateStartZombies sets the opening field, and GoNextTurn then
 * advances it once per turn by choosing which lanes hold, making arrivals and moving the rest. A
 * thrown zombie leaves the field list at once and rejoins its pool after a delay. The field list
 * runs from nearest to farthest on each side of the hero, and the gap search depends on that
 * order.
 */
#include "enemies/enemy_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "combat/player.h"
#include "combat/throw_zone.h"
#include "enemies/zombie.h"
#include "platform/box_collider2d.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "run/game_manager.h"
#include "platform/singleton.h"

namespace zed {

namespace {

constexpr int kPoolSize = 21;
constexpr int kArmorFromScore = 300;
constexpr float kReturnDelay = 0.5f;

// Counts a thrown zombie for as long as its return routine lives, however that routine ends.
struct FlightTicket {
  // Holds a reference, so the counter must outlive the ticket. Copying is disabled because a copy
  // would lower the count twice.
  explicit FlightTicket(int& count) : count_(count) { ++count_; }
  ~FlightTicket() { --count_; }
  FlightTicket(const FlightTicket&) = delete;
  FlightTicket& operator=(const FlightTicket&) = delete;

 private:
  int& count_;
};

Zombie* ZombieOf(GameObject* object) { return object ? object->GetComponent<Zombie>() : nullptr; }

void SetZombieCollider(GameObject* zombie, bool enabled) {
  if (auto* box = zombie->GetComponent<BoxCollider2D>()) box->SetEnabled(enabled);
}

}  // namespace

EnemyManager::~EnemyManager() {
  // End the return routines while this object is still whole: they hold a count of it.
  if (Engine::Exists()) StopAllCoroutines();
  if (instance == this) instance = nullptr;
}

void EnemyManager::Awake() { KeepSingleInstance(instance, this); }

// Fills the pools up front: 21 rounds over three kinds give 63 hidden zombies if the templates all
// yield one. A duplicate manager must not build a second set.
void EnemyManager::Start() {
  if (instance != this) return;
  for (int i = 0; i < kPoolSize; ++i)
    for (Kind kind : {Kind::Zombie1, Kind::Zombie2, Kind::Armor}) MakePooledZombie(kind);
  if (Player::instance) playerVector = Player::instance->gameObject()->position();
}

// ---- pools ----

std::optional<EnemyManager::Kind> EnemyManager::KindOf(const GameObject* zombie) {
  // An object that is null, has no Zombie or bears an unknown name has no kind, and callers then
  // keep it out of the pools.
  const Zombie* z = zombie ? zombie->GetComponent<Zombie>() : nullptr;
  if (!z) return std::nullopt;
  for (Kind kind : {Kind::Zombie1, Kind::Zombie2, Kind::Armor})
    if (z->name == KindName(kind)) return kind;
  return std::nullopt;
}

std::deque<GameObject*>& EnemyManager::PoolOf(Kind kind) {
  switch (kind) {
    case Kind::Zombie2: return zombies2;
    case Kind::Armor: return armorZombies;
    case Kind::Zombie1: break;
  }
  return zombies1;
}

const Template& EnemyManager::TemplateOf(Kind kind) const {
  switch (kind) {
    case Kind::Zombie2: return template_zombie2;
    case Kind::Armor: return template_armor_zombie;
    case Kind::Zombie1: break;
  }
  return template_zombie;
}

const char* EnemyManager::KindName(Kind kind) {
  switch (kind) {
    case Kind::Zombie2: return "Zombie2";
    case Kind::Armor: return "ArmorZombie";
    case Kind::Zombie1: break;
  }
  return "Zombie1";
}

void EnemyManager::MakePooledZombie(Kind kind) {
  GameObject* zombie = Engine::Get().Instantiate(TemplateOf(kind), {0, 0, 0});
  if (!zombie) return;
  PoolOf(kind).push_back(zombie);
  zombie->SetActive(false);
  zombie->SetParent(zombieContainer);
}

void EnemyManager::ReturnToPool(Kind kind, GameObject* zombie) {
  // Nothing here checks for duplicates: a zombie pooled twice would be handed out twice. Callers
  // therefore take it off the field list, as RemoveZombie and ResetEnemy do.
  PoolOf(kind).push_back(zombie);
  zombie->SetActive(false);
  // A recycled zombie must come back standing still and upright, not drifting or spinning from its throw.
  if (auto* body = zombie->GetComponent<Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  zombie->SetRotation(0);
}

GameObject* EnemyManager::TakeFromPool(Kind kind, Vector3 v) {
  std::deque<GameObject*>& pool = PoolOf(kind);
  if (pool.empty()) {
    // Every zombie of this kind is on the field or flying: make one more rather than lose the arrival.
    Log::Debug(std::string("Zombie pool empty, made one more : ") + KindName(kind));
    MakePooledZombie(kind);
    if (pool.empty()) return nullptr;  // the template made nothing
  }
  // Taken from the front while returns go to the back, so the zombie that has rested longest is
  // used first.
  GameObject* zombie = pool.front();
  pool.pop_front();
  zombie->SetPosition(v);
  zombie->SetActive(true);
  // The throw that last removed this zombie switched its collider off; without this it could not
  // be hit.
  SetZombieCollider(zombie, true);
  Zombie* z = ZombieOf(zombie);
  // ResetEnemy pools zombies without touching their sprite, so one that had lost its helmet gets
  // its armoured look back here.
  if (kind == Kind::Armor)
    if (auto* renderer = zombie->GetComponent<SpriteRenderer>()) renderer->sprite = spriteArmorZombie;
  if (z) {
    z->CalcMoveDir();
    // Restores what earlier strikes took. The 2 is what lets an armoured zombie survive its first
    // strike with 1 left.
    z->hp = kind == Kind::Armor ? 2 : 1;
  }
  return zombie;
}

void EnemyManager::InsertQueueZombie1(GameObject* zombie) { ReturnToPool(Kind::Zombie1, zombie); }
void EnemyManager::InsertQueueZombie2(GameObject* zombie) { ReturnToPool(Kind::Zombie2, zombie); }
void EnemyManager::InsertQueueArmorZombie(GameObject* zombie) { ReturnToPool(Kind::Armor, zombie); }
GameObject* EnemyManager::GetQueueZombie1(Vector3 v) { return TakeFromPool(Kind::Zombie1, v); }
GameObject* EnemyManager::GetQueueZombie2(Vector3 v) { return TakeFromPool(Kind::Zombie2, v); }
GameObject* EnemyManager::GetQueueArmorZombie(Vector3 v) { return TakeFromPool(Kind::Armor, v); }

int EnemyManager::CurrentScore() { return GameManager::instance ? GameManager::instance->score : 0; }

// The pools hold 21 of each kind, so one can run dry when many zombies of a kind are on the field or still
// flying. Rather than drop the arrival, another kind with an idle zombie stands in, on the same spot; an
// armoured zombie only stands in once the score allows armoured zombies at all, so a run below that score
// never meets one. Only when no allowed pool has an idle zombie does the drawn kind's pool grow by one.
EnemyManager::Kind EnemyManager::AvailableKind(Kind drawn) {
  if (!PoolOf(drawn).empty()) return drawn;
  for (Kind other : {Kind::Zombie1, Kind::Zombie2, Kind::Armor}) {
    if (other == drawn || PoolOf(other).empty()) continue;
    if (other == Kind::Armor && CurrentScore() < kArmorFromScore) continue;
    return other;
  }
  return drawn;
}

GameObject* EnemyManager::CreateRandomZombie(Vector3 v) {
  // Of the draws 0 to 99, 0-48 give Zombie1, 49-96 give Zombie2 and 97-99 give an armoured zombie.
  // Below a score of 300 those last three draws are split between the ordinary kinds by a second
  // draw.
  int r = Random::Range(0, 100);
  Kind kind;
  if (r <= 48)
    kind = Kind::Zombie1;
  else if (r <= 96)
    kind = Kind::Zombie2;
  else if (CurrentScore() >= kArmorFromScore)
    kind = Kind::Armor;
  else
    kind = Random::Range(0, 2) == 1 ? Kind::Zombie1 : Kind::Zombie2;
  GameObject* zombie = TakeFromPool(AvailableKind(kind), v);
  if (zombie) zombie->SetParent(zombieContainer);
  return zombie;
}

void EnemyManager::CalcFlip(Vector3 v, Zombie* zombie) {
  if (!zombie) return;
  float scaleX = zombie->gameObject()->localScale().x;
  // Right of the hero the x scale must be positive, otherwise negative, and the zombie is flipped
  // only when its sign is wrong. A recycled zombie may still carry the sign of its previous side.
  if (v.x - playerVector.x > 0 ? scaleX < 0 : scaleX > 0) zombie->Flip();
}

void EnemyManager::CreateZombie(Vector3 v) {
  GameObject* zombie = CreateRandomZombie(v);
  if (!zombie) return;
  CalcFlip(v, ZombieOf(zombie));
  // Appended at the end because newcomers arrive farthest out, which keeps the list nearest first.
  existSceneZombies.push_back(zombie);
}

void EnemyManager::CreateStartZombies() {
  // Read again so that the slots centre on where the hero stands now, not on the position noted in
  // Start.
  if (Player::instance) playerVector = Player::instance->gameObject()->position();
  const Vector3 p = playerVector;
  // Distances 1 to 9 get one zombie each on a random side, so no distance is taken on both sides.
  // Going outwards also puts the list in nearest-first order.
  for (int k = 1; k <= 9; ++k) {
    const bool right = Random::Range(0, 2) == 1;
    const float x = right ? p.x + static_cast<float>(k) : p.x - static_cast<float>(k);
    const Vector3 at{x, p.y - 0.015f, p.z};
    GameObject* zombie = CreateRandomZombie(at);  // already under the container
    if (!zombie) continue;
    CalcFlip(at, ZombieOf(zombie));  // positive x scale on the right, negative on the left
    existSceneZombies.push_back(zombie);
  }
}

// ---- leaving the field ----

void EnemyManager::RemoveZombie(GameObject* zombie) {
  if (!zombie) return;
  // Erased before the delay, so lane searches and moves ignore the zombie while it flies.
  std::erase(existSceneZombies, zombie);
  StartCoroutine(DeleteZombie(zombie));
}

Routine EnemyManager::DeleteZombie(GameObject* zombie) {
  FlightTicket ticket(flying_);
  // The object may be destroyed during the wait; the reference then gives null and nothing is
  // pooled.
  ObjectRef ref(zombie);
  co_await Wait(kReturnDelay);
  GameObject* z = ref.get();
  if (!z) co_return;
  const std::optional<Kind> kind = KindOf(z);
  if (!kind) co_return;
  if (*kind == Kind::Armor)
    if (auto* renderer = z->GetComponent<SpriteRenderer>()) renderer->sprite = spriteArmorZombie;
  ReturnToPool(*kind, z);
}

void EnemyManager::ResetEnemy() {
  // Covers only zombies on the field. Those in flight are no longer in this list and return
  // through their own routine, so none is pooled twice.
  for (GameObject* zombie : existSceneZombies)
    if (const std::optional<Kind> kind = KindOf(zombie)) ReturnToPool(*kind, zombie);
  existSceneZombies.clear();
}

// ---- the turn advance ----

std::vector<Zombie*> EnemyManager::GetSameDirExistZombies(int dir1, int dir2, std::vector<Zombie*>& sameDirZombies2) {
  // Both lanes keep the order of the field list, nearest first. A dir2 of 0 means that no second
  // lane is wanted, and the second list comes back empty.
  std::vector<Zombie*> sameDirZombies;
  sameDirZombies2.clear();
  for (GameObject* object : existSceneZombies) {
    Zombie* z = ZombieOf(object);
    if (!z) continue;
    if (z->moveDir == dir1) sameDirZombies.push_back(z);
    if (dir2 != 0 && z->moveDir == dir2) sameDirZombies2.push_back(z);
  }
  return sameDirZombies;
}

int EnemyManager::GetEmptyIndexInSameDirZombies(const std::vector<Zombie*>& sameDirZombies) {
  if (sameDirZombies.size() < 2) return -1;
  const float back = static_cast<float>(-sameDirZombies.front()->moveDir);
  // Returns the index of the zombie in front of the first gap, or -1 if there is none. For a lane
  // at distances 1, 2 and 4, the cast from 1 meets the zombie at 2, the cast from 2 finds nothing
  // at 3, and the result is 1. The last zombie is not tested, as nobody stands behind it to close
  // up.
  for (std::size_t i = 0; i + 1 < sameDirZombies.size(); ++i) {
    GameObject* object = sameDirZombies[i]->gameObject();
    const Vector3 p = object->position();
    // The cast starts inside this zombie's own box: switch it off so only a zombie behind it can answer.
    SetZombieCollider(object, false);
    Collider2D* behind = CheckCollision({p.x, p.y}, {p.x + back, p.y});
    // Switched on again before the result is looked at, so that leaving the loop early cannot
    // leave a zombie that can't be hit.
    SetZombieCollider(object, true);
    if (!behind) return static_cast<int>(i);
  }
  return -1;
}

Collider2D* EnemyManager::CheckCollision(Vector2 start, Vector2 end) {
  if (!Player::instance) return nullptr;
  return Physics2D::Linecast(start, end, Player::instance->zombieLayerMask);
}

void EnemyManager::GoNextTurn(GameObject* collisionGO1, GameObject* collisionGO2) {
  struct Struck {
    int dir = 0;
    bool survivor = false;  // an armoured zombie that has just lost its helmet
  };
  auto inspect = [](GameObject* object) {
    Struck s;
    // Relies on the strike having been applied already: an ordinary zombie is then at 0, and only
    // an armoured one that was at 2 stands at 1. A null object keeps direction 0 and counts as no
    // survivor.
    if (Zombie* z = ZombieOf(object)) s = {z->moveDir, z->hp == 1};
    return s;
  };
  const Struck s1 = inspect(collisionGO1);
  const Struck s2 = inspect(collisionGO2);

  std::vector<Zombie*> lane1, lane2;
  int k1 = -1, k2 = -1;
  bool partial = false;
  Arrival arrival = Arrival::Random;

  if (s1.survivor != s2.survivor) {
    // One survivor: its lane holds except behind a gap; with no gap the newcomer comes on the other side.
    const Struck& s = s1.survivor ? s1 : s2;
    lane1 = GetSameDirExistZombies(s.dir, 0, lane2);
    // A survivor on the right moves with direction -1. If its lane is full, k1 is -1 and the
    // newcomer comes from the left, because one on the right would step onto a zombie that is
    // holding its slot. If there is a gap, the zombies behind it close up, that side has room
    // again and the random choice stands.
    k1 = GetEmptyIndexInSameDirZombies(lane1);
    partial = true;
    if (s.dir == 0)
      arrival = Arrival::None;
    else if (k1 < 0)
      arrival = s.dir < 0 ? Arrival::Left : Arrival::Right;
  } else if (s1.survivor && s2.survivor) {
    lane1 = GetSameDirExistZombies(s1.dir, s2.dir, lane2);
    k1 = GetEmptyIndexInSameDirZombies(lane1);
    k2 = GetEmptyIndexInSameDirZombies(lane2);
    partial = true;
    // Survivors on both sides, so both lanes hold. With gaps in both, the newcomer may come from
    // anywhere; with one gap it comes on that lane's side; with none it has no free slot and
    // nobody arrives.
    const bool opposite = s1.dir != 0 && s1.dir == -s2.dir;
    if (k1 >= 0 && k2 >= 0)
      arrival = Arrival::Random;
    else if (opposite && k1 >= 0)
      arrival = LaneSide(s1.dir);
    else if (opposite && k2 >= 0)
      arrival = LaneSide(s2.dir);
    else
      arrival = Arrival::None;
  }

  // Skips the arrivals of a single turn: the flag is used up here, while the zombies on the field
  // still move below.
  if (restOneTurnCreateZombie)
    restOneTurnCreateZombie = false;
  else
    MakeArrivals(arrival);

  // Runs after the arrivals, so a newcomer takes its first step in the same turn. The lanes were
  // collected before it existed, so it is not held back with them.
  moveExistSceneZombies(k1, k2, partial, lane1, lane2);
}

// A lane that moves right (positive direction) stands to the left of the hero, and the other way
// round.
EnemyManager::Arrival EnemyManager::LaneSide(int dir) { return dir > 0 ? Arrival::Left : Arrival::Right; }

void EnemyManager::MakeArrivals(Arrival arrival) {
  const Vector3 p = playerVector;
  const Vector3 left{p.x - 10, p.y + 0.3f, p.z};
  const Vector3 right{p.x + 10, p.y + 0.3f, p.z};
  if (arrival == Arrival::Random) {
    int r = Random::Range(0, 100);
    // Of the draws 0 to 99, 0-44 bring one zombie on the left, 45-89 one on the right and 90-99
    // one on each side. Arrival::None passes both tests below without creating anything.
    arrival = r <= 44 ? Arrival::Left : r <= 89 ? Arrival::Right : Arrival::Both;
  }
  if (arrival == Arrival::Left || arrival == Arrival::Both) CreateZombie(left);
  if (arrival == Arrival::Right || arrival == Arrival::Both) CreateZombie(right);
}

void EnemyManager::moveExistSceneZombies(int moveIndex, int moveIndex2, bool isArmorZombie,
                                         const std::vector<Zombie*>& sameDirZombies,
                                         const std::vector<Zombie*>& sameDirZombies2) {
  auto contains = [](const std::vector<Zombie*>& lane, Zombie* z) {
    return std::find(lane.begin(), lane.end(), z) != lane.end();
  };
  for (GameObject* object : existSceneZombies) {
    Zombie* z = ZombieOf(object);
    if (!z) continue;
    // Without a survivor the whole field moves. With one, the zombies in the holding lanes are
    // left out here and only those behind a gap are moved further down.
    if (!isArmorZombie || (!contains(sameDirZombies, z) && !contains(sameDirZombies2, z))) z->Move();
  }
  if (!isArmorZombie) return;
  // Behind a gap in a holding lane the zombies close up by one slot.
  auto moveBehind = [](const std::vector<Zombie*>& lane, int gap) {
    if (gap < 0) return;
    // With a gap after index 1, movement starts at index 2: a lane at 1, 2 and 4 keeps its first
    // two zombies and brings the third up to 3.
    for (std::size_t i = static_cast<std::size_t>(gap) + 1; i < lane.size(); ++i) lane[i]->Move();
  };
  moveBehind(sameDirZombies, moveIndex);
  moveBehind(sameDirZombies2, moveIndex2);
}

void EnemyManager::MoveReverseExistSceneZombies() {
  // Goes from the end of the list, so the farthest zombies step back before the nearer ones.
  for (auto it = existSceneZombies.rbegin(); it != existSceneZombies.rend(); ++it)
    if (Zombie* z = ZombieOf(*it)) z->MoveReverse();
}

// ---- state dump ----

void EnemyManager::Describe(nlohmann::json& dump) const {
  // Lists only the zombies on the field; those thrown appear just as the "flying" count until they
  // are back in a pool.
  nlohmann::json zombies = nlohmann::json::array();
  for (GameObject* object : existSceneZombies) {
    const Zombie* z = object->GetComponent<Zombie>();
    const auto* renderer = object->GetComponent<SpriteRenderer>();
    const auto* box = object->GetComponent<BoxCollider2D>();
    const Vector3 p = object->position();
    zombies.push_back({{"name", z ? z->name : ""},
                       {"x", p.x},
                       {"y", p.y},
                       {"hp", z ? z->hp : 0},
                       {"moveDir", z ? z->moveDir : 0},
                       {"scaleX", object->localScale().x},
                       {"collider", box && box->enabled()},
                       {"sprite", renderer && renderer->sprite ? renderer->sprite->path : ""}});
  }
  dump["zombies"] = std::move(zombies);
  dump["pools"] = {{"zombies1", zombies1.size()}, {"zombies2", zombies2.size()}, {"armorZombies", armorZombies.size()}};
  dump["flying"] = flying_;
  dump["enemy"] = {{"restOneTurnCreateZombie", restOneTurnCreateZombie}};
  dump["helmets"] = ThrowZone::LiveHelmetCount();
}

}  // namespace zed
