#pragma once

#include <functional>

#include "rules/board.h"

namespace dicehaven {

inline constexpr int kRollCount = 36;

// With how many of the 36 rolls the rival could hit the blot that `owner` has on the point `blot`.
// `on_shot` hears of each of them, by its first and second die.
int CountShots(const Board& board, Seat owner, Place blot, const std::function<void(int, int)>& on_shot = {});

}  // namespace dicehaven
