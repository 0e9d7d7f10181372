#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The player's switches and checker colour. Each is a unique component of the Core context: change it there, and this
// feature stores it and brings every switch that shows it up to date.
class SettingsFeature final : public Feature {
 public:
  explicit SettingsFeature(Contexts& contexts);
};

}  // namespace dicehaven
