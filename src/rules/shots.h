#pragma once

#include <array>

#include "rules/board.h"

namespace dicehaven {

inline constexpr int kRollCount = 36;

// Cell [x][y] is 1 when the roll x-y lets the rival hit the blot that `owner` has on the point `blot`; row and column
// 0 stay 0.
using HittingRolls = std::array<std::array<int, 7>, 7>;
HittingRolls FindHittingRolls(const Board& board, Seat owner, Place blot);

// With how many of the 36 rolls the rival could hit the blot that `owner` has on the point `blot`.
int CountShots(const Board& board, Seat owner, Place blot);

}  // namespace dicehaven
