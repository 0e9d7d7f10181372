#pragma once

#include "ecs/ecs.h"
#include "rules/die.h"

// The board of a match as entities: 28 pointers (the places), 30 checkers and four dice. An action only writes room
// properties; the entities change when the room echoes them, on every client alike.
namespace dicehaven {

// Makes the pointers, turns the board towards the local player, and handles taps and drags over places.
struct BackgammonPointersFeature final : Feature {
  explicit BackgammonPointersFeature(Contexts& contexts);
};

// Makes the checkers, keeps them in step with the board string, and moves them.
struct BackgammonCheckersFeature final : Feature {
  explicit BackgammonCheckersFeature(Contexts& contexts);
};

// Makes the dice, rolls them, and keeps them in step with the room.
struct BackgammonDiceFeature final : Feature {
  explicit BackgammonDiceFeature(Contexts& contexts);
};

// Lights the checkers that may move. It comes after the turn, the board and the dice, so that it never reads an echo
// half taken: one that hands the turn over clears the dice as well.
struct BackgammonCheckerLightsFeature final : Feature {
  explicit BackgammonCheckerLightsFeature(Contexts& contexts);
};

// Marks each of the local player's blots with the number of rolls that would hit it.
struct DangerPercentageOfLoneCheckerFeature final : Feature {
  explicit DangerPercentageOfLoneCheckerFeature(Contexts& contexts);
};

// Each takes over what `properties` holds of the board or the dice: an update, or the whole room after a reconnect.
// A malformed text is logged and ignored.
void ApplyBoard(const PropertyTable& properties);
void ApplyDice(const PropertyTable& properties);

// The master's opening of a round: the checkers at their start, no dice, and the state of a game in play.
void WriteOpening();

// "Dice1" to "Dice4" for that roll. Those of `Roll()` clear the dice for the next turn.
PropertyTable DiceProperties(const Roll& roll);

}  // namespace dicehaven
