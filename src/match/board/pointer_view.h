#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "rules/place.h"

namespace dicehaven {

class CheckerView;

// One of the 28 places on the screen. It shows the marks of its pointer entity, holds the slots of its pile, and hands
// touches on the pile to the top checker.
class PointerView final : public View,
                          public IPointerListener,
                          public INumberOfCheckersListener,
                          public IHighlightedListener,
                          public IHighlightedRemovedListener,
                          public IHoveringListener,
                          public IHoveringRemovedListener,
                          public IPlayDirtAnimationListener,
                          public ISortOutListener,
                          public IDangerPercentageOfLoneCheckerListener,
                          public IDangerPercentageOfLoneCheckerRemovedListener {
 public:
  // The view that shows that place now.
  static PointerView& Of(Place place);

  // Makes this the view of `pointer`, with no mark left from the last one.
  void Link(GameEntity& pointer);
  // A stack index beyond the last slot is drawn in the last.
  Node Slot(int stack_index) const;

  // The place that seat 1 sees here.
  const Place Id = Field("drawnAs");
  GameEntityRef LinkedEntity;

 private:
  void Create() override;
  void OnPointer(GameEntity& pointer) override;
  void OnNumberOfCheckers(GameEntity&, int count) override;
  void OnHighlighted(GameEntity&) override;
  void OnHighlightedRemoved(GameEntity&) override { node().Set("lit", false); }
  void OnHovering(GameEntity&) override { node().Set("hovered", true); }
  void OnHoveringRemoved(GameEntity&) override { node().Set("hovered", false); }
  void OnPlayDirtAnimation(GameEntity&) override;
  // Gives each slot back its place in the drawing order of the pile.
  void OnSortOut(GameEntity&) override;
  void OnDangerPercentageOfLoneChecker(GameEntity&, float shots) override;
  void OnDangerPercentageOfLoneCheckerRemoved(GameEntity&) override { HideDanger(); }
  void HideDanger();

  Place place() const { return LinkedEntity->id().id; }
  int PileHeight() const;
  CheckerView* TopChecker() const;

  const Node pile_ = Field("pile");
  // Its slots, which a checker's flight looks up as it sets out and as it lands: listing the pile's children each time
  // cost some 9,000 instructions.
  std::vector<Node> slots_;
  // The drawing order of each slot as the scene made it.
  std::vector<int> slot_order_;
  const Button point_button_ = Field("pointButton");
  const Button pile_button_ = Field("pileButton");
  const Image danger_badge_ = Field("dangerBadge");
  const Text danger_text_ = Field("dangerText");
  // The percentage that the badge's label holds, shown or hidden: a label is laid out anew whenever it is written.
  int danger_percent_ = -1;
  // What the badge shows; every count of the places tells it again.
  float danger_shots_ = -1;
  bool danger_shown_ = false;
  const Text debug_text_ = Field("debugText");

  // Where the tap that is being handled hit the board; nothing when the click came from a drop.
  std::optional<Vec2> tap_;
  CheckerView* dragged_ = nullptr;
  // What the scene shows; it starts with an empty pile.
  int shown_count_ = 0;
  int shown_height_ = 0;
};

}  // namespace dicehaven
