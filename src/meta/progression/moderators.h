#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Raises `Moderator`, for the rest of the run, when the player's user data holds a record of that name.
class ModeratorsFeature final : public Feature {
 public:
  explicit ModeratorsFeature(Contexts& contexts);
};

}  // namespace dicehaven
