#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The tickets that ordinary matches pay and ranked tables take. Whoever grants or takes some replaces `Ticket` on the
// context; a gain flies to the counter by itself.
class TicketFeature final : public Feature {
 public:
  explicit TicketFeature(Contexts& contexts);
};

}  // namespace dicehaven
