#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Seats the computer when nobody else comes, and plays its turns the way a person does: it asks for a roll and clicks
// checkers, so no rule of the board exists twice.
struct BackgammonBotFeature final : Feature {
  explicit BackgammonBotFeature(Contexts& contexts);
};

// Its second half, in bot_seating.cpp.
void AddSeatingSystems(Feature& feature, Contexts& contexts);

}  // namespace dicehaven
