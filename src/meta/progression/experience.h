#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// The numbers of experience and level; ProgressionServices.qml sets them.
class ExperienceService final : public Service<ExperienceService> {
 public:
  // The experience that a level holds; one point more is the next level.
  int CapOf(int level) const;

  const std::vector<int> LevelsCap = Field("levelsCap");
};

// Keeps `Experience`, the points within the present level, and the `Level` on its entity.
class ExperienceFeature final : public Feature {
 public:
  explicit ExperienceFeature(Contexts& contexts);
};

}  // namespace dicehaven
