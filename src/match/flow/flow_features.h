#pragma once

#include "ecs/ecs.h"

// The course of a match, in the order in which the match root runs it.
namespace dicehaven {

// Starts a match once both seats are taken, and follows the room's "GameState" and "Turn".
struct BackgammonMetaGameFeature final : Feature {
  explicit BackgammonMetaGameFeature(Contexts& contexts);
};

// Keeps one `Player` entity for each of the two seats, from joining a room until the reset.
struct BackgammonPlayersFeature final : Feature {
  explicit BackgammonPlayersFeature(Contexts& contexts);
};

// The turn clock and the reserve, and the end of a match by time or by leaving.
struct BackgammonPlayerTimerFeature final : Feature {
  explicit BackgammonPlayerTimerFeature(Contexts& contexts);
};

// Hands the turn over a moment after its last move.
struct BackgammonTurnFeature final : Feature {
  explicit BackgammonTurnFeature(Contexts& contexts);
};

// Declares the winner: offline from the board, online on the server's word.
struct BackgammonScoringFeature final : Feature {
  explicit BackgammonScoringFeature(Contexts& contexts);
};

// Leaves the room and takes the seats apart.
struct BackgammonResetFeature final : Feature {
  explicit BackgammonResetFeature(Contexts& contexts);
};

// Remembers a match that was begun and never ended.
struct GameInProgressMiniFeature final : Feature {
  explicit GameInProgressMiniFeature(Contexts& contexts);
};

// Lets the two players of an online match agree to play again in the same room. Part of the online features.
struct RematchFeature final : Feature {
  explicit RematchFeature(Contexts& contexts);
};

}  // namespace dicehaven
