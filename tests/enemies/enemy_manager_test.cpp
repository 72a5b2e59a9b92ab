// The zombie pools, the opening field, the kinds by score, the return of thrown zombies and an empty pool.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "enemies/zombie_field.h"

namespace zed {
namespace {

using testing::ZombieField;

// Checks how EnemyManager lends zombies from three pools, puts them on the field and takes them
// back. A GetQueue call hands out a zombie without listing it; Place, CreateZombie and
// CreateStartZombies also put it on existSceneZombies, and ResetEnemy returns the listed ones. A
// thrown zombie leaves the list at once but counts as flying until its timer returns it. The tests
// therefore follow the pool sizes, the field list and the container's child count together.
class EnemyManagerTest : public ZombieField {
 protected:
  nlohmann::json Dump() const {
    nlohmann::json dump;
    enemies->Describe(dump);
    return dump;
  }
  // These zombies are not put on the field list, so the pool stays empty for the rest of the test.
  GameObject* TakeAllZombies1() {
    GameObject* last = nullptr;
    while (!enemies->zombies1.empty()) last = enemies->GetQueueZombie1(SlotPosition(3));
    return last;
  }
};

TEST_F(EnemyManagerTest, PoolsHold21IdleZombiesOfEachKindInTheContainer) {
  EXPECT_EQ(Dump()["pools"], (nlohmann::json{{"zombies1", 21}, {"zombies2", 21}, {"armorZombies", 21}}));
  EXPECT_EQ(container->childCount(), 63u);
  for (std::size_t i = 0; i < container->childCount(); ++i) EXPECT_FALSE(container->child(i)->activeSelf());
  for (GameObject* z : enemies->armorZombies) EXPECT_EQ(z->GetComponent<Zombie>()->name, "ArmorZombie");
  // The hero stands off the origin, so a manager that left this at zero would fail here.
  EXPECT_EQ(enemies->playerVector, kPlayerAt);
}

TEST_F(EnemyManagerTest, OpeningFieldHasOneZombieAtEachDistanceFacingAndWalkingToTheHero) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    Random::Seed(seed);
    // Returns the previous seed's nine zombies, so each round starts from 63 idle ones.
    enemies->ResetEnemy();
    enemies->CreateStartZombies();
    ASSERT_EQ(enemies->existSceneZombies.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
      GameObject* z = enemies->existSceneZombies[i];
      const float offset = z->position().x - kPlayerAt.x;
      // The side may be either one, so only the distance is fixed: index 0 stands 1 unit away and
      // index 8 stands 9 away.
      EXPECT_FLOAT_EQ(std::abs(offset), static_cast<float>(i + 1)) << "seed " << seed;  // by distance
      EXPECT_FLOAT_EQ(z->position().y, kPlayerAt.y - 0.015f);
      // Scale and offset share a sign: positive on the right of the hero, negative on the left.
      EXPECT_GT(z->localScale().x * offset, 0) << "faces the hero";
      EXPECT_EQ(z->GetComponent<Zombie>()->moveDir, offset < 0 ? 1 : -1);
      EXPECT_TRUE(z->activeSelf());
      EXPECT_EQ(z->parent(), container);
    }
    EXPECT_EQ(IdleZombies(), 63 - 9);
  }
}

TEST_F(EnemyManagerTest, ArmouredZombiesComeOnlyFromAScoreOf300) {
  struct Case {
    int score;
    int minArmor, maxArmor;
  } cases[] = {{299, 0, 0}, {300, 30, 100}};  // 3 % of 2000 is 60
  // With 60 expected and a standard deviation of about 7.6, the bounds 30 and 100 lie roughly four
  // and five deviations out. The fixture's fixed seed keeps the draws repeatable.
  for (const Case& c : cases) {
    BareGameManager(c.score);
    int armor = 0;
    for (int i = 0; i < 2000; ++i) {
      GameObject* z = enemies->CreateRandomZombie(SlotPosition(5));
      const std::string& kind = z->GetComponent<Zombie>()->name;
      armor += kind == "ArmorZombie";
      EXPECT_EQ(z->GetComponent<Zombie>()->hp, kind == "ArmorZombie" ? 2 : 1);
      EXPECT_EQ(z->parent(), container);
      // CreateRandomZombie does not list the zombie. Listing it and resetting at once puts it
      // back, otherwise 2000 draws would drain pools of 21.
      enemies->existSceneZombies.push_back(z);
      enemies->ResetEnemy();
    }
    EXPECT_GE(armor, c.minArmor) << "score " << c.score;
    EXPECT_LE(armor, c.maxArmor) << "score " << c.score;
    // Each case makes its own GameManager, so the one with the old score goes first.
    engine.Destroy(game->gameObject());
  }
}

TEST_F(EnemyManagerTest, RecycledZombieFacesAndWalksFromItsNewSide) {
  // Every Zombie1 goes out on the right, spinning, and comes back; the first back is taken on the left.
  std::vector<GameObject*> taken;
  while (!enemies->zombies1.empty()) taken.push_back(enemies->GetQueueZombie1(SlotPosition(4)));
  // Each zombie goes back with a right-hand facing, a spin, a velocity and a tilt, so that
  // whatever is not cleared on reuse shows up below.
  for (GameObject* z : taken) {
    enemies->CalcFlip(z->position(), z->GetComponent<Zombie>());
    z->GetComponent<Rigidbody2D>()->SetAngularVelocity(360);
    z->GetComponent<Rigidbody2D>()->SetVelocity({5, 5});
    z->SetRotation(45);
    enemies->InsertQueueZombie1(z);
  }
  GameObject* first = taken.front();
  // Makes sure the old facing is the opposite of the one expected below; otherwise the check could
  // pass without a flip.
  ASSERT_GT(first->localScale().x, 0);

  GameObject* z = Place(-4, "Zombie1");
  // The pool is first in, first out: the zombie returned first is lent first.
  ASSERT_EQ(z, first);
  EXPECT_LT(z->localScale().x, 0) << "faces right, towards the hero";
  EXPECT_EQ(z->GetComponent<Zombie>()->moveDir, +1);
  EXPECT_EQ(z->rotation(), 0);
  EXPECT_EQ(z->GetComponent<Rigidbody2D>()->angularVelocity(), 0);
  EXPECT_EQ(z->GetComponent<Rigidbody2D>()->velocity(), (Vector2{0, 0}));
  z->GetComponent<Zombie>()->Move();
  RunSeconds(0.2f);
  // One step towards the hero takes it from slot -4 to slot -3, which Lane reports as 3.
  EXPECT_EQ(Lane(-1), (std::vector<int>{3}));
  EXPECT_EQ(z->rotation(), 0) << "it does not go on spinning";
}

TEST_F(EnemyManagerTest, ThrownZombieReturnsHalfASecondLaterEvenAcrossAReset) {
  enemies->CreateStartZombies();
  GameObject* thrown = enemies->existSceneZombies.front();
  const std::string kind = thrown->GetComponent<Zombie>()->name;
  enemies->RemoveZombie(thrown);
  EXPECT_EQ(enemies->existSceneZombies.size(), 8u);
  EXPECT_EQ(Dump()["flying"], 1);
  RunSeconds(0.2f);
  enemies->ResetEnemy();
  EXPECT_TRUE(enemies->existSceneZombies.empty());
  // The opening field leaves 54 idle and the reset returns the 8 still listed. The thrown one is
  // no longer listed, so it stays out until its own time is up.
  EXPECT_EQ(IdleZombies(), 62);
  EXPECT_TRUE(thrown->activeSelf());
  // Now 18 frames, or 0.45 s, since the throw: still flying. The next 3 make 0.525 s, past the
  // half second.
  RunSeconds(0.25f);
  EXPECT_EQ(Dump()["flying"], 1);
  RunSeconds(0.075f);
  EXPECT_EQ(IdleZombies(), 63);
  EXPECT_EQ(Dump()["flying"], 0);
  EXPECT_FALSE(thrown->activeSelf());
  // The kind at the front of the opening field depends on the draw, so the pool is picked by name.
  // A returning zombie joins at the back.
  const auto& pool = kind == "Zombie1" ? enemies->zombies1 : kind == "Zombie2" ? enemies->zombies2 : enemies->armorZombies;
  EXPECT_EQ(pool.back(), thrown);
}

TEST_F(EnemyManagerTest, BareArmouredZombieComesBackHelmetedWithTwoHp) {
  GameObject* z = Place(1, "ArmorZombie");
  // Sets by hand the state of a zombie that has lost both its helmet and its last hit point.
  z->GetComponent<Zombie>()->hp = 0;
  z->GetComponent<SpriteRenderer>()->sprite = &testing::kBareArmorSprite;
  enemies->RemoveZombie(z);
  RunSeconds(0.55f);
  while (enemies->armorZombies.front() != z) enemies->GetQueueArmorZombie(SlotPosition(5));
  // The loop above has lent out every zombie ahead of z, so this call must return z itself.
  GameObject* again = enemies->GetQueueArmorZombie(SlotPosition(2));
  ASSERT_EQ(again, z);
  EXPECT_EQ(z->GetComponent<Zombie>()->hp, 2);
  EXPECT_EQ(z->GetComponent<SpriteRenderer>()->sprite, &testing::kArmorSprite);
  EXPECT_TRUE(z->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(EnemyManagerTest, EmptyPoolLendsAnotherKindThenGrowsByOne) {
  std::vector<std::string> log;
  // Collects log lines until the test ends, so that a loan, which logs nothing, can be told from a
  // newly made zombie.
  ScopedLogSink sink([&](LogLevel, std::string_view line) { log.emplace_back(line); });
  TakeAllZombies1();
  // Drawn Zombie1 or Zombie2, every arrival comes, on its spot, as a Zombie2 while Zombie2s are idle.
  for (int i = 0; i < 10; ++i) enemies->CreateZombie(SlotPosition(-10));
  ASSERT_EQ(enemies->existSceneZombies.size(), 10u);
  for (GameObject* z : enemies->existSceneZombies) {
    EXPECT_EQ(z->GetComponent<Zombie>()->name, "Zombie2");
    EXPECT_EQ(z->position(), SlotPosition(-10));
    EXPECT_LT(z->localScale().x, 0);
  }
  // Ten arrivals were all met by loans: 11 Zombie2s are still idle and nothing was made.
  EXPECT_TRUE(log.empty());

  // Below a score of 300 the idle armoured zombies never stand in: the pool grows instead.
  while (!enemies->zombies2.empty()) enemies->GetQueueZombie2(SlotPosition(3));
  // Both plain pools are empty now, so this arrival forces a new zombie of the drawn kind.
  enemies->CreateZombie(SlotPosition(10));
  ASSERT_EQ(enemies->existSceneZombies.size(), 11u);
  GameObject* extra = enemies->existSceneZombies.back();
  const std::string kind = extra->GetComponent<Zombie>()->name;
  EXPECT_NE(kind, "ArmorZombie");
  EXPECT_TRUE(extra->activeSelf());
  EXPECT_EQ(extra->position(), SlotPosition(10));
  EXPECT_GT(extra->localScale().x, 0);
  EXPECT_EQ(extra->GetComponent<Zombie>()->moveDir, -1);
  // The 63 pooled zombies plus the new one, which also belongs to the container.
  EXPECT_EQ(container->childCount(), 64u);
  EXPECT_EQ(log, (std::vector<std::string>{"Zombie pool empty, made one more : " + kind}));
  EXPECT_EQ(enemies->armorZombies.size(), 21u);

  // From 300 on an armoured zombie stands in before anything is made.
  BareGameManager(300);
  enemies->CreateZombie(SlotPosition(10));
  EXPECT_EQ(enemies->existSceneZombies.back()->GetComponent<Zombie>()->name, "ArmorZombie");
  // Still 64: the armoured zombie was lent, not made.
  EXPECT_EQ(container->childCount(), 64u);
}

TEST_F(EnemyManagerTest, DumpListsTheFieldInOrder) {
  GameObject* near = Place(1, "ArmorZombie");
  Place(-2, "Zombie2");
  // Only the first zombie's collider goes off, so the dump must read the flag from each zombie.
  near->GetComponent<BoxCollider2D>()->SetEnabled(false);
  enemies->SetRestOneTurnCreateZombie(true);
  nlohmann::json dump = Dump();
  ASSERT_EQ(dump["zombies"].size(), 2u);
  // Compares the whole object, so an added, missing or renamed key fails too. With the hero at (2,
  // -1), slot 1 gives x 3 and y -1.015.
  EXPECT_EQ(dump["zombies"][0], (nlohmann::json{{"name", "ArmorZombie"},
                                                {"x", kPlayerAt.x + 1},
                                                {"y", kPlayerAt.y - 0.015f},
                                                {"hp", 2},
                                                {"moveDir", -1},
                                                {"scaleX", 1.0f},
                                                {"collider", false},
                                                {"sprite", "Sprite/Zombies/ArmorZombie_0.png"}}));
  EXPECT_EQ(dump["zombies"][1]["name"], "Zombie2");
  EXPECT_EQ(dump["zombies"][1]["scaleX"], -1.0f);
  EXPECT_EQ(dump["zombies"][1]["collider"], true);
  EXPECT_EQ(dump["enemy"], (nlohmann::json{{"restOneTurnCreateZombie", true}}));
  EXPECT_EQ(dump["flying"], 0);
  EXPECT_EQ(dump["helmets"], 0);
}

}  // namespace
}  // namespace zed
