// The zombie's lane direction and its one-slot step.
#include <gtest/gtest.h>

#include <limits>

#include "enemies/zombie_field.h"

namespace zed {
namespace {

using testing::ZombieField;

class ZombieTest : public ZombieField {
 protected:
  Zombie* At(float offset) {
    GameObject* z = Place(1);
    z->SetPosition({kPlayerAt.x + offset, kPlayerAt.y, kPlayerAt.z});
    Zombie* zombie = z->GetComponent<Zombie>();
    zombie->CalcMoveDir();
    return zombie;
  }
  float X(const Zombie* z) const { return z->gameObject()->position().x - kPlayerAt.x; }
};

TEST_F(ZombieTest, MoveDirPointsTowardsTheHero) {
  struct Case {
    float offset;
    int moveDir;
  } cases[] = {{3, -1}, {0.25f, -1}, {-4, +1}, {0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(At(c.offset)->moveDir, c.moveDir) << "offset " << c.offset;
}

TEST_F(ZombieTest, StepStartsInTheSameFrameAndEndsExactlyOneSlotCloser) {
  Zombie* z = At(3);
  ASSERT_EQ(z->moveDir, -1);
  const float y = z->gameObject()->position().y;
  z->Move();
  EXPECT_NEAR(X(z), 3 - z->speed * kDt, 1e-5);  // before any frame has run
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(X(z), 2);
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(X(z), 2);  // the step is over: nothing drifts on
  EXPECT_FLOAT_EQ(z->gameObject()->position().y, y);
}

TEST_F(ZombieTest, SecondStepHalfWayEndsHalfAUnitShortOfTwoSlots) {
  Zombie* z = At(3);
  z->Move();
  engine.RunFrame(kDt);  // 2 frames of 0.25 units: half-way
  ASSERT_NEAR(X(z), 2.5f, 1e-5);
  z->Move();  // its target is fixed now: one unit beyond 2.5
  RunSeconds(0.25f);
  EXPECT_NEAR(X(z), 1.5f, 1e-5);
}

TEST_F(ZombieTest, MoveReverseStepsOneUnitAwayAtOnce) {
  Zombie* left = At(-2);
  Zombie* right = At(4);
  left->MoveReverse();
  right->MoveReverse();
  EXPECT_FLOAT_EQ(X(left), -3);
  EXPECT_FLOAT_EQ(X(right), 5);
}

TEST_F(ZombieTest, ThrownMidStepStaysOnItsStepPath) {
  GameObject* object = Place(2);
  Zombie* z = object->GetComponent<Zombie>();
  z->Move();
  enemies->RemoveZombie(object);
  object->GetComponent<Rigidbody2D>()->AddForce({1000, 1000});
  engine.RunFrame(kDt);
  engine.RunFrame(kDt);
  // The body flies, but the step routine still places the zombie until its step is over.
  EXPECT_NEAR(X(z), 2 - 3 * z->speed * kDt, 1e-4);
}

}  // namespace
}  // namespace zed
