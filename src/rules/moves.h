#pragma once

#include <optional>
#include <vector>

#include "rules/board.h"
#include "rules/die.h"

// What a seat may do with its dice. By the house rules each die is judged alone: nothing obliges a player to use both
// dice, or the larger one.
namespace dicehaven {

// One die's worth of a move.
struct TempoMoveOpt {
  Place dest = 0;
  int diceId = 0;

  friend bool operator==(const TempoMoveOpt&, const TempoMoveOpt&) = default;
};
using Steps = std::vector<TempoMoveOpt>;

// Where a die showing `number` takes the seat's checker on `from`: a point, the tray, or nowhere.
std::optional<Place> Landing(const Board& board, Seat seat, Place from, int number);

// The places whose top checker can move with one of the dice left, in ascending order.
std::vector<Place> Sources(const Board& board, Seat seat, const Roll& roll);

// The places offered to the checker on `from`, in ascending order: one for each die, and those it can reach with
// several dice in one go.
std::vector<Place> Destinations(const Board& board, Seat seat, Place from, const Roll& roll);

// The steps to one of those destinations, in the order of travel; none to any other place. Where two routes are open,
// one that hits is taken.
Steps StepsTo(const Board& board, Seat seat, Place from, Place to, const Roll& roll);

// The one step with the highest die that the checker on `from` can use; none if it can use no die.
Steps StepWithHighestDie(const Board& board, Seat seat, Place from, const Roll& roll);

// The board after the top checker of `from` has taken these steps, hitting the blots it lands on.
Board AfterSteps(Board board, Place from, const Steps& steps);

}  // namespace dicehaven
