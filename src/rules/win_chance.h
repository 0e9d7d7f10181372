#pragma once

#include "rules/board.h"

namespace dicehaven {

// Seat 1's chance to win, in percent to two decimals, from 0.01 to 99.99. A rule of thumb over the pip counts, the bar,
// the home boards, blots and primes.
float WinChanceOfSeatOne(const Board& board);

}  // namespace dicehaven
