#pragma once

#include <optional>

#include "ecs/ecs.h"
#include "rules/place.h"

// What is read off the board as the match goes on, each a unique component for the views and for other features.
namespace dicehaven {

// `Race`, settled when a turn begins.
struct RaceFeature final : Feature {
  explicit RaceFeature(Contexts& contexts);
};

// The pip counts `Player1RemainingMoves` and `Player2RemainingMoves`.
struct RemainingMovesFeature final : Feature {
  explicit RemainingMovesFeature(Contexts& contexts);
};
// The pips that the seat has left, once the feature has counted them.
std::optional<int> RemainingPips(const GameContext& game, Seat seat);

// `WinningChance`, which stands still during a race.
struct WinChanceFeature final : Feature {
  explicit WinChanceFeature(Contexts& contexts);
};

// `FirstBlood`: the seat that made the game's first hit.
struct FirstBloodFeature final : Feature {
  explicit FirstBloodFeature(Contexts& contexts);
};

}  // namespace dicehaven
