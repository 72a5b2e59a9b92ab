// Strikes in the real game scene: throws leaving the screen, the helmet, the one-sided both-sides attack,
// silent strikes, and a long bot-played session that keeps every zombie accounted for.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/player.h"
#include "platform/camera.h"
#include "scenarios/run_fixture.h"

namespace zed {
namespace {

class CombatScenario : public RunScenario {
 protected:
  // The zombie standing in a slot (negative: left), or nullptr.
  GameObject* ZombieAt(int slot) {
    const float x = enemies().playerVector.x + static_cast<float>(slot);
    for (GameObject* z : enemies().existSceneZombies)
      if (std::abs(z->position().x - x) < 1e-3f) return z;
    return nullptr;
  }
  bool HasSound(const nlohmann::json& dump, const std::string& prefix) {
    return std::any_of(dump["sounds"].begin(), dump["sounds"].end(),
                       [&](const nlohmann::json& s) { return s.get<std::string>().rfind(prefix, 0) == 0; });
  }
};

TEST_F(CombatScenario, ThrownZombieLeavesTheScreenThenReturnsToItsPool) {
  BootToTitle();
  for (int side : {+1, -1}) {
    SCOPED_TRACE(side);
    StartRun();
    SetField({side, 4 * side});
    ASSERT_EQ(Run(side > 0 ? "key Right" : "key Left"), "");  // turn or attack, whichever faces that side
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["flying"], 1);
    EXPECT_EQ(dump["game"]["score"], 1);
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // Follow the one zombie that is active but neither on the field nor idle.
    GameObject* thrown = nullptr;
    for (std::size_t i = 0; i < enemies().zombieContainer->childCount(); ++i) {
      GameObject* z = enemies().zombieContainer->child(i);
      const auto& f = enemies().existSceneZombies;
      if (z->activeSelf() && std::find(f.begin(), f.end(), z) == f.end()) thrown = z;
    }
    ASSERT_NE(thrown, nullptr);
    const Vector3 from = thrown->position();
    // Follow it frame by frame until its pool takes it back, half a second after the strike.
    Vector3 last = from;
    int frames = 0;
    while (thrown->activeSelf() && frames < 60) {
      last = thrown->position();
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames * (1.0f / 60.0f), 0.5f, 0.02f);
    const Vector3 view = camera->gameObject()->position();
    EXPECT_GT((last.x - from.x) * static_cast<float>(side), 0) << "away from the hero";
    EXPECT_GT(last.y, from.y) << "and upward";
    EXPECT_TRUE(std::abs(last.x - view.x) > 11.5f || last.y - view.y > 6.5f)
        << "still on the screen at " << last.x - view.x << ", " << last.y - view.y << " from its centre";
    EXPECT_EQ(Dump()["flying"], 0);
    EXPECT_FALSE(thrown->activeSelf());
    Press("Pause");
    Press("Home");
  }
}

TEST_F(CombatScenario, ArmouredZombieLosesItsHelmetThenDies) {
  BootToTitle();
  StartRun();
  SetField({1}, &EnemyManager::GetQueueArmorZombie);
  Dump();
  Press("Attack");
  nlohmann::json dump = Dump();
  EXPECT_EQ(dump["helmets"], 1);
  EXPECT_EQ(dump["game"]["score"], 0);
  EXPECT_TRUE(HasSound(dump, "damaged"));
  ASSERT_GE(dump["zombies"].size(), 2u);
  const nlohmann::json& armored = dump["zombies"][0];
  EXPECT_EQ(armored["hp"], 1);
  EXPECT_EQ(armored["collider"], true);
  EXPECT_EQ(armored["sprite"].get<std::string>().rfind("Sprite/Zombies/ArmorZombieBare_", 0), 0u) << armored["sprite"];
  Seconds(0.3);
  // Alone in its lane it holds its slot, and the newcomer comes on the left.
  EXPECT_NE(ZombieAt(1), nullptr);
  EXPECT_NE(ZombieAt(-9), nullptr);
  EXPECT_EQ(enemies().existSceneZombies.size(), 2u);
  Seconds(0.3);
  EXPECT_EQ(Dump()["helmets"], 0);

  Press("Attack");
  dump = Dump();
  EXPECT_EQ(dump["game"]["score"], 1);
  EXPECT_EQ(dump["flying"], 1);
  EXPECT_EQ(ZombieAt(1), nullptr);
  Seconds(0.6);
  EXPECT_EQ(Dump()["pools"]["armorZombies"], 21);
}

TEST_F(CombatScenario, OneSidedBothSidesAttackCostsFifteenHpAndCanEndTheRun) {
  BootToTitle();
  StartRun();
  SetField({1, 3});
  ASSERT_FLOAT_EQ(Hp(), 15);
  Press("AttackLR");
  EXPECT_EQ(game().score, 0);
  EXPECT_EQ(Dump()["flying"], 1) << "the zombie found is still thrown";
  EXPECT_LE(Hp(), 0);
  Frames(2);
  EXPECT_TRUE(Screen("GameOver Panel")) << "the emptied bar ends the run";
  EXPECT_EQ(game().totalGameOverCount, 1);
}

TEST_F(CombatScenario, WithSoundsOffStrikesStillThrowAndShake) {
  BootToTitle();
  StartRun();
  game().listenSfx = false;
  SetField({1, 2});
  Dump();
  const Vector3 rest = Camera::main()->gameObject()->position();
  Press("Attack");
  bool shook = false;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    shook = shook || !(Camera::main()->gameObject()->position() == rest);
  }
  const nlohmann::json dump = Dump();
  EXPECT_TRUE(shook);
  EXPECT_TRUE(dump["sounds"].empty()) << dump["sounds"];
  EXPECT_EQ(dump["game"]["score"], 1);
  EXPECT_EQ(dump["flying"], 1);
}

// A bot strikes whatever stands next to the hero for a few hundred turns, restarting after each death. After
// every turn's steps every zombie is in exactly one place, the lanes hold one zombie per slot nearest first,
// and each zombie faces the hero and walks towards it.
TEST_F(CombatScenario, LongSessionKeepsEveryZombieAccountedFor) {
  BootToTitle();
  StartRun();
  int turns = 0, restarts = 0, bareArmoured = 0;
  while (turns < 600) {
    if (!Screen("controlCanvas")) {
      Seconds(1);
      if (Screen("reviveCanvas")) Press("ReviveNo");
      Seconds(1);
      StartRun();
      ++restarts;
      continue;
    }
    bool right = ZombieAt(1) != nullptr;
    bool left = ZombieAt(-1) != nullptr;
    // Past a score where armoured zombies come, the bot starts to slip now and then.
    if (turns > 400 && turns % 11 == 0) std::swap(right, left);
    ASSERT_EQ(Run(right && left ? "key Space" : right ? "key Right" : left ? "key Left" : turns % 2 ? "key Right" : "key Left"), "");
    ++turns;
    Seconds(0.15);

    const nlohmann::json dump = Dump();
    const int idle = dump["pools"]["zombies1"].get<int>() + dump["pools"]["zombies2"].get<int>() +
                     dump["pools"]["armorZombies"].get<int>();
    const int onField = static_cast<int>(dump["zombies"].size());
    ASSERT_EQ(idle + onField + dump["flying"].get<int>(), 63) << "turn " << turns;
    std::map<int, std::vector<int>> lanes;
    const float hero = dump["player"]["x"].get<float>();
    for (const auto& z : dump["zombies"]) {
      const float offset = z["x"].get<float>() - hero;
      const int slot = static_cast<int>(std::lround(offset));
      ASSERT_NEAR(offset, slot, 1e-3) << "turn " << turns;
      if (slot == 0) continue;  // reached the hero: the run is ending
      EXPECT_EQ(z["moveDir"], slot < 0 ? 1 : -1);
      EXPECT_GT(z["scaleX"].get<float>() * static_cast<float>(slot), 0);
      EXPECT_TRUE(z["collider"]);
      lanes[slot < 0 ? -1 : 1].push_back(std::abs(slot));
      if (z["hp"] == 1 && z["name"] == "ArmorZombie") ++bareArmoured;
    }
    for (auto& [side, slots] : lanes) {
      EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end())) << "turn " << turns << ": nearest first";
      EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), slots.size()) << "turn " << turns << ": one per slot";
      EXPECT_LE(slots.back(), 9);
    }
  }
  // The session went through deaths and restarts, and far enough to meet armoured zombies losing their helmets.
  EXPECT_GT(restarts, 0);
  EXPECT_GE(game().bestScore, 300);
  EXPECT_GT(bareArmoured, 0);
}

}  // namespace
}  // namespace zed
