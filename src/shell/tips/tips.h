#pragma once

#include "ecs/ecs.h"

// Tips where players wait. Their texts come from the title data, a list for each of Persian, English and Spanish with
// '_' between the tips; without "Tips" none shows. Each `TipView` shows a tip of the player's language at once and
// then every `loopTime` seconds, drawn at random, empty ones too; Russian, Turkish and Arabic show the English ones.
namespace dicehaven {

class TipsFeature final : public Feature {
 public:
  explicit TipsFeature(Contexts& contexts);
};

}  // namespace dicehaven
