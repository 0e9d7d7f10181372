#pragma once

#include <memory>
#include <string>

#include "engine/net/network.h"

namespace dicehaven {

// Asks once whether a machine is there. An ICMP echo needs rights that a game does not have, so this knocks on a TCP
// port; a refusal is a reply too.
class HostPing {
 public:
  HostPing(const std::string& host, int port, WallDuration time_out = std::chrono::seconds(10));
  ~HostPing();

  // True from the `Network::Deliver` that follows the reply. Without a reply it stays false.
  bool isDone() const { return done_; }

 private:
  class Knock;
  bool done_ = false;
  std::unique_ptr<Knock> knock_;
};

}  // namespace dicehaven
