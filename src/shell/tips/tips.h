#pragma once

#include "ecs/ecs.h"

// Tips where players wait. Their texts come from the title data, a list for each of Persian, English and Spanish with
// '_' between the tips; without "Tips" none shows. Each `ShowTip` has every `TipView` draw a tip of the player's
// language at random, empty ones too: new tips raise one at once, and each view's loop one every `loopTime` seconds
// after them. Russian, Turkish and Arabic show the English ones.
namespace dicehaven {

class TipsFeature final : public Feature {
 public:
  explicit TipsFeature(Contexts& contexts);
};

}  // namespace dicehaven
