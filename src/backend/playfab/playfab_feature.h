#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The PlayFab entity, the login that fills it, and what the game keeps in step with whichever backend is current.
class PlayfabFeature final : public Feature {
 public:
  // What the floors above keep in step, each made at its place among the PlayFab entity's own.
  struct Parts {
    SystemMaker statistics, statistics_upload, user_data_upload, account_profile;
  };

  PlayfabFeature(Contexts& contexts, const Parts& parts);
};

}  // namespace dicehaven
