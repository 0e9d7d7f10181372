#include "kit/helpers/scene_helpers.h"

#include <cmath>

#include "base/log.h"
#include "ecs/ecs.h"

namespace dicehaven {
namespace {

// The canvas has no camera, so the scenery moves instead: it has one place for the menu and one for a match.
class CameraMover final : public View, public IAnyOnMainMenuListener, public IAnyOnMainMenuRemovedListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyOnMainMenu(CoreEntity&) override { Follow(); }
  void OnAnyOnMainMenuRemoved(CoreEntity&) override { Follow(); }

  void Follow() const {
    node().KillTweens();
    node().MoveTo(Core().isOnMainMenu() ? out_game_position_ : in_game_position_, duration_);
  }

  Vec2 out_game_position_ = Field("outGamePosition");
  Vec2 in_game_position_ = Field("inGamePosition");
  float duration_ = Field("duration");
};
REGISTER_VIEW(CameraMover);

class DorrikGreyOut final : public View {
  void Start() override { node().SetGreyedOut(true); }
};
REGISTER_VIEW(DorrikGreyOut);

class DorrikColorOut final : public View {
  void Start() override { node().SetGreyedOut(false); }
};
REGISTER_VIEW(DorrikColorOut);

// Places its item a second after the start, when the layouts around it have settled.
class DorrikCustomPositioner final : public View {
  enum class PositionType { Local, Anchored, Normal };

  void Start() override {
    After(1, [this] { type_ == PositionType::Normal ? node().SetWorldPosition(goal_) : node().SetPosition(goal_); });
  }

  Vec2 goal_ = Field("goToPosition");
  PositionType type_ = Field("positionType");
};
REGISTER_VIEW(DorrikCustomPositioner);

// Turns a sideways drag over a draggable button into a step: dragging to the right asks for what lies to the left.
class DorrikUiSweeper final : public View {
  void Start() override {
    node().As<Button>().OnEndDrag(
        [this](const PointerEvent& drag) { CalculateSweep(drag.position.x - drag.press_position.x); });
  }

  void CalculateSweep(float distance) const {
    const float threshold = percent_threshold_ * node().Size().x;
    if (std::abs(distance) <= threshold) return Log::Info("difference: {} threshold{}", std::abs(distance), threshold);
    Log::Info("{}", distance > 0 ? "onLeft" : "onRight");
    (distance > 0 ? on_left_ : on_right_).Call("send");
  }

  float percent_threshold_ = Field("percentThreshold");
  Handle on_left_ = Field("leftHandler");
  Handle on_right_ = Field("rightHandler");
};
REGISTER_VIEW(DorrikUiSweeper);

}  // namespace

REGISTER_VIEW(EasesAndAnimations);

void DorrikAnimatorHandler::ResetMe(const Animator& animator) {
  const auto initial_clip = animator.Get("initialClip").As<std::string>();
  initial_clip.empty() ? animator.Stop() : animator.Play(initial_clip);
}

}  // namespace dicehaven
