#pragma once

#include <functional>
#include <optional>

#include "base/random.h"
#include "brain/greedy_ai.h"
#include "brain/weights.h"
#include "rules/board.h"
#include "rules/die.h"

// Whole games without the game around them, played as in a real match: a click names the checker and the planned
// step's destination, and where that step is not open the highest die the checker can use is taken.
namespace dicehaven::bot {

// Without weights a player clicks at random.
using Player = std::optional<Weights>;
using TurnWatcher = std::function<void(const Board&, Seat, const Roll&)>;

// The way to play a roll that the computer chooses, seen from the mover; none when the roll cannot be played whole.
// Ties are broken as seat 2 breaks them, which is the computer's.
std::optional<MyNode> Choice(CellsView cells, int die1, int die2, bool is_race, const Weights& weights);
// The same in places of the board.
Moves Plan(const Board& board, Seat seat, const Roll& roll, const Weights& weights);
// Clicks until no die can be played: the plan's steps while they are lit, random checkers after.
void PlayTurn(Board& board, Seat seat, Roll roll, const Moves& plan, RandomSource& random);

// `watch` sees each turn before it is played.
Seat PlayGame(const Player& seat_one, const Player& seat_two, uint64_t seed, const TurnWatcher& watch = {});
// The rest of a game, from `board` with `first` to roll.
Seat PlayOn(Board board, Seat first, const Player& seat_one, const Player& seat_two, uint64_t seed);

// The share of games that `player` wins. Each seed is played from both seats, which evens out the dice.
double ShareWon(const Player& player, const Player& rival, uint64_t first_seed, int games, int threads);

}  // namespace dicehaven::bot
