#pragma once

#include "ecs/ecs.h"

// The doubling cube. The player on turn may offer, before rolling, to double the stake; the rival takes and gets the
// cube, or drops and loses. Between people the offer and its answer are in-room messages. Each client charges only its
// own player.
namespace dicehaven {

struct BetFeature final : Feature {
  explicit BetFeature(Contexts& contexts);
};

// The stakes of a match begun: the cube at level 0, which both players hold.
void BeginStakes();

// The local player may offer to double now.
bool MayOfferDouble();

// What the local player can do. Each does nothing when its moment has passed.
void OfferDouble();
void TakeDouble();
void DropDouble();

}  // namespace dicehaven
