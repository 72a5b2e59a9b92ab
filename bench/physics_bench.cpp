// One physics step plus ten line casts over a full field: 63 zombie-like dynamic boxes queued one unit apart on
// both sides of the hero, and seven trigger zones. Reports the heap allocations per iteration, counted by
// forwarding malloc and its siblings to glibc: Box2D allocates through malloc, and so do C++ containers unless
// another file of this binary replaces operator new (then that file counts them).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/box_collider2d.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/rigidbody2d.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<uint64_t> gHeapAllocations{0};
}

// glibc supports replacing malloc in the program; these only count, then hand over to glibc.
extern "C" {
void* malloc(std::size_t size) noexcept {
  gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
}

namespace zed {
namespace {

constexpr int kZombieLayer = 8;
constexpr int kZoneLayer = 9;
constexpr float kLaneY = -0.44f;
constexpr int kZombies = 63;
constexpr uint32_t kZombieMask = 1u << kZombieLayer;

BoxCollider2D* AddBox(Engine& engine, const char* name, Vector2 at, int layer, Vector2 size, bool trigger) {
  GameObject* o = engine.CreateObject(name);
  o->SetPosition({at.x, at.y, 0});
  o->layer = layer;
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

struct Field {
  Engine engine;
  Physics2D* physics = engine.AddSystem(std::make_unique<Physics2D>());
  std::vector<GameObject*> zombies;

  Field() {
    physics->SetLayerCollision(kZombieLayer, kZombieLayer, false);  // zombies pass through each other
    for (int i = 0; i < kZombies; ++i) {
      int slot = i / 2 + 1;
      float x = (i % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(slot);
      BoxCollider2D* box = AddBox(engine, "Zombie", {x, kLaneY}, kZombieLayer, {0.8f, 1.0f}, false);
      auto* body = box->gameObject()->AddComponent<Rigidbody2D>();
      body->SetGravityScale(0);
      body->SetMass(1);
      body->SetInertia(1);
      zombies.push_back(box->gameObject());
    }
    AddBox(engine, "GameOverZone", {0, kLaneY}, kZoneLayer, {0.5f, 1.0f}, true);
    AddBox(engine, "LeftTargetZone", {-1, kLaneY}, kZoneLayer, {1.0f, 1.0f}, true);
    AddBox(engine, "RightTargetZone", {1, kLaneY}, kZoneLayer, {1.0f, 1.0f}, true);
    AddBox(engine, "LeftQueue", {-8, kLaneY}, kZoneLayer, {14.0f, 1.0f}, true);
    AddBox(engine, "RightQueue", {8, kLaneY}, kZoneLayer, {14.0f, 1.0f}, true);
    AddBox(engine, "LeftExit", {-17, kLaneY}, kZoneLayer, {1.0f, 6.0f}, true);
    AddBox(engine, "RightExit", {17, kLaneY}, kZoneLayer, {1.0f, 6.0f}, true);
  }

  // The hero's two strikes, then each of the nearest zombies looking one slot behind itself from inside its own
  // collider.
  void TenCasts() {
    Collider2D* hits[10];
    hits[0] = Physics2D::Linecast({0, kLaneY}, {1, kLaneY}, kZombieMask);
    hits[1] = Physics2D::Linecast({0, kLaneY}, {-1, kLaneY}, kZombieMask);
    for (int i = 0; i < 8; ++i) {
      Vector3 p = zombies[i]->position();
      float back = p.x > 0 ? 1.0f : -1.0f;
      hits[2 + i] = Physics2D::Linecast({p.x, p.y}, {p.x + back, p.y}, kZombieMask);
    }
    benchmark::DoNotOptimize(hits);
  }
};

void Run(benchmark::State& state, bool queueMoves) {
  Field field;
  float nudge = 0.05f;
  auto iteration = [&] {
    if (queueMoves) {  // the game moves zombies by transform every frame
      nudge = -nudge;
      for (GameObject* z : field.zombies) {
        Vector3 p = z->position();
        z->SetPosition({p.x + nudge, p.y, p.z});
      }
    }
    field.physics->FixedStep(Engine::kFixedStep);
    field.TenCasts();
  };
  for (int i = 0; i < 100; ++i) iteration();  // bodies made, contacts formed, block allocator warmed
  uint64_t before = gHeapAllocations.load();
  for (auto _ : state) iteration();
  uint64_t allocations = gHeapAllocations.load() - before;
  state.counters["heap_allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["bodies"] = static_cast<double>(field.physics->bodyCount());
}

void BM_PhysicsStepAndCasts_QueueMoving(benchmark::State& state) { Run(state, true); }
void BM_PhysicsStepAndCasts_QueueResting(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_PhysicsStepAndCasts_QueueMoving);
BENCHMARK(BM_PhysicsStepAndCasts_QueueResting);

}  // namespace
}  // namespace zed
