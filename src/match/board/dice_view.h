#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// One of the four dice. A used die stays on the board, dimmed, so that the last roll can be read until the next.
class DiceView final : public View,
                       public IDiceListener,
                       public IRollingListener,
                       public IRollingRemovedListener,
                       public IAvailableToPlayListener,
                       public IAvailableToPlayRemovedListener {
 public:
  // Takes the die off the board.
  void Hide() const;

  const int id = Field("dieId");

 private:
  void OnDice(GameEntity& die, int number) override;
  void OnRolling(GameEntity&) override;
  void OnRollingRemoved(GameEntity& die) override;
  void OnAvailableToPlay(GameEntity&) override { node().Set("available", true); }
  void OnAvailableToPlayRemoved(GameEntity&) override;

  bool IsExtraMove() const { return id > 2; }
  void Show() const;

  const Animator animator_ = Field("animator");
};

}  // namespace dicehaven
