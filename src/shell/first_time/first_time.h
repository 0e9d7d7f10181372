#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Leads a new player through the welcome, a pop-up a step. `FirstTime` holds the step, which is stored, so a welcome
// that was cut short goes on where it stopped.
class FirstTimeFeature final : public Feature {
 public:
  explicit FirstTimeFeature(Contexts& contexts);
};

}  // namespace dicehaven
