#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Codes that the operators publish in the title data's "GiftCodes", typed in the settings. Each pays once per player:
// the player's user data "GiftCodes" records the codes used, and a code is recorded before it pays, so that a lost
// answer costs the player the reward and never pays it twice.
class GiftCodesFeature final : public Feature {
 public:
  explicit GiftCodesFeature(Contexts& contexts);
};

}  // namespace dicehaven
