/*
 * Turns a hero's number into a template, a callable that builds a fresh "Character" object when
 * run. The frames are loaded and the state table is filled when the template is made, and the
 * finished controller then serves the objects that template builds.
 */
#include "scenes/hero_templates.h"

#include <string>

#include "platform/animator.h"
#include "platform/resources.h"
#include "platform/sprite_renderer.h"
#include "progress/char_select_manager.h"

namespace zed {
namespace {

constexpr int kHeroSortingOrder = 10;

// File names join the state and a counter from 0: "attack" with a count of 3 gives attack_0.png to
// attack_2.png.
std::vector<const Sprite*> Frames(const std::string& dir, const char* state, int count) {
  std::vector<const Sprite*> frames;
  for (int i = 0; i < count; ++i) frames.push_back(Resources::LoadSprite(dir + state + "_" + std::to_string(i) + ".png"));
  return frames;
}

AnimatorController HeroController(const std::string& name) {
  const std::string dir = "Sprite/Heroes/" + name + "/";
  using When = AnimatorTransition::When;
  AnimatorController c;
  c.states = {{"Idle", Frames(dir, "idle", 2), 2.5f, true, ""},
              {"Attack", Frames(dir, "attack", 3), 20, false, "Idle"},
              {"LRAttack", Frames(dir, "lrattack", 3), 20, false, "Idle"},
              {"Die", Frames(dir, "die", 2), 6, false, ""}};
  c.transitions = {{"", "Die", When::BoolTrue, "Die"},
                   {"Die", "Die", When::BoolFalse, "Idle"},
                   {"", "AttackTrigger", When::Trigger, "Attack"},
                   {"", "LRAttackTrigger", When::Trigger, "LRAttack"}};
  c.triggers = {"AttackTrigger", "LRAttackTrigger"};
  c.bools = {"Die", "Attack", "LeftRightAttack"};
  return c;
}

}  // namespace

Template HeroTemplate(int number) {
  // Decoded once here, so a missing frame stops the game at start, not when the hero is first shown.
  auto controller = std::make_shared<AnimatorController>(HeroController(CharacterName(number)));
  // The shared pointer is captured by value, so the controller lives as long as a copy of the
  // template does.
  return [controller] {
    GameObject* o = Engine::Get().CreateObject("Character");
    auto* renderer = o->AddComponent<SpriteRenderer>();
    // Takes the first frame of the first state, so Idle must stay first in the table with at least
    // one frame.
    renderer->sprite = controller->states.front().frames.front();
    renderer->sortingOrder = kHeroSortingOrder;
    o->AddComponent<Animator>(*controller);
    return o;
  };
}

std::vector<Template> HeroTemplates() {
  std::vector<Template> templates;
  for (int i = 0; i < kCharacterCount; ++i) templates.push_back(HeroTemplate(i));
  return templates;
}

}  // namespace zed
