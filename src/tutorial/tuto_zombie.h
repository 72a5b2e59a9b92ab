#pragma once
// A training zombie: walks one slot towards the tutorial hero at every turn, measured against the hero's
// position as it was at the zombie's first frame.
#include <string>

#include "platform/component.h"
#include "platform/vector.h"

namespace zed {

class TutoZombie : public Component {
 public:
  std::string name;  // template setting; no tutorial behaviour reads it
  float speed = 10;
  int moveDir = 0;
  int hp = 1;        // template setting; no tutorial behaviour reads it
  Vector3 tutoPlayerVector{};

  void Start() override;
  void CalcMoveDir();
  void Move();
  void Flip();
  int GetMoveDir() const { return moveDir; }
  void SetMoveDir(int d) { moveDir = d; }
};

}  // namespace zed
