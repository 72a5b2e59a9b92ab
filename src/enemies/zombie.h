#pragma once
// A zombie: its kind, the lane direction in which it walks towards the hero, the hits it still takes, and its
// one-slot step.
#include <string>

#include "platform/component.h"

namespace zed {

class Animator;

class Zombie : public Component {
 public:
  std::string name;  // the kind: "Zombie1", "Zombie2" or "ArmorZombie"
  float speed = 10;
  int moveDir = 0;
  int hp = 1;
  Animator* anim = nullptr;

  void Start() override;

  void CalcMoveDir();
  void Move();
  void MoveReverse();
  void Flip();
  int GetMoveDir() const { return moveDir; }
  void SetMoveDir(int d) { moveDir = d; }
};

}  // namespace zed
