#pragma once

#include <array>
#include <functional>

#include "rules/board.h"

namespace dicehaven {

inline constexpr int kRollCount = 36;

// Cell [x][y] is 1 when the roll x-y lets the rival hit the blot that `owner` has on the point `blot`; row and column
// 0 stay 0.
using HittingRolls = std::array<std::array<int, 7>, 7>;
HittingRolls FindHittingRolls(const Board& board, Seat owner, Place blot);

// With how many of the 36 rolls the rival could hit the blot that `owner` has on the point `blot`.
int CountShots(const Board& board, Seat owner, Place blot);
// How many of the rolls hit; `on_shot` hears of each of them, by its first and second die.
int CountShots(const HittingRolls& rolls, const std::function<void(int, int)>& on_shot = {});

}  // namespace dicehaven
