#pragma once

#include "rules/board.h"

namespace dicehaven {

inline constexpr int kRollCount = 36;

// With how many of the 36 rolls the rival could hit the blot that `owner` has on the point `blot`.
int CountShots(const Board& board, Seat owner, Place blot);

}  // namespace dicehaven
