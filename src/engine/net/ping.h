#pragma once

#include <memory>
#include <string>

#include "engine/net/network.h"

namespace dicehaven {

// Asks whether a machine is there. An ICMP echo needs rights that a game does not have, so this knocks on a TCP
// port; a refusal is a reply too. A thread of its own knocks with plain sockets, so that the frames that ask and hear
// allocate nothing: the game asks every few seconds for as long as it runs.
class HostPing {
 public:
  HostPing();
  // Knocks at once.
  HostPing(const std::string& host, int port, WallDuration time_out = kTimeOut);
  HostPing(const HostPing&) = delete;
  HostPing& operator=(const HostPing&) = delete;
  ~HostPing();

  // Asks again, and forgets the earlier answer. A knock still on its way is given up.
  void Knock(const std::string& host, int port, WallDuration time_out = kTimeOut);
  // True from the `Network::Deliver` that follows the reply to the last knock. Without a reply it stays false.
  bool isDone() const;
  // Along with it: the reply was a connection, not a refusal, so something listens on that port.
  bool isListening() const;

  static constexpr WallDuration kTimeOut = std::chrono::seconds(10);

 private:
  class Knocker;
  std::unique_ptr<Knocker> knocker_;
};

}  // namespace dicehaven
