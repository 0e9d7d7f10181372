#pragma once

#include <array>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "engine/widgets.h"
#include "rules/die.h"

namespace dicehaven {

// One of the four dice. A used die stays on the board, dimmed, so that the last roll can be read until the next.
class DiceView final : public View,
                       public IDiceListener,
                       public IRollingListener,
                       public IRollingRemovedListener,
                       public IAvailableToPlayListener,
                       public IAvailableToPlayRemovedListener,
                       public IAnyTurnListener {
 public:
  // Takes the die off the board.
  void Hide() const;

  const int id = Field("dieId");

 private:
  void OnDice(GameEntity& die, int number) override;
  void OnRolling(GameEntity&) override;
  void OnRollingRemoved(GameEntity& die) override;
  void OnAvailableToPlay(GameEntity&) override { Spend(false); }
  void OnAvailableToPlayRemoved(GameEntity&) override;
  void OnAnyTurn(GameEntity&) override;

  void Create() override;
  bool IsExtraMove() const { return id > 2; }
  void Show() const;
  // Darkens a used die and dims its face in the corner, or brightens both again. Behaviors of the scene built their
  // animations anew at each change, about 23,000 instructions a die in the first frame of a throw.
  void Spend(bool spent);

  Tween tumble_;
  Tween spending_;
  Property spent_;
  Property corner_opacity_;
  // What the scene shows, which a new change starts from.
  bool is_spent_ = true;
  float shown_spent_ = 1;
  const Node face_maker_ = Field("faces");
  const Image gap_ = Field("gap");
  const Image corner_face_ = Field("cornerFace");
  // The six faces of the solid, the face that ends up on top first and its opposite last; then the filling between
  // them and the die in the corner, which show the top face too.
  std::array<Image, kDieFaces + 2> faces_;
  std::array<Sprite, kDieFaces + 2> shown_;
};

}  // namespace dicehaven
