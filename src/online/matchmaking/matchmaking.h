#pragma once

#include "ecs/ecs.h"

#include <string>

namespace dicehaven {

// What one search knows of the room it sits in.
struct MatchSearch {
  // The room's start has been heard, and the room has not said more yet.
  bool begun = false;
  // The room of the search, once joined.
  std::string room;
  // Whether that room was asked for again after a cut, and whether its answer is still on its way.
  bool asked_again = false;
  bool asking_again = false;
  // The start that a cut kept from the game is made now, and the room is read back once it has been.
  bool start_heard_late = false;
};

// From a chosen table to a room. OnAuthenticateToMasterClicked starts the search: connect, join any waiting room of the
// same game variant, or else create one and wait in it. Offline the road is the same. Also holds what
// keeps a player in the room: the reconnect and the pings.
class BackgammonMirrorFeatures final : public Feature {
 public:
  explicit BackgammonMirrorFeatures(Contexts& contexts);

 private:
  MatchSearch search_;
};

}  // namespace dicehaven
