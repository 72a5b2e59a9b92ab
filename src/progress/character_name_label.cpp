#include "progress/character_name_label.h"

#include <cctype>
#include <cstring>
#include <string>

#include "combat/player.h"
#include "platform/ui.h"
#include "progress/char_select_manager.h"

namespace zed {
namespace {

// The shown name: "LightningSwordGirl" -> "Lightning Sword Girl", apart from the few that read better otherwise.
std::string Spaced(const char* name) {
  if (std::strcmp(name, "FireFighter") == 0) return "Firefighter";
  if (std::strcmp(name, "SpeedSwordMan") == 0) return "Speed Swordsman";
  std::string out;
  for (const char* c = name; *c; ++c) {
    if (c != name && std::isupper(static_cast<unsigned char>(*c))) out += ' ';
    out += *c;
  }
  return out;
}

}  // namespace

void CharacterNameLabel::Update() {
  if (!label || !Player::instance || Player::instance->characterNo == shown_) return;
  shown_ = Player::instance->characterNo;
  label->text = Spaced(CharacterName(shown_));
}

}  // namespace zed
