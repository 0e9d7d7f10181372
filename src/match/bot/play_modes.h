#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Draws a `BotPlayMode` for each computer opponent, by chances that the backend sets. Only the analytics read it: the
// weights it plays by are drawn apart.
struct BotPlayModeFeature final : Feature {
  explicit BotPlayModeFeature(Contexts& contexts);
};

}  // namespace dicehaven
