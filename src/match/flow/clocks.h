#pragma once

#include "match/match_systems.h"

namespace dicehaven {

// Seconds for one turn at the current table.
float TurnSeconds();

// Whoever the room's "ManualDc" names has given up, and loses as if on time. Offline that is the local player.
class ProcessManualDisconnectSystem final : public RoomPropertySystem {
 public:
  explicit ProcessManualDisconnectSystem(Contexts& contexts);

 private:
  void OnValue(const std::string& leaver) override;
};

}  // namespace dicehaven
