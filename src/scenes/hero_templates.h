#pragma once
// The 23 hero templates, in roster order: each builds the object "Character" with its sprite and an animator
// whose states the triggers "AttackTrigger" and "LRAttackTrigger" and the bool "Die" drive.
#include <vector>

#include "platform/engine.h"

namespace zed {

std::vector<Template> HeroTemplates();
// The template of one hero (its frames decoded now).
Template HeroTemplate(int number);

}  // namespace zed
