#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Logs in to Nakama, once a start, and loads title data, statistics and user data onto the Nakama entity. When the
// login fails it asks for PlayFab's, unless the player is in Iran.
class NakamaFeature final : public Feature {
 public:
  explicit NakamaFeature(Contexts& contexts);
};

}  // namespace dicehaven
