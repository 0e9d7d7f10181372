/*
 * Translates between the board and signed counts per cell, and plays moves on those counts. One
 * mapping from cell to place serves both directions and the moves, so a cell means the same place
 * in each.
 */
#include "brain/cells.h"

namespace dicehaven::bot {
namespace {

Place PlaceOf(int cell, Seat mover) {
  switch (cell) {
    case kOpponentBar: return BarOf(Rival(mover));
    case kMoverBar: return BarOf(mover);
    case kOpponentTray: return TrayOf(Rival(mover));
    case kMoverTray: return TrayOf(mover);
    // Cell 0 is one step ahead of the mover's bar, hence the 1.
    default: return Ahead(mover, BarOf(mover), cell + 1);
  }
}

}  // namespace

Cells CellsOf(const Board& board, Seat mover) {
  Cells cells;
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    const Place place = PlaceOf(cell, mover);
    cells[cell] = board.Count(place, Rival(mover)) - board.Count(place, mover);
  }
  return cells;
}

Board BoardOf(CellsView cells, Seat mover) {
  Board::Records records;
  std::array<int, 2> ids{};
  size_t next = 0;
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    // An empty cell gets an owner too, but the loop below then adds no record.
    const Seat owner = cells[cell] < 0 ? mover : Rival(mover);
    for (int stack_index = 0; stack_index < std::abs(cells[cell]); ++stack_index) {
      records.at(next++) = {
          .id = ids[SeatId(owner) - 1]++, .owner = owner, .place = PlaceOf(cell, mover), .stack_index = stack_index};
    }
  }
  return Board(records);
}

Cells TurnedAround(CellsView cells) {
  Cells turned;
  // Two of the mover's checkers on cell 0, counted -2, become 2 on cell 23.
  for (int cell = 0; cell < kPoints; ++cell) turned[cell] = -cells[kPoints - 1 - cell];
  turned[kOpponentBar] = -cells[kMoverBar];
  turned[kMoverBar] = -cells[kOpponentBar];
  turned[kOpponentTray] = -cells[kMoverTray];
  turned[kMoverTray] = -cells[kOpponentTray];
  return turned;
}

Moves ConvertMoves(const Moves& moves, Seat mover) {
  Moves converted = moves;
  for (auto& [from, to] : converted) {
    from = PlaceOf(from, mover);
    to = PlaceOf(to, mover);
  }
  return converted;
}

Cells updateBoard(Cells cells, Move move) {
  const auto [from, to] = move;
  // The blot must be cleared first, or the arriving checker would cancel it to 0.
  if (cells[to] == 1) {
    cells[to] = 0;
    ++cells[kOpponentBar];
  }
  ++cells[from];
  --cells[to];
  return cells;
}

size_t CellsHash::operator()(const Cells& cells) const {
  uint32_t hash = 17;
  // Unsigned, so that a large product wraps around instead of overflowing.
  for (const int count : cells) hash = hash * 23 + static_cast<uint32_t>(count);
  return hash;
}

}  // namespace dicehaven::bot
