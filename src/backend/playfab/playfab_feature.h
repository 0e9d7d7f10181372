#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The PlayFab entity, the login that fills it, and what the game keeps in step with whichever backend is current.
class PlayfabFeature final : public Feature {
 public:
  explicit PlayfabFeature(Contexts& contexts);
};

}  // namespace dicehaven
