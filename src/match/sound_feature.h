#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Listens to the match and plays its sounds: the start, the own turn, the dice, a hit, a checker borne off, and coins.
struct SoundFeature final : Feature {
  explicit SoundFeature(Contexts& contexts);
};

}  // namespace dicehaven
