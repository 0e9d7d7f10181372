#pragma once

#include "base/random.h"
#include "driver/driver.h"

namespace dicehaven {

// Plays by taps, legally and without a plan.
class RandomPlayer {
 public:
  RandomPlayer(Driver& game, RandomSource& chance) : game_(game), chance_(chance) {}

  // From the main menu into the table's room.
  void ChooseTable(int id);
  // One thing that the match allows now, if there is any: a roll, a move, an undo, a double or its answer.
  void Act();
  // Taps away the score screen, or what lies over it; true once the main menu is back.
  bool LeaveScoreScreen();

 private:
  bool TapIfThere(std::string_view control);
  void Move();

  Driver& game_;
  RandomSource& chance_;
  std::vector<std::string> controls_;
};

}  // namespace dicehaven
