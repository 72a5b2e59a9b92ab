// The turn advance: which lanes hold, who closes up behind a gap, where new zombies arrive, the revive step
// back and the flag that suppresses one arrival.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/zombie_field.h"

namespace zed {
namespace {

using testing::SeedAndPeekPercent;
using testing::ZombieField;

enum class Arrives { None, Left, Right, Random };

struct TurnCase {
  const char* what;
  std::vector<int> left, right;  // slots of each lane, nearest first
  std::vector<int> survivors;    // struck armoured zombies that lost their helmet (signed slot: left < 0)
  std::vector<int> killed;       // struck zombies that were thrown (signed slot)
  bool revived;                  // restOneTurnCreateZombie set
  std::vector<int> leftAfter, rightAfter;  // before any arrival
  Arrives arrives;
};

const TurnCase kCases[] = {
    {"a miss: every zombie steps", {2, 4}, {3}, {}, {}, false, {1, 3}, {2}, Arrives::Random},
    {"a kill: the thrown zombie is gone and every zombie steps", {2}, {1, 2, 3}, {}, {1}, false, {1}, {1, 2},
     Arrives::Random},
    {"survivor with a gap: only the zombies behind it close up", {2}, {1, 2, 3, 5}, {1}, {}, false, {1},
     {1, 2, 3, 4}, Arrives::Random},
    {"survivor alone in its lane: the newcomer comes on the other side", {3}, {1}, {1}, {}, false, {2}, {1},
     Arrives::Left},
    {"survivor in a packed lane: that lane holds", {1, 2, 3}, {4}, {-1}, {}, false, {1, 2, 3}, {3},
     Arrives::Right},
    {"two survivors, each alone: nothing moves or arrives", {1}, {1}, {1, -1}, {}, false, {1}, {1}, Arrives::None},
    {"two survivors, only the right lane has a gap", {1}, {1, 2, 4}, {1, -1}, {}, false, {1}, {1, 2, 3},
     Arrives::Right},
    {"two survivors, both lanes have gaps", {1, 2, 4}, {1, 3}, {1, -1}, {}, false, {1, 2, 3}, {1, 2},
     Arrives::Random},
    {"after a revive: no arrival", {2}, {3}, {}, {}, true, {1}, {2}, Arrives::None},
    {"after a revive, survivor alone: no arrival either", {3}, {1}, {1}, {}, true, {2}, {1}, Arrives::None},
    {"after a revive, a turn with no arrival anyway still spends the flag", {1}, {1}, {1, -1}, {}, true, {1}, {1},
     Arrives::None},
};

class TurnAdvanceTest : public ZombieField {};

TEST_F(TurnAdvanceTest, CaseTable) {
  uint64_t seed = 100;
  for (const TurnCase& c : kCases) {
    SCOPED_TRACE(c.what);
    enemies->ResetEnemy();
    std::vector<GameObject*> struck;
    for (int side : {-1, +1})
      for (int slot : side < 0 ? c.left : c.right) {
        const int at = side * slot;
        const bool survivor = std::find(c.survivors.begin(), c.survivors.end(), at) != c.survivors.end();
        const bool killed = std::find(c.killed.begin(), c.killed.end(), at) != c.killed.end();
        GameObject* z = Place(at, survivor ? "ArmorZombie" : "Zombie1");
        if (survivor) z->GetComponent<Zombie>()->hp = 1;
        if (killed) z->GetComponent<Zombie>()->hp = 0;
        if (survivor || killed) struck.push_back(z);
      }
    for (GameObject* z : struck)
      if (z->GetComponent<Zombie>()->hp == 0) enemies->RemoveZombie(z);
    // Survivors are passed right first, as the both-sides attack does.
    std::sort(struck.begin(), struck.end(), [](GameObject* a, GameObject* b) { return a->position().x > b->position().x; });
    enemies->SetRestOneTurnCreateZombie(c.revived);

    const int r = SeedAndPeekPercent(seed++);
    std::vector<int> leftAfter = c.leftAfter, rightAfter = c.rightAfter;
    const bool leftArrives = c.arrives == Arrives::Left || (c.arrives == Arrives::Random && (r <= 44 || r >= 90));
    const bool rightArrives = c.arrives == Arrives::Right || (c.arrives == Arrives::Random && r >= 45);
    if (leftArrives) leftAfter.push_back(9);
    if (rightArrives) rightAfter.push_back(9);

    enemies->GoNextTurn(struck.size() > 0 ? struck[0] : nullptr, struck.size() > 1 ? struck[1] : nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(Lane(-1), leftAfter);
    EXPECT_EQ(Lane(+1), rightAfter);
    EXPECT_FALSE(enemies->GetRestOneTurnCreateZombie());
    for (GameObject* z : enemies->existSceneZombies) EXPECT_TRUE(z->GetComponent<BoxCollider2D>()->enabled());
    RunSeconds(0.5f);  // thrown zombies back in their pools
  }
}

TEST_F(TurnAdvanceTest, GapIndexFindsTheFirstZombieWithNobodyRightBehindIt) {
  struct Case {
    std::vector<int> lane;  // signed slots, nearest first
    int gap;
  } cases[] = {
      {{1, 2, 3, 5}, 2}, {{1, 2, 3}, -1}, {{4}, -1}, {{-1, -3}, 0}, {{-2, -3, -4, -6, -7}, 2}, {{1, 3}, 0},
  };
  for (const Case& c : cases) {
    enemies->ResetEnemy();
    for (int slot : c.lane) Place(slot);
    std::vector<Zombie*> other;
    std::vector<Zombie*> lane = enemies->GetSameDirExistZombies(c.lane.front() > 0 ? -1 : +1, 0, other);
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(enemies->GetEmptyIndexInSameDirZombies(lane), c.gap) << "lane starting at " << c.lane.front();
  }
}

TEST_F(TurnAdvanceTest, BothSidesArriveTogetherOnAHighDraw) {
  uint64_t seed = 1;
  while (SeedAndPeekPercent(seed) < 90) ++seed;
  SeedAndPeekPercent(seed);
  enemies->GoNextTurn(nullptr, nullptr);
  ASSERT_EQ(enemies->existSceneZombies.size(), 2u);
  EXPECT_LT(enemies->existSceneZombies[0]->position().x, kPlayerAt.x) << "the left one first";
  EXPECT_FLOAT_EQ(enemies->existSceneZombies[0]->position().y, kPlayerAt.y + 0.3f);
  RunSeconds(0.2f);
  EXPECT_EQ(Lane(-1), (std::vector<int>{9}));
  EXPECT_EQ(Lane(+1), (std::vector<int>{9}));
}

TEST_F(TurnAdvanceTest, ReviveStepsEveryZombieBackOneSlot) {
  for (int slot : {-1, -2, 1, 3}) Place(slot);
  enemies->MoveReverseExistSceneZombies();
  EXPECT_EQ(Lane(-1), (std::vector<int>{2, 3}));
  EXPECT_EQ(Lane(+1), (std::vector<int>{2, 4}));
}

TEST_F(TurnAdvanceTest, GapCastsSeeZombiesWhereTheyStandMidStep) {
  // A survivor in slot 1 and a zombie stepping from slot 3 to 2: half-way it is still out of the one-unit
  // cast from slot 1, so a quick second turn finds a gap; once the step is over the lane is packed.
  GameObject* survivor = Place(1, "ArmorZombie");
  survivor->GetComponent<Zombie>()->hp = 1;
  GameObject* behind = Place(3);
  behind->GetComponent<Zombie>()->Move();
  engine.RunFrame(kDt);
  ASSERT_NEAR(behind->position().x - kPlayerAt.x, 2.5f, 1e-5);
  std::vector<Zombie*> other;
  std::vector<Zombie*> lane = enemies->GetSameDirExistZombies(-1, 0, other);
  EXPECT_EQ(enemies->GetEmptyIndexInSameDirZombies(lane), 0);
  RunSeconds(0.1f);
  EXPECT_EQ(enemies->GetEmptyIndexInSameDirZombies(lane), -1);
}

}  // namespace
}  // namespace zed
