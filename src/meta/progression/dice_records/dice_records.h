#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Counts every roll of every match, the player's own and the opponents' each in a `DiceTable` of its own, so that the
// player can see that the dice are fair. The tables are stored at once, and the user-data upload carries them to the
// account; the account's copy replaces them at login unless the device has rolls it has not uploaded yet.
class DiceRecordsFeature final : public Feature {
 public:
  explicit DiceRecordsFeature(Contexts& contexts);
};

}  // namespace dicehaven
