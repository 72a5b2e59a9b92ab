/*
 * Turns button presses into combat turns and menu actions for the hero. A combat control starts
 * the animation and the run through BeginAction, strikes one or both sides through StrikeSide,
 * reports hits to GameManager for scoring and then hands the struck zombies to EnemyManager, which
 * advances the field. The strike must come before the turn, since the turn reads the hit points
 * the strike has left. The menu handlers share characterNo, the character being viewed, with
 * CharSelectManager.
 */
#include "combat/player.h"

#include <nlohmann/json.hpp>

#include "audio/audio_manager.h"
#include "combat/throw_zone.h"
#include "enemies/enemy_manager.h"
#include "platform/animator.h"
#include "platform/application.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/singleton.h"
#include "progress/char_select_manager.h"
#include "progress/db_manager.h"
#include "run/game_manager.h"

namespace zed {

namespace {

// Gives null when the hero has no "Character" child or that child has no animator; callers test
// for it.
Animator* CharacterAnimatorOf(const GameObject* player) {
  GameObject* character = player->FindChild("Character");
  return character ? character->GetComponentInChildren<Animator>(true) : nullptr;
}

void NextTurn(GameObject* struck1, GameObject* struck2) {
  if (EnemyManager::instance) EnemyManager::instance->GoNextTurn(struck1, struck2);
}

void ReportStrike(Collider2D* hit1, Collider2D* hit2) {
  if (GameManager::instance) GameManager::instance->attackZombieSuccess(hit1, hit2);
}

}  // namespace

Player::~Player() {
  if (instance == this) instance = nullptr;
}

void Player::Awake() { KeepSingleInstance(instance, this); }

void Player::Start() {
  rightTargetZone = Engine::Get().FindObjectOfType<RightTargetZone>();
  leftTargetZone = Engine::Get().FindObjectOfType<LeftTargetZone>();
  GetAnimator();
}

// Shared start of the three combat controls: the animation, the first action of a run starting the HP
// drain and hiding the control hints, and the swing sound.
void Player::BeginAction(const char* trigger) {
  if (Animator* a = GetAnimator()) a->SetTrigger(trigger);
  if (GameManager* game = GameManager::instance) {
    // True only for the first action of a run, so the hints are hidden once and later actions skip
    // this block.
    if (!game->playing) {
      game->playing = true;
      if (game->controlCanvas)
        if (GameObject* info = game->controlCanvas->FindChild("Info")) info->SetActive(false);
    }
    if (game->listenSfx && AudioManager::instance) AudioManager::instance->PlayRandomAttackSound();
  }
}

Collider2D* Player::StrikeSide(bool right) {
  const Vector3 p = gameObject()->position();
  // The test reaches one unit to the chosen side: a hero at x = 0 strikes along 0 to 1 on the
  // right and 0 to -1 on the left.
  Collider2D* hit = CheckCollision({right ? p.x + 1 : p.x - 1, p.y});
  if (!hit) return nullptr;
  ThrowZone* zone = right ? static_cast<ThrowZone*>(rightTargetZone) : static_cast<ThrowZone*>(leftTargetZone);
  // The zone lowers the zombie's hit points and may start its flight. The collider is still
  // returned, so the caller can score it and pass it to the turn.
  if (zone) zone->ThrowZombie(hit);
  return hit;
}

void Player::TurnButton() {
  BeginAction("AttackTrigger");
  // Turned before the strike, so the blow lands on the new side: a hero facing right ends with
  // isRight false and strikes at x - 1.
  isRight = !isRight;
  Flip();
  if (Collider2D* hit = StrikeSide(isRight)) {
    ReportStrike(hit, nullptr);
    NextTurn(hit->gameObject(), nullptr);
  } else {
    // A miss still passes the turn; null tells the enemy manager that nothing was struck.
    NextTurn(nullptr, nullptr);
  }
}

void Player::AttackButton() {
  BeginAction("AttackTrigger");
  if (Collider2D* hit = StrikeSide(isRight)) {
    ReportStrike(hit, nullptr);
    NextTurn(hit->gameObject(), nullptr);
  } else {
    Log::Debug("No Hit");
    NextTurn(nullptr, nullptr);
  }
}

void Player::LeftRightAttackButton() {
  BeginAction("LRAttackTrigger");
  // Both sides are tested before the turn advances, because the advance moves zombies and would
  // change what the second test finds.
  Collider2D* right = StrikeSide(true);
  Collider2D* left = StrikeSide(false);
  // With both sides empty neither branch below runs: the swing is shown, but no turn passes and no
  // HP is lost.
  if (right && left) {
    ReportStrike(right, left);
    NextTurn(right->gameObject(), left->gameObject());
  } else if (right || left) {
    // A one-sided both-sides attack throws what it found but scores nothing and costs HP.
    NextTurn((right ? right : left)->gameObject(), nullptr);
    if (GameManager::instance) GameManager::instance->RecoveryHP(-15);
  }
}

Collider2D* Player::CheckCollision(Vector2 end) {
  const Vector3 p = gameObject()->position();
  return Physics2D::Linecast({p.x, p.y}, end, zombieLayerMask);
}

void Player::Flip() { gameObject()->FlipX(); }

void Player::RandomCharacterDir() {
  // Flip mirrors the current scale rather than setting a direction, so the picture and isRight
  // agree afterwards only if the hero faced right before this call.
  if (Random::Range(0, 2) != 0) {
    Flip();
    isRight = false;
  } else {
    isRight = true;
  }
}

int Player::LastCharacterIndex() const {
  const int count = CharSelectManager::instance ? CharSelectManager::instance->CharTemplateCount() : 0;
  // Falls back to 0 without a manager or templates, which keeps the wrap-around below at index 0
  // instead of a negative one.
  return count > 0 ? count - 1 : 0;
}

void Player::RightCharacter() {
  characterNo += 1;
  // Wraps past the end: with four characters, 3 becomes 4 and then 0. LeftCharacter does the
  // reverse, 0 to -1 to 3.
  if (characterNo > LastCharacterIndex()) characterNo = 0;
  if (CharSelectManager::instance) CharSelectManager::instance->CharacterInfo(characterNo);
}

void Player::LeftCharacter() {
  characterNo -= 1;
  if (characterNo < 0) characterNo = LastCharacterIndex();
  if (CharSelectManager::instance) CharSelectManager::instance->CharacterInfo(characterNo);
}

void Player::ShowSelectCharacterView() {
  GameManager* game = GameManager::instance;
  if (!game) return;
  if (game->listenBgm && AudioManager::instance) AudioManager::instance->Play("background");
  game->ShowSelectCharcter();
}

void Player::SelectCharacter() {
  if (CharSelectManager::instance) CharSelectManager::instance->SelectCharacter(characterNo);
  if (GameManager::instance) GameManager::instance->ShowTitleView();
}

void Player::CloseSelectCharacterView() {
  // Only a hero that was chosen goes into a run: the one last chosen comes back.
  if (DBManager::instance) characterNo = DBManager::instance->data.selectedCharacterNumber;
  if (CharSelectManager::instance) CharSelectManager::instance->ChangeCharacter(characterNo);
  if (GameManager::instance) GameManager::instance->ShowTitleView();
}

void Player::ClickSettingBtn() {
  if (GameManager::instance) GameManager::instance->ShowSettingView();
}

void Player::RemoveAds() { Application::OpenURL(removeAdsUrl); }

Animator* Player::GetAnimator() {
  // Looked up again on each call, so the trigger goes to the animator of the character that is
  // attached now, not to one remembered from earlier.
  animator = CharacterAnimatorOf(gameObject());
  return animator;
}

void Player::Describe(nlohmann::json& dump) const {
  const Vector3 p = gameObject()->position();
  // Uses the lookup directly because GetAnimator stores its result and cannot be called from a
  // const method.
  const Animator* a = CharacterAnimatorOf(gameObject());
  dump["player"] = {{"x", p.x},
                    {"y", p.y},
                    {"z", p.z},
                    {"scaleX", gameObject()->localScale().x},
                    {"isRight", isRight},
                    {"characterNo", characterNo},
                    {"character", CharacterName(characterNo)},
                    {"die", a && a->GetBool("Die")}};
}

}  // namespace zed
