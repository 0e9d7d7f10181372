#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Asks for an interstitial from the cache as the player comes back to the main menu and as an offline match ends, but
// not on the way back from that match: one ad per offline match is enough. The wrapper decides whether one shows.
class AdFeature final : public Feature {
 public:
  explicit AdFeature(Contexts& contexts);
};

}  // namespace dicehaven
