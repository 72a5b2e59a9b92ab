// The 2D physics system: line casts, switching colliders, trigger-stay, forces, transform sync, teardown and
// the layer matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/box_collider2d.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/rigidbody2d.h"

namespace zed {
namespace {

// The engine's fixed step. Running frames of exactly this length gives one physics step per frame,
// so expected values can be worked out by hand.
constexpr float kStep = Engine::kFixedStep;
// Torque and inertia give radians, while angularVelocity() and rotation() are in degrees.
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Records what its collider overlapped. It keeps the colliders, not just a count, so a test can
// check who was reported and how often.
struct TriggerCounter : Component {
  std::vector<Collider2D*> others;  // one entry per call
  void OnTriggerStay2D(Collider2D* other) override { others.push_back(other); }
  int calls() const { return static_cast<int>(others.size()); }
};

// Switches `target` off the first time it is reported.
struct SwitchOffOnContact : Component {
  // Set by the test after AddComponent. While it is null it matches no collider that is reported.
  Collider2D* target = nullptr;
  void OnTriggerStay2D(Collider2D* other) override {
    if (other == target) target->SetEnabled(false);
  }
};

// What a collider rides on: a body of its own, or its object's Rigidbody2D of some type.
struct BodyKind {
  const char* what;
  bool hasBody;
  // Has no effect when hasBody is false, since Mount then adds no Rigidbody2D.
  BodyType2D type;
};
constexpr BodyKind kBodyKinds[] = {
    {"collider on its own", false, BodyType2D::Static},
    {"dynamic body", true, BodyType2D::Dynamic},
    {"kinematic body", true, BodyType2D::Kinematic},
};

// Sets up a field of boxes and drives it step by step. Casts are static calls that take no step,
// so tests can look at the field between steps as well.
class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine;
  Physics2D* physics = engine.AddSystem(std::make_unique<Physics2D>());

  // Makes a box collider centred on the given point. With the default size of 1 by 1, a box at x =
  // 2 spans 1.5 to 2.5; the distances expected in the tests follow from that.
  BoxCollider2D* Box(const char* name, Vector2 at, int layer = 0, bool trigger = false, Vector2 size = {1, 1}) {
    GameObject* o = engine.CreateObject(name);
    o->SetPosition({at.x, at.y, 0});
    o->layer = layer;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }
  // Gravity is off by default, so a dynamic body stays where it was put unless a test gives it a
  // velocity, a force or a gravity scale.
  static Rigidbody2D* Body(Collider2D* c, BodyType2D type = BodyType2D::Dynamic, float gravityScale = 0) {
    auto* rb = c->gameObject()->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    rb->SetGravityScale(gravityScale);
    return rb;
  }
  // Returns null for a collider without a Rigidbody2D, so callers have to check before using the
  // result.
  static Rigidbody2D* Mount(Collider2D* c, const BodyKind& kind) { return kind.hasBody ? Body(c, kind.type) : nullptr; }
  static TriggerCounter* Counter(Collider2D* c) { return c->gameObject()->AddComponent<TriggerCounter>(); }
  // One frame of exactly one physics step.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.RunFrame(kStep);
  }
  // Destroys every object, so that the next case of a table starts on an empty field.
  void ClearField() {
    while (engine.rootCount() > 0) engine.Destroy(engine.root(0));
    Step();
  }
  static std::string NameOf(const Collider2D* c) { return c ? c->gameObject()->name : "nothing"; }
  static std::string Cast(Vector2 a, Vector2 b, uint32_t mask = Physics2D::kAllLayers) {
    return NameOf(Physics2D::Linecast(a, b, mask));
  }
};

TEST_F(PhysicsTest, LinecastReturnsTheNearestColliderOnTheMask) {
  // Along the x axis the faces lie at 1.5 and 3.5 on the right and at -1.5 and -3.5 on the left.
  // The zone's lower face is at y = 2.5.
  Box("near", {2, 0});
  Box("far", {4, 0});
  Box("wall", {-2, 0}, 3);
  Box("behind", {-4, 0});
  Box("zone", {0, 3}, 5, /*trigger=*/true);
  constexpr uint32_t kAll = Physics2D::kAllLayers;
  // The fraction is the distance to the first face divided by the length of the line: near's face
  // at 1.5 on a line of length 6 gives 0.25. A line that starts inside a collider hits it at once,
  // with fraction 0.
  struct Case {
    const char* what;
    Vector2 start, end;
    uint32_t mask;
    const char* hit;
    float fraction;
  } cases[] = {
      {"from inside a collider", {2, 0}, {6, 0}, kAll, "near", 0},
      {"from inside, zero length", {4.2f, 0}, {4.2f, 0}, kAll, "far", 0},
      {"nearest of two", {0, 0}, {6, 0}, kAll, "near", 1.5f / 6},
      {"nearest of two, other way", {6, 0}, {0, 0}, kAll, "far", 1.5f / 6},
      {"length 1 falls short of a collider 1.6 away", {0.4f, 0}, {1.4f, 0}, kAll, "nothing", 0},
      {"mask skips other layers", {0, 0}, {-6, 0}, 1u << 0, "behind", 3.5f / 6},
      {"mask takes its own layer", {0, 0}, {-6, 0}, 1u << 3, "wall", 1.5f / 6},
      {"trigger on the mask", {0, 0}, {0, 6}, 1u << 5, "zone", 2.5f / 6},
      {"trigger off the mask", {0, 0}, {0, 6}, 1u << 0, "nothing", 0},
      {"inside a collider off the mask", {2, 0}, {6, 0}, 1u << 3, "nothing", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinecastHit hit;
    EXPECT_EQ(NameOf(Physics2D::Linecast(c.start, c.end, c.mask, &hit)), c.hit);
    // The hit details are optional; leaving them out must not change the answer. On a miss
    // hit.collider is null, just like the returned pointer.
    EXPECT_EQ(hit.collider, Physics2D::Linecast(c.start, c.end, c.mask));
    if (!hit.collider) continue;
    EXPECT_NEAR(hit.fraction, c.fraction, 1e-4f);
    // The hit point has to agree with the fraction. When the line starts inside the collider this
    // is the start point itself.
    Vector2 expected = c.start + (c.end - c.start) * c.fraction;
    EXPECT_NEAR(hit.point.x, expected.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expected.y, 1e-4f);
  }
}

TEST_F(PhysicsTest, TriggerStayFiresOnBothSidesEveryStepWhileOverlapping) {
  // Box2D makes no contact between two bodies when neither is dynamic. The zone has no
  // Rigidbody2D, so visitors without a body or with a kinematic one show that trigger calls come
  // for those pairs too.
  for (const BodyKind& kind : kBodyKinds) {
    SCOPED_TRACE(kind.what);
    BoxCollider2D* zone = Box("zone", {0, 0}, 0, /*trigger=*/true);
    // The visitor spans x 0.1 to 1.1 and the zone -0.5 to 0.5, so they overlap without sharing a
    // centre.
    BoxCollider2D* visitor = Box("visitor", {0.6f, 0});
    Mount(visitor, kind);
    TriggerCounter* zoneCalls = Counter(zone);
    TriggerCounter* visitorCalls = Counter(visitor);
    for (int step = 1; step <= 3; ++step) {
      Step();
      // Exactly one call per step and side: a repeated report of the same pair would fail here
      // just as a missing one would.
      ASSERT_EQ(zoneCalls->calls(), step);
      ASSERT_EQ(visitorCalls->calls(), step);
    }
    EXPECT_EQ(zoneCalls->others.back(), visitor);
    EXPECT_EQ(visitorCalls->others.back(), zone);
    // At x = 5 the boxes are far apart. Both counts stay at 3, so moving the object by its
    // transform ends the calls with no last one for leaving.
    visitor->gameObject()->SetPosition({5, 0, 0});
    Step(2);
    EXPECT_EQ(zoneCalls->calls(), 3);
    EXPECT_EQ(visitorCalls->calls(), 3);
    ClearField();
  }
}

TEST_F(PhysicsTest, ASwitchedOffColliderIsNeitherCastNorTriggeredUntilSwitchedOnAgain) {
  enum class Switch { Collider, Object };
  struct Case {
    const char* what;
    bool switchZone;  // else the visitor
    Switch how;
  } cases[] = {
      {"visitor's collider", false, Switch::Collider},
      {"visitor's object", false, Switch::Object},
      {"trigger's collider", true, Switch::Collider},
      {"trigger's object", true, Switch::Object},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Zone and visitor sit on different layers so that a mask can pick out one of them, although
    // they overlap.
    BoxCollider2D* zone = Box("zone", {0, 0}, 1, /*trigger=*/true);
    BoxCollider2D* visitor = Box("visitor", {0.6f, 0}, 2);
    Body(visitor);
    TriggerCounter* zoneCalls = Counter(zone);
    TriggerCounter* visitorCalls = Counter(visitor);
    BoxCollider2D* target = c.switchZone ? zone : visitor;
    Vector2 center = target->gameObject()->position().xy();
    // Restricts the casts to the collider being switched; otherwise the other box could be hit and
    // hide a wrong result.
    uint32_t mask = 1u << target->gameObject()->layer;
    auto setOn = [&](bool on) {
      if (c.how == Switch::Collider) {
        target->SetEnabled(on);
      } else {
        target->gameObject()->SetActive(on);
      }
    };
    Step();
    ASSERT_EQ(zoneCalls->calls(), 1);

    setOn(false);  // no step in between: casts see it at once
    // This short line starts inside the collider, the one below crosses it from outside. Both ways
    // of being hit have to stop.
    EXPECT_EQ(Cast(center, center + Vector2{0, 0.1f}, mask), "nothing");
    EXPECT_EQ(Cast({-5, 0}, {5, 0}, mask), "nothing");
    Step(2);
    // Whichever side is switched off, both sides stop being called: a pair needs both colliders to
    // be on.
    EXPECT_EQ(zoneCalls->calls(), 1);
    EXPECT_EQ(visitorCalls->calls(), 1);

    setOn(true);
    // Back on, it is found again before a step has run, and the single step below brings one
    // further call on each side.
    EXPECT_EQ(Cast(center, center + Vector2{0, 0.1f}, mask), target->gameObject()->name);
    EXPECT_EQ(Cast({-5, 0}, {5, 0}, mask), target->gameObject()->name);
    Step();
    EXPECT_EQ(zoneCalls->calls(), 2);
    EXPECT_EQ(visitorCalls->calls(), 2);
    ClearField();
  }
}

TEST_F(PhysicsTest, AHookThatSwitchesAColliderOffEndsTheCallsForThatPair) {
  BoxCollider2D* zone = Box("zone", {0, 0}, 0, /*trigger=*/true);
  // The two visitors overlap the zone from opposite sides, so it has two pairs to report in the
  // same step.
  BoxCollider2D* first = Box("first", {0.5f, 0});
  BoxCollider2D* second = Box("second", {-0.5f, 0});
  // Added before the counter, so it sees each contact first. When first is reported it goes off,
  // and the remaining calls of that pair have to be dropped.
  zone->gameObject()->AddComponent<SwitchOffOnContact>()->target = first;
  TriggerCounter* zoneCalls = Counter(zone);  // runs after the switch on the same object
  TriggerCounter* firstCalls = Counter(first);
  TriggerCounter* secondCalls = Counter(second);
  Step();
  EXPECT_EQ(zoneCalls->others, std::vector<Collider2D*>{second});
  // Zero here also requires the trigger's side to be called first. If first had been told earlier,
  // it would have counted one call before being switched off.
  EXPECT_EQ(firstCalls->calls(), 0);
  // The other pair is not affected by the switch and gets its normal calls.
  EXPECT_EQ(secondCalls->calls(), 1);
}

TEST_F(PhysicsTest, OneStepOfForceAndTorqueChangesTheVelocitiesOnceThenStops) {
  struct Case {
    const char* what;
    float mass, inertia, gravityScale;
    Vector2 force;
    float torque;
  } cases[] = {
      {"thrown right", 1, 1, 0, {1000, 600}, 200},
      {"thrown left, hardest", 1, 1, 0, {-1199, 1199}, -399},
      {"heavier, lighter inertia", 2.5f, 0.5f, 0, {300, -100}, 50},
      {"gravity alone", 1, 1, 1, {0, 0}, 0},
  };
  const Vector2 g = physics->gravity();
  ASSERT_EQ(g, (Vector2{0, -9.81f}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxCollider2D* box = Box("zombie", {0, 0}, 0, false, {0.8f, 1.6f});
    Rigidbody2D* rb = Body(box, BodyType2D::Dynamic, c.gravityScale);
    rb->SetMass(c.mass);
    rb->SetInertia(c.inertia);
    // With gravity the box would fall during the wait, so this part is for the weightless cases.
    // It checks that a force reaches a body that has gone to sleep.
    if (c.gravityScale == 0) {
      Step(40);  // stands still long enough for Box2D to put it to sleep
      EXPECT_EQ(box->gameObject()->position(), (Vector3{0, 0, 0}));
    }
    Vector3 before = box->gameObject()->position();
    rb->AddForce(c.force * 0.5f);  // forces added before a step add up
    rb->AddForce(c.force * 0.5f);
    rb->AddTorque(c.torque);
    Step();
    // Acceleration times one step. In the heavier case x is 300 / 2.5 * kStep = 120 * kStep; with
    // gravity alone it is -9.81 * kStep in y.
    Vector2 dv = (c.force * (1 / c.mass) + g * c.gravityScale) * kStep;
    Vector2 v = rb->velocity();
    // The tolerance grows with the expected value but keeps a floor of 1e-3, because some expected
    // values are 0.
    EXPECT_NEAR(v.x, dv.x, 1e-3f * (1 + std::fabs(dv.x)));
    EXPECT_NEAR(v.y, dv.y, 1e-3f * (1 + std::fabs(dv.y)));
    // Torque over inertia gives radians per second squared. For the heavier case that is 50 / 0.5
    // = 100, times the step, turned into degrees.
    float dw = c.torque / c.inertia * kStep * kRadToDeg;
    EXPECT_NEAR(rb->angularVelocity(), dw, 1e-3f * (1 + std::fabs(dw)));
    // The pose is written back to the object.
    Vector3 moved = box->gameObject()->position() - before;
    // The new velocity is used for the whole step: velocity is updated first and the position
    // after it. Using the old velocity would leave the box where it was.
    EXPECT_NEAR(moved.x, v.x * kStep, 1e-4f);
    EXPECT_NEAR(moved.y, v.y * kStep, 1e-4f);
    EXPECT_NEAR(box->gameObject()->rotation(), dw * kStep, 1e-3f);

    Step();  // the force is gone; only gravity acts
    // A force that was not cleared after its step would add the same change again. Gravity is the
    // one part that still acts, scaled per body.
    EXPECT_NEAR(rb->velocity().x, v.x + g.x * c.gravityScale * kStep, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, v.y + g.y * c.gravityScale * kStep, 1e-3f);
    EXPECT_NEAR(rb->angularVelocity(), dw, 1e-3f * (1 + std::fabs(dw)));
    ClearField();
  }
}

TEST_F(PhysicsTest, InertiaDefaultsToThatOfTheCollidersAreaAboutTheCentreOfMass) {
  struct Case {
    const char* what;
    Vector2 size, offset;
    float mass;
  } cases[] = {
      {"unit box", {1, 1}, {0, 0}, 1},
      {"heavier", {1, 1}, {0, 0}, 3},
      {"off-centre box", {1, 1}, {1, 0}, 1},
      {"tall box", {0.8f, 1.6f}, {0, 0.8f}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxCollider2D* box = Box("box", {0, 0}, 0, false, c.size);
    box->offset = c.offset;
    Rigidbody2D* rb = Body(box);
    rb->SetMass(c.mass);
    // Takes up the size, offset and mass just set without running a step, so the inertia can be
    // read before anything moves.
    physics->Sync();
    // A rectangle's inertia about its own centre: the unit box gives 1 * (1 + 1) / 12 = 0.167, the
    // tall one 2 * (0.64 + 2.56) / 12 = 0.533. The offset does not enter; measured about the
    // object's origin, the off-centre box would have 1 more.
    float expected = c.mass * (c.size.x * c.size.x + c.size.y * c.size.y) / 12;
    EXPECT_NEAR(rb->inertia(), expected, 1e-5f);
    rb->AddTorque(1);
    Step();
    // Checks that the simulation turns the body with the same inertia that the getter reports: for
    // the unit box a torque of 1 gives 6 radians per second squared.
    EXPECT_NEAR(rb->angularVelocity(), 1 / expected * kStep * kRadToDeg, 1e-3f);
    ClearField();
  }
}

TEST_F(PhysicsTest, AnObjectMovedByTransformIsCastAtItsNewPlaceInTheSameFrame) {
  for (const BodyKind& kind : kBodyKinds) {
    SCOPED_TRACE(kind.what);
    BoxCollider2D* box = Box("box", {5, 0});
    Rigidbody2D* rb = Mount(box, kind);
    if (rb) rb->SetVelocity({1, 0});
    Step();
    // No step follows before the casts, so the cast has to take up the changed transform by
    // itself.
    box->gameObject()->SetPosition({1, 0, 0});
    LinecastHit hit;
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {2, 0}, Physics2D::kAllLayers, &hit), box);
    // The box now spans 0.5 to 1.5. The cast after this one runs through its old place around x =
    // 5, which has to be empty.
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-4f);
    EXPECT_EQ(Cast({3, 0}, {7, 0}), "nothing");
    if (rb) {  // the move keeps the velocity
      Step();
      EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
      // The step starts from the new place: 1 plus one step at velocity 1. Had the body kept its
      // own pose, the object would jump back to about 5.
      EXPECT_NEAR(box->gameObject()->position().x, 1 + kStep, 1e-5f);
    }
    ClearField();
  }
}

TEST_F(PhysicsTest, ACollidersBodyFollowsARigidbodyAddedLater) {
  BoxCollider2D* box = Box("box", {0, 0});
  Step();
  EXPECT_EQ(physics->bodyCount(), 1u);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  // By now the collider already has a body of its own, so the step below has to move it over to
  // the rigidbody's.
  Rigidbody2D* rb = Body(box);
  rb->SetVelocity({2, 0});
  Step();
  EXPECT_EQ(physics->bodyCount(), 1u);  // the collider's static body made way for the rigidbody's
  EXPECT_EQ(box->attachedRigidbody(), rb);
  // The object moves with velocity 2 for one step, which shows that the collider no longer rides
  // on a body that stays still.
  EXPECT_NEAR(box->gameObject()->position().x, 2 * kStep, 1e-5f);
  EXPECT_EQ(Cast({2 * kStep, 0}, {2 * kStep, 0.1f}), "box");
}

TEST_F(PhysicsTest, DestroyedObjectsLoseTheirBodies) {
  BoxCollider2D* wall = Box("wall", {0, 0});
  // A child with its own collider and no Rigidbody2D gets its own body, so the four bodies are
  // wall, post, zombie and zone.
  GameObject* post = engine.CreateObject("post", wall->gameObject());
  post->SetLocalPosition({0, 3, 0});
  post->AddComponent<BoxCollider2D>();
  BoxCollider2D* zombie = Box("zombie", {3, 0});
  Body(zombie);
  BoxCollider2D* zone = Box("zone", {6, 0}, 0, /*trigger=*/true);
  Step();
  EXPECT_EQ(physics->bodyCount(), 4u);

  engine.Destroy(zombie->gameObject());
  // The collider leaves the casts inside Destroy, while the body is counted out after the next
  // step.
  EXPECT_EQ(Cast({3, -2}, {3, 2}), "nothing");  // gone from casts at once
  Step();
  EXPECT_EQ(physics->bodyCount(), 3u);

  engine.Destroy(wall->gameObject());  // the child's collider goes with it
  engine.Destroy(zone->gameObject());
  Step();
  EXPECT_EQ(physics->bodyCount(), 0u);
  // The horizontal line passes the places of wall, zombie and zone, the vertical one those of wall
  // and post.
  EXPECT_EQ(Cast({-10, 0}, {10, 0}), "nothing");
  EXPECT_EQ(Cast({0, -10}, {0, 10}), "nothing");
}

TEST_F(PhysicsTest, TheLayerMatrixKeepsLayersApart) {
  for (bool collide : {true, false}) {
    SCOPED_TRACE(collide ? "layers collide" : "layers kept apart");
    // The matrix belongs to the physics system and is not reset by ClearField, so each pass sets
    // it. It is symmetric: set as (2, 1), it is read back as (1, 2).
    physics->SetLayerCollision(2, 1, collide);
    EXPECT_EQ(physics->GetLayerCollision(1, 2), collide);
    Box("wall", {2, 0}, 1, false, {1, 4});
    BoxCollider2D* zone = Box("zone", {0, 0}, 1, /*trigger=*/true);
    // The ball starts wholly inside the zone. Wall and zone share layer 1, so one matrix entry
    // governs both the solid contact and the trigger.
    BoxCollider2D* ball = Box("ball", {0, 0}, 2, false, {0.5f, 0.5f});
    Body(ball)->SetVelocity({10, 0});
    TriggerCounter* zoneCalls = Counter(zone);
    Step();
    EXPECT_EQ(zoneCalls->calls(), collide ? 1 : 0);
    Step(29);
    float x = ball->gameObject()->position().x;
    if (collide) {
      // The wall's left face is at 2 - 0.5 = 1.5 and half the ball is 0.25, so it comes to rest at
      // 1.25.
      EXPECT_NEAR(x, 1.25f, 0.05f);  // resting against the wall
    } else {
      // Nothing slows the ball down, so after 30 steps at velocity 10 it has travelled 300 *
      // kStep.
      EXPECT_GT(x, 5.0f);  // went through it
    }
    ClearField();
  }
}

TEST_F(PhysicsTest, BadInputIsReportedAndLosesNothing) {
  std::vector<std::string> errors;
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  BoxCollider2D* box = Box("box", {0, 0});
  Rigidbody2D* rb = Body(box);
  rb->SetMass(2);
  Step();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each case does one wrong thing in act and then asks intact whether the earlier state still
  // holds. The cases share one box and run in this order, so what one leaves behind is there for
  // the next.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<bool()> intact;
  } cases[] = {
      {"negative mass", [&] { rb->SetMass(-1); }, [&] { return rb->mass() == 2; }},
      {"zero inertia", [&] { rb->SetInertia(0); }, [&] { return rb->inertia() > 0; }},
      {"non-finite force", [&] { rb->AddForce({nan, 0}); },
       [&] {
         // A force takes effect in a step, so the check has to run one before it can tell that
         // nothing was added.
         Step();
         return rb->velocity() == Vector2{0, 0};
       }},
      {"layer pair out of range", [&] { physics->SetLayerCollision(32, 0, false); },
       [&] { return physics->GetLayerCollision(0, 0) && physics->GetLayerCollision(31, 0); }},
      {"non-finite cast", [&] { Physics2D::Linecast({nan, 0}, {1, 0}); }, [&] { return Cast({-2, 0}, {2, 0}) == "box"; }},
      {"box of no size, reported once",
       [&] {
         // The bad size is reported once over two syncs, and casts go on using the last good
         // shape. The size is not put back, and the next case still expects exactly one error, so
         // it must not be reported again there either.
         box->size = {0, 1};
         physics->Sync();
         physics->Sync();
       },
       [&] { return Cast({-2, 0}, {2, 0}) == "box"; }},
      {"object on a layer out of range, reported once",
       [&] {
         box->gameObject()->layer = 40;
         physics->Sync();
         physics->Sync();
       },
       [&] {
         // Valid layers run from 0 to 31, so on layer 40 the box cannot match a mask and drops out
         // of casts. Back on layer 0 it has to return with its shape.
         bool unseen = Cast({-2, 0}, {2, 0}) == "nothing";
         box->gameObject()->layer = 0;
         return unseen && Cast({-2, 0}, {2, 0}) == "box";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    errors.clear();
    c.act();
    // Counted before intact runs, so messages from its own steps and casts are not included.
    // Exactly one error means neither silence nor a repeat for every sync.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(c.intact());
  }
}

}  // namespace
}  // namespace zed
