#pragma once

#include <optional>

#include "ecs/ecs.h"
#include "engine/tween.h"
#include "engine/view.h"
#include "rules/place.h"

namespace dicehaven {

// One of the 30 checkers. It flies to its slot whenever its place changes, wears its owner's set, shows when it may
// move, and turns taps and drags into flags for the move engine.
class CheckerView final : public View,
                          public IColorListener,
                          public IOverrideIdListener,
                          public IPositionYListener,
                          public IRecheckPositionsListener,
                          public IHighlightedListener,
                          public IHighlightedRemovedListener,
                          public IAnyTurnListener {
 public:
  static CheckerView& Of(const GameEntity& checker);

  void Link(GameEntity& checker);
  ~CheckerView() override;

  // Raises the checker a little while its destinations are lit.
  void ShowSelected(bool selected);

  void OnClicked();
  void OnBeginDrag();
  void OnDrag(Vec2 finger);
  void OnEndDrag();

  GameEntityRef LinkedEntity;

 private:
  void Create() override;
  void OnColor(GameEntity&, CheckerColor) override { Dress(); }
  void OnOverrideId(GameEntity&, int) override { Dress(); }
  void OnPositionY(GameEntity&, int index) override;
  void OnRecheckPositions(GameEntity&) override { GoToSlot(); }
  void OnHighlighted(GameEntity&) override;
  void OnHighlightedRemoved(GameEntity&) override { Mark(false); }
  void OnAnyTurn(GameEntity&) override;

  Place place() const { return LinkedEntity->positionX().Pos; }
  Node Slot() const;
  Sprite Picture() const;
  // Each turn dresses and unmarks all 30, so both write only what changes.
  void Dress();
  void Mark(bool marked);
  void ShowMark();

  void GoToSlot();
  Routine Fly(Place from);
  void Swipe(float twist, float flight_seconds);
  void Land();
  void LetGo();
  void Grip(bool held, bool selected);
  void ShowLift();

  const Image main_image_ = Field("mainImage");
  const Node body_ = Field("body");
  const Node streak_ = Field("streak");
  const Text debug_text_ = Field("debugText");
  const Node mark_ = Field("mark");
  const Node shadow_ = Field("shadow");

  struct Look {
    Sprite picture;
    bool borne_off = false;
    bool golden = false;
  };
  std::optional<Look> worn_;
  bool marked_ = false;
  // Hidden while it swipes.
  bool swiping_ = false;
  bool mark_shown_ = false;
  // The place it last set out for.
  Place former_pointer_ = 0;
  RoutineHandle flight_;
  // How far it is on its way, from 0 to 1, and how firmly it is held: 1 by a finger, a little while selected.
  float way_ = 0;
  float grip_ = 0;
  bool held_ = false;
  bool selected_ = false;
  Tween gripping_;
  // How far above the board it is shown, from 0 to 1.
  float shown_lift_ = 0;
  Sequence swipe_;
  bool dragging_ = false;
};

}  // namespace dicehaven
