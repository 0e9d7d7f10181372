#include "rules/test_layouts.h"

namespace dicehaven {
namespace {

// Seat 1's checkers in id order, then seat 2's. Some piles have gaps or repeat a stack index, which every reader of a
// board has to bear.
struct Layout {
  std::array<Place, kCheckerCount> places;
  std::array<int, kCheckerCount> stack_indexes;
};

// clang-format off
constexpr Layout kLayouts[] = {
    // BearOffMode
    {{19,19,19,19,19,20,20,20,21,21,21,21,21,22,22,   6, 6, 6, 6, 6, 5, 5, 5, 4, 4, 4, 4, 4, 3, 3},
     { 0, 1, 2, 3, 4, 0, 1, 2, 0, 1, 2, 3, 4, 0, 1,   0, 1, 2, 3, 4, 0, 1, 2, 0, 1, 2, 3, 4, 0, 1}},
    // OpponentDeadAndHomeOccupied
    {{19,19,19,24,24,20,20,23,23,21,21,21,21,22,22,  25,25,25,25,25,25,25,25,25,25,25,25,25,25,25},
     { 0, 1, 2, 0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 0, 1,   0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11,12,13,14}},
    // OpponentDead
    {{19,19,19,19,19,17,17,17,12,12,12,12,12, 1, 1,   6, 6, 6,25,25, 8, 8, 8,13,13,13,13,25,25,25},
     { 0, 1, 2, 3, 4, 0, 1, 2, 0, 1, 2, 3, 4, 0, 1,   0, 1, 2, 3, 4, 0, 1, 2, 0, 1, 2, 3,14,14,14}},
    // NearWin
    {{26,26,26,26,24,24,26,26,26,26,26,26,26,26,26,   1, 1, 1, 1, 1, 1,-1,-1,-1,-1,-1,-1,-1,-1,-1},
     { 0, 1, 2, 3, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8,   0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    // Custom
    {{26,26,26,26,26,26,26,24,24,24,24,23,21,21,22,   6, 6, 6, 6, 6, 5, 5, 5, 4, 4, 4, 4, 4, 3, 3},
     { 0, 1, 2, 4, 5, 6, 7, 0, 1, 2, 3, 0, 0, 1, 1,   0, 1, 2, 3, 4, 0, 1, 2, 0, 1, 2, 3, 4, 0, 1}},
};
// clang-format on

}  // namespace

Board StartingBoard(TestGameMode mode) {
  if (mode == TestGameMode::NormalMode) return Board::Opening();
  const Layout& layout = kLayouts[static_cast<int>(mode) - 1];
  Board::Records records;
  for (int i = 0; i < kCheckerCount; ++i) {
    records[i] = {i % kCheckersPerSeat, kSeats[i / kCheckersPerSeat], layout.places[i], layout.stack_indexes[i]};
  }
  return Board(records);
}

}  // namespace dicehaven
