#pragma once

#include <cstdint>
#include <optional>

#include "rules/board.h"
#include "rules/die.h"

// What the server asks of a board that a player writes, by the same rules that the game's move engine follows.
namespace dicehaven::server {

// A set of dice of one roll: bit id - 1 for each of the ids 1 to 4.
using DiceSet = uint8_t;

// The dice of the roll that are marked used.
DiceSet UsedDice(const Roll& roll);

// Whether the two boards have the same checkers on each place. Which checker of a pile is which does not count.
bool SamePosition(const Board& a, const Board& b);

// Whether the seat gets from `from` to `to` by playing each die of `dice` once, one die at a time, in some order.
bool Reaches(const Board& from, Seat seat, const Roll& roll, DiceSet dice, const Board& to);

// Whether a die that is left can still be played.
bool CanPlayOn(const Board& board, Seat seat, const Roll& roll);

// A fair roll: two dice and, on a double, the two extra moves.
Roll DrawRoll(RandomSource& random);

}  // namespace dicehaven::server
