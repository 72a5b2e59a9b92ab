// The throw zones (throw, helmet, camera shake) and the game-over zone on the hero's spot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "enemies/zombie_field.h"

namespace zed {
namespace {

using testing::ZombieField;

// Strikes zombies through the two throw zones and walks them into the game-over zone, then checks
// the outcome. ThrowZombie takes the struck zombie's collider and changes hp, collider and field
// list at once, while flight, camera shake and the return to the pool show only as frames run. So
// the tests check the immediate state first and then advance time in frames of 1/40 s. The
// game-over test also needs a GameManager, whose gameOverCheck flag carries the result.
class ZonesTest : public ZombieField {};

TEST_F(ZonesTest, StruckZombieFliesOffUpwardAndSpinsAwayFromTheHero) {
  for (int side : {+1, -1}) {
    SCOPED_TRACE(side);
    GameObject* z = Place(side);
    const Vector3 start = z->position();
    auto* collider = z->GetComponent<BoxCollider2D>();
    ThrowZone* zone = side > 0 ? static_cast<ThrowZone*>(rightZone) : leftZone;
    zone->ThrowZombie(collider);
    EXPECT_EQ(z->GetComponent<Zombie>()->hp, 0);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(enemies->existSceneZombies.empty()) << "off the field list at once";
    RunSeconds(0.1f);
    auto* body = z->GetComponent<Rigidbody2D>();
    // Multiplying by side lets one set of checks serve both directions: on the left, a negative
    // velocity times -1 is positive again.
    EXPECT_GT(body->velocity().x * side, 0);
    EXPECT_GT(body->velocity().y, 0);
    EXPECT_GT(body->angularVelocity() * side, 0);
    EXPECT_GT((z->position().x - start.x) * side, 0.5f);
    EXPECT_GT(z->position().y - start.y, 0.5f);
    // With the 4 frames above, these 18 make 22 frames, or 0.55 s, just past the half second of
    // flight.
    RunSeconds(0.45f);
    EXPECT_FALSE(z->activeSelf()) << "back in its pool after half a second";
    EXPECT_EQ(z->rotation(), 0);
    EXPECT_EQ(body->angularVelocity(), 0);
  }
}

TEST_F(ZonesTest, StrikeShakesTheCameraAndItComesBackToRest) {
  GameObject* camera = engine.FindWithTag("MainCamera");
  const Vector3 rest = camera->position();
  rightZone->ThrowZombie(Place(1)->GetComponent<BoxCollider2D>());
  bool moved = false;
  for (int i = 0; i < 6; ++i) {
    engine.RunFrame(kDt);
    moved = moved || !(camera->position() == rest);
  }
  EXPECT_TRUE(moved);
  RunSeconds(0.1f);
  // Exact equality, so repeated strikes cannot make the camera drift.
  EXPECT_EQ(camera->position(), rest);

  // Without a shaking camera the throw still happens.
  leftZone->shakeCamera = nullptr;
  GameObject* z = Place(-1);
  leftZone->ThrowZombie(z->GetComponent<BoxCollider2D>());
  EXPECT_FALSE(z->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(ZonesTest, HelmetFliesOffAndIsGoneAfterHalfASecond) {
  GameObject* z = Place(-1, "ArmorZombie");
  leftZone->ThrowZombie(z->GetComponent<BoxCollider2D>());
  GameObject* helmet = engine.Find("Helmet");
  ASSERT_NE(helmet, nullptr);
  EXPECT_EQ(ThrowZone::LiveHelmetCount(), 1);
  EXPECT_EQ(z->GetComponent<Zombie>()->hp, 1);
  RunSeconds(0.1f);
  EXPECT_LT(helmet->GetComponent<Rigidbody2D>()->velocity().x, 0) << "to the left";
  EXPECT_GT(helmet->GetComponent<Rigidbody2D>()->velocity().y, 0);
  // Holds because the fixture turns off collisions between the helmet and zombie layers.
  EXPECT_NEAR(z->position().x, SlotPosition(-1).x, 1e-5) << "the zombie keeps its slot";
  EXPECT_NEAR(z->position().y, SlotPosition(-1).y, 1e-5);
  RunSeconds(0.3f);
  EXPECT_EQ(ThrowZone::LiveHelmetCount(), 1);
  // The helmet still lives after 16 frames (0.4 s); these 6 bring it to 0.55 s.
  RunSeconds(0.15f);
  EXPECT_EQ(engine.Find("Helmet"), nullptr);
  EXPECT_EQ(ThrowZone::LiveHelmetCount(), 0);
}

TEST_F(ZonesTest, GameOverZoneEndsTheRunOnceForAListedZombieOnly) {
  struct Case {
    const char* name;
    bool colliderOn;
    bool armed;
    bool clears;
  } cases[] = {
      {"Zombie1", true, true, true},      {"Zombie2", true, true, true},   {"ArmorZombie", true, true, true},
      {"TutoZombie", true, true, false},  // not a kind of this scene
      {"Zombie1", false, true, false},    // thrown: its collider is off
      {"Zombie1", true, false, false},    // the sequence has already started
  };
  BareGameManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.colliderOn ? " on" : " off") + (c.armed ? " armed" : ""));
    enemies->ResetEnemy();
    GameObject* z = Place(1);
    z->GetComponent<Zombie>()->name = c.name;
    z->GetComponent<BoxCollider2D>()->SetEnabled(c.colliderOn);
    game->gameOverCheck = c.armed;
    // From slot 1 the 0.8 wide box starts 0.6 from the hero and the 0.6 wide trigger ends at 0.3,
    // so they overlap only once the zombie steps to slot 0.
    z->GetComponent<Zombie>()->Move();
    RunSeconds(0.3f);
    // The flag stays set only for an armed case that must not clear it, which here is TutoZombie.
    EXPECT_EQ(game->gameOverCheck, c.armed && !c.clears);
    // The object came from the Zombie1 pool, so it gets its own kind back before the next pass
    // resets the field.
    z->GetComponent<Zombie>()->name = "Zombie1";
  }
}

TEST_F(ZonesTest, DumpShowsWhereEachZoneStands) {
  rightZone->gameObject()->SetPosition({kPlayerAt.x + 23 + 1, kPlayerAt.y - 14, 0});  // as a map move puts it
  nlohmann::json dump;
  // The zones write into one shared json, so each must add its own key without wiping the others.
  for (Component* zone : {static_cast<Component*>(rightZone), static_cast<Component*>(leftZone),
                          static_cast<Component*>(engine.Find("GameOverZone")->GetComponent<GameOverZone>())})
    zone->Describe(dump);
  EXPECT_EQ(dump["zones"], (nlohmann::json{{"right", {kPlayerAt.x + 24, kPlayerAt.y - 14}},
                                           {"left", {kPlayerAt.x, kPlayerAt.y}},
                                           {"gameOver", {kPlayerAt.x, kPlayerAt.y}}}));
}

}  // namespace
}  // namespace zed
