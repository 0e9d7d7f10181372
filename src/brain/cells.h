#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "rules/board.h"

// The board as the player to move sees it: 28 cells, with the mover's checkers counted negative and the opponent's
// positive. The mover travels from cell 0 to cell 23, whichever seat it has.
namespace dicehaven::bot {

inline constexpr int kPoints = 24;
inline constexpr int kHomeStart = 18;
inline constexpr int kOpponentBar = 24;
inline constexpr int kMoverBar = 25;
inline constexpr int kOpponentTray = 26;
inline constexpr int kMoverTray = 27;

using Cells = std::array<int, 28>;
// Also reads the lists that components hold.
using CellsView = std::span<const int>;
// From and to.
using Move = std::pair<int, int>;
using Moves = std::vector<Move>;

Cells CellsOf(const Board& board, Seat mover);
// The board that the cells show.
Board BoardOf(CellsView cells, Seat mover);
// The same position with the opponent to move.
Cells TurnedAround(CellsView cells);
// From cells to the places of the board.
Moves ConvertMoves(const Moves& moves, Seat mover);

inline bool IsOpenToMover(CellsView cells, int cell) { return cell < kPoints && cells[cell] <= 1; }

// Plays a move, and sends a blot it lands on to the opponent's bar.
Cells updateBoard(Cells cells, Move move);

struct CellsHash {
  size_t operator()(const Cells& cells) const;
};

}  // namespace dicehaven::bot
