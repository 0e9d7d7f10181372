#pragma once

#include <functional>
#include <optional>

#include "base/random.h"
#include "match/bot/brain/weights.h"
#include "match/rules/board.h"
#include "match/rules/die.h"

// Whole games without the game around them, played as in a real match: a click names only the checker, and the highest
// die it can use is taken.
namespace dicehaven::bot {

// Without weights a player clicks at random.
using Player = std::optional<Weights>;
using TurnWatcher = std::function<void(const Board&, Seat, const Roll&)>;

// Both sides break ties as seat 2 does, which is the computer's. `watch` sees each turn before it is played.
Seat PlayGame(const Player& seat_one, const Player& seat_two, uint64_t seed, const TurnWatcher& watch = {});

// The share of games that `player` wins. Each seed is played from both seats, which evens out the dice.
double ShareWon(const Player& player, const Player& rival, uint64_t first_seed, int games, int threads);

}  // namespace dicehaven::bot
