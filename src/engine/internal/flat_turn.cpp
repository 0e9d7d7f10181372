#include "engine/internal/flat_turn.h"

namespace dicehaven {

void FlatTurn::applyTo(QMatrix4x4* matrix) const {
  // What the turn does to depth is dropped.
  const QMatrix4x4& m = whole_;
  *matrix *= QMatrix4x4(m(0, 0), m(0, 1), 0, m(0, 3), m(1, 0), m(1, 1), 0, m(1, 3), 0, 0, 1, 0, 0, 0, 0, 1);
}

void FlatTurn::SetPose(const QMatrix4x4& pose) {
  if (pose == pose_) return;
  pose_ = pose;
  Compose();
}

void FlatTurn::SetTurn(const QMatrix4x4& turn) {
  if (turn == turn_) return;
  turn_ = turn;
  Compose();
}

void FlatTurn::Compose() {
  whole_ = pose_ * turn_;
  emit turned();
  update();
}

}  // namespace dicehaven
