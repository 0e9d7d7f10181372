#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// What happens when somebody drops out of an online match. The player who lost the connection is offered a way back:
// join the room again by name, and read the board, the dice and the turn from its properties. Who cannot or will not
// come back loses as if on time.
class DisconnectAndReconnecFeature final : public Feature {
 public:
  explicit DisconnectAndReconnecFeature(Contexts& contexts);

 private:
  // The seat whose clock the rival has been asked for and has not told yet.
  GameEntityRef clock_asked_for_;
};

}  // namespace dicehaven
