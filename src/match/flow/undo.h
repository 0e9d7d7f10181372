#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Keeps the local player's moves of this turn as a stack of `UndoOption`s, and takes the newest back through the room.
struct BackgammonUndoFeature final : Feature {
  explicit BackgammonUndoFeature(Contexts& contexts);
};

}  // namespace dicehaven
