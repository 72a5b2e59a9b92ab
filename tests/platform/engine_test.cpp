// The engine's object model and frame lifecycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"

namespace zed {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Shared log that Hooks and Spawner append to. It is global so that hooks can write to it without
// a reference to the fixture. Comparing the whole vector checks the order and also that no extra
// hook ran.
std::vector<std::string> gTrace;

struct Hooks : Component {
  std::string tag;
  explicit Hooks(std::string t) : tag(std::move(t)) {}
  void Awake() override { gTrace.push_back(tag + ".Awake"); }
  void OnEnable() override { gTrace.push_back(tag + ".OnEnable"); }
  void OnDisable() override { gTrace.push_back(tag + ".OnDisable"); }
  void Start() override { gTrace.push_back(tag + ".Start"); }
  void Update() override { gTrace.push_back(tag + ".Update"); }
  void OnDestroy() override { gTrace.push_back(tag + ".OnDestroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  // gTrace outlives a test while the engine member is built anew for it, so entries left by an
  // earlier test have to be dropped here.
  void SetUp() override { gTrace.clear(); }
  Engine engine;
};

TEST_F(EngineTest, HooksRunInLifecycleOrder) {
  GameObject* o = engine.CreateObject("a");
  o->AddComponent<Hooks>("a");
  // The object is already active, so Awake and OnEnable run inside AddComponent; Start waits for
  // the first frame and comes just before the first Update.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  engine.RunFrame(kDt);
  engine.RunFrame(kDt);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
  gTrace.clear();
  // Off and on again gives one OnDisable and one OnEnable. Awake and Start belong to the
  // component's first activation and first frame, so neither appears a second time.
  o->SetActive(false);
  o->SetActive(true);
  engine.RunFrame(kDt);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(EngineTest, SwitchingAComponentOffAndOnRunsItsDisableAndEnableHooks) {
  GameObject* o = engine.CreateObject("a");
  auto* hooks = o->AddComponent<Hooks>("a");
  engine.RunFrame(kDt);
  gTrace.clear();
  hooks->SetEnabled(false);
  engine.RunFrame(kDt);  // no per-frame hook while off
  hooks->SetEnabled(true);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(EngineTest, CreationHookWaitsUntilTheObjectIsFirstActive) {
  GameObject* parent = engine.CreateObject("screen");
  // Only the parent is switched off. The child inherits the inactive state, so adding a component
  // to it runs no hook, and neither does a whole frame.
  parent->SetActive(false);
  GameObject* child = engine.CreateObject("box", parent);
  child->AddComponent<Hooks>("box");
  engine.RunFrame(kDt);
  EXPECT_TRUE(gTrace.empty());
  parent->SetActive(true);  // immediate: hooks run inside the call
  EXPECT_EQ(gTrace, (std::vector<std::string>{"box.Awake", "box.OnEnable"}));
  engine.RunFrame(kDt);
  // The trace is now Awake, OnEnable, Start, Update, so index 2 is Start and the last entry is
  // Update.
  EXPECT_EQ(gTrace.back(), "box.Update");
  EXPECT_EQ(gTrace[2], "box.Start");
}

TEST_F(EngineTest, SceneLoadRunsEveryCreationHookBeforeAnyFirstFrameHook) {
  // The builder captures nothing and reaches the fixture's engine through Engine::Get().
  engine.RegisterScene("s", [] {
    Engine& e = Engine::Get();
    for (const char* n : {"x", "y"}) e.CreateObject(n)->AddComponent<Hooks>(n);
  });
  engine.LoadSceneNow("s");
  engine.RunFrame(kDt);
  // Awake and OnEnable come in pairs, object by object, but Start runs for both objects before
  // either Update. Running Start right before its own object's Update would put x.Update ahead of
  // y.Start.
  std::vector<std::string> expected{"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable",
                                    "x.Start", "y.Start",    "x.Update", "y.Update"};
  EXPECT_EQ(gTrace, expected);
  EXPECT_EQ(engine.sceneName(), "s");
}

TEST_F(EngineTest, SceneLoadKeepsOnlyKeptObjects) {
  engine.RegisterScene("first", [] {
    Engine& e = Engine::Get();
    e.DontDestroyOnLoad(e.CreateObject("manager"));
    e.CreateObject("level");
  });
  engine.RegisterScene("second", [] { Engine::Get().CreateObject("other"); });
  engine.LoadSceneNow("first");
  engine.LoadScene("second");  // deferred to the end of the frame
  // LoadScene has only queued the change, so the old scene is still whole; the RunFrame below
  // carries out the switch.
  EXPECT_NE(engine.Find("level"), nullptr);
  engine.RunFrame(kDt);
  EXPECT_NE(engine.Find("manager"), nullptr);
  EXPECT_EQ(engine.Find("level"), nullptr);
  EXPECT_NE(engine.Find("other"), nullptr);
}

TEST_F(EngineTest, DestroyDetachesAtOnceAndFreesAtTheEndOfTheFrame) {
  GameObject* o = engine.CreateObject("doomed");
  o->tag = "Doomed";
  o->AddComponent<Hooks>("d");
  ObjectRef ref(o);
  engine.RunFrame(kDt);
  gTrace.clear();
  engine.Destroy(o);
  EXPECT_EQ(engine.Find("doomed"), nullptr);
  EXPECT_EQ(engine.FindWithTag("Doomed"), nullptr);
  // The reference reads as empty as soon as Destroy returns, although the memory stays valid until
  // the frame ends. The raw pointer o must not be used after the next RunFrame.
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->name, "doomed");  // still readable during the frame
  EXPECT_EQ(gTrace, (std::vector<std::string>{"d.OnDisable"}));
  engine.RunFrame(kDt);
  // No d.Update appears between the two, so a destroyed object gets no further per-frame hook
  // before it is freed.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
}

TEST_F(EngineTest, InstantiateBuildsThenRunsHooksAtThePosition) {
  GameObject* container = engine.CreateObject("container");
  container->SetLocalPosition({10, 0, 0});
  Template temp = [] {
    GameObject* o = Engine::Get().CreateObject("zombie");
    o->AddComponent<Hooks>("z");
    EXPECT_TRUE(gTrace.empty());  // no hook runs while the template builds
    return o;
  };
  // The position is in world space and holds in spite of the parent: with the container at x = 10,
  // world x = 3 becomes local x = 3 - 10 = -7.
  GameObject* z = engine.Instantiate(temp, {3, 1, 0}, container);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"z.Awake", "z.OnEnable"}));
  EXPECT_EQ(z->parent(), container);
  EXPECT_EQ(z->position(), (Vector3{3, 1, 0}));
  EXPECT_EQ(z->localPosition(), (Vector3{-7, 1, 0}));
}

// A creation hook that builds more objects, whose own hooks build more: activation nests inside activation.
struct Spawner : Component {
  // Number of further levels to build below this one; at 0 the chain ends.
  int depth;
  explicit Spawner(int d) : depth(d) {}
  void Awake() override {
    gTrace.push_back("spawn" + std::to_string(depth));
    if (depth > 0) {
      GameObject* o = Engine::Get().CreateObject("child");
      // One of the three components carries the chain on with depth - 1 and the other two stop at
      // once, so the count grows linearly with depth, not exponentially.
      for (int i = 0; i < 3; ++i) o->AddComponent<Spawner>(i == 0 ? depth - 1 : 0);
    }
  }
};

TEST_F(EngineTest, NestedActivationFromCreationHooks) {
  engine.RegisterScene("nest", [] {
    GameObject* root = Engine::Get().CreateObject("root");
    for (int i = 0; i < 4; ++i) root->AddComponent<Spawner>(5);
  });
  engine.LoadSceneNow("nest");
  EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "spawn5"), 4);
  // Depths 5 to 1 each add two components of depth 0, which makes 10, and the chain itself ends in
  // one more. That is 11 for each of the four starting components, 44 together.
  EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "spawn0"), 4 * (5 * 2 + 1));
}

TEST_F(EngineTest, LookupsSkipInactiveObjectsButChildLookupDoesNot) {
  GameObject* canvas = engine.CreateObject("Canvas");
  GameObject* panel = engine.CreateObject("Panel", canvas);
  GameObject* title = engine.CreateObject("Title Panel", panel);
  panel->SetActive(false);
  EXPECT_EQ(engine.Find("Title Panel"), nullptr);
  // FindChild takes a path split at slashes, and names may contain spaces. It still finds the
  // title below the inactive panel, where Find from the engine gives null.
  EXPECT_EQ(canvas->FindChild("Panel/Title Panel"), title);
  EXPECT_EQ(canvas->FindChild("Panel/Missing"), nullptr);
  title->AddComponent<Hooks>("t");
  EXPECT_EQ(engine.FindObjectOfType<Hooks>(), nullptr);
  panel->SetActive(true);
  EXPECT_NE(engine.FindObjectOfType<Hooks>(), nullptr);
}

TEST_F(EngineTest, WorldTransformFollowsParents) {
  GameObject* parent = engine.CreateObject("p");
  parent->SetLocalPosition({1, 2, 0});
  parent->SetLocalScale({-1, 2, 1});
  GameObject* child = engine.CreateObject("c", parent);
  child->SetLocalPosition({1, 1, 0});
  // Local coordinates are scaled by the parent, then shifted: x = 1 + (-1 * 1) = 0 and y = 2 + (2
  // * 1) = 4.
  EXPECT_EQ(child->position(), (Vector3{0, 4, 0}));
  child->SetPosition({5, 5, 0});
  // The inverse of the same mapping: x = (5 - 1) / -1 = -4 and y = (5 - 2) / 2 = 1.5. The negative
  // scale mirrors x.
  EXPECT_EQ(child->localPosition(), (Vector3{-4, 1.5f, 0}));
  // Leaving the parent keeps the world position, so the local one has to be recomputed.
  child->SetParent(nullptr);
  EXPECT_EQ(child->position(), (Vector3{5, 5, 0}));
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) first.push_back(Random::Range(0, 3));
  // The generator's state is static, so seeding again with the same number restarts the same
  // sequence.
  Random::Seed(42);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::Range(0, 3), first[i]);
  EXPECT_EQ(*std::max_element(first.begin(), first.end()), 2);  // the maximum is exclusive
  for (int i = 0; i < 1000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    ASSERT_LE(Random::InsideUnitSphere().Length(), 1.0f);
  }
  // An empty range gives back its lower bound, although the upper bound is exclusive otherwise.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace zed
