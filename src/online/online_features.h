#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// What online play needs around the match: the server's address, who may be an opponent, and in-room messages.
class OnlineFeatures final : public Feature {
 public:
  explicit OnlineFeatures(Contexts& contexts);
};

// Keeps apart the players of versions that cannot play each other.
class GameVariantFeature final : public Feature {
 public:
  explicit GameVariantFeature(Contexts& contexts);
};

}  // namespace dicehaven
