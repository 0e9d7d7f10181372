#pragma once

#include "engine/view.h"

// Small things that any scene may use. The views among them need no header; docs/kit.md lists their fields.
namespace dicehaven {

// Maps the range from1..to1 onto from2..to2, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

// Holds a scene's choice of how checkers move.
class EasesAndAnimations final : public Service<EasesAndAnimations> {
 public:
  const Ease CheckerMoveClickEase = Field("checkerMoveClickEase");
  const Ease CheckerMoveDragEase = Field("checkerMoveDragEase");
  const float CheckerMoveTime = Field("checkerMoveTime");
};

struct DorrikAnimatorHandler {
  // Back to the clip with which it comes into sight, or to rest if it has none.
  static void ResetMe(const Animator& animator);
};

}  // namespace dicehaven
