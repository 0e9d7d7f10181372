#pragma once

#include "brain/cells.h"

namespace dicehaven::bot {

// One way to play a whole roll, and the position it leaves.
struct MyNode {
  Cells board;
  Moves moves;
};

// The exhaustive search over a roll.
namespace GreedyAI {

// The number of a die that has been played.
inline constexpr int kSpent = -1;

// Every sequence that uses the whole roll, depth first. A roll that can be played only in part gives none.
std::vector<MyNode> getPlay(CellsView cells, int die1, int die2);
// What is worth scoring: the same, but of a double only the first sequence to each position. Among equals the first
// is chosen anyway, so the move stays the same.
std::vector<MyNode> Candidates(CellsView cells, int die1, int die2);

// The moves of `die` that stay on the board, from the front checker back. The smaller die is not offered where it
// would leave the larger one unplayable.
Moves getRegularMoves(const Cells& cells, int die, int other_die);
// Those of `moves` whose checker could go on with `die`; all of them if none could.
Moves refineRegularMoves(const Cells& cells, Moves moves, int die);
// The moves of `die` from one home point to another, from the back.
Moves MovesInsideHome(const Cells& cells, int die);
// Every checker of the mover is at home or borne off.
bool checkBarringOff(const Cells& cells);

}  // namespace GreedyAI
}  // namespace dicehaven::bot
