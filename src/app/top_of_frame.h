#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Runs the actions queued with DoActionAtTopOfNextFrame, counts the frame, and raises LoadingFrame for the first one.
class TopOfFrameFeature final : public Feature {
 public:
  explicit TopOfFrameFeature(Contexts& contexts);
};

// An entity marked CoreDestroyed or GameDestroyed goes at the top of the next frame, after its views have been told.
class DestroyFeature final : public Feature {
 public:
  explicit DestroyFeature(Contexts& contexts);
};

}  // namespace dicehaven
