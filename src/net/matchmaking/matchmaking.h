#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// From a chosen table to a room. OnAuthenticateToMasterClicked starts the search: connect, join any waiting room of the
// same game variant, or else create one and wait in it. Offline the road is the same. Also holds what
// keeps a player in the room: the reconnect and the pings.
class BackgammonMirrorFeatures final : public Feature {
 public:
  explicit BackgammonMirrorFeatures(Contexts& contexts);

 private:
  // The match of this search has begun here, and the room has not said so yet.
  bool begun_ = false;
};

}  // namespace dicehaven
