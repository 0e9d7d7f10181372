#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/network.h"

namespace dicehaven {

// A WebSocket on which a server pushes texts. It starts to connect when it is made and answers the server's pings by
// itself. Destroying it, which any of its handlers may do, closes it and drops its undelivered callbacks.
class WebSocket {
 public:
  // Each may be left out. All are called from `Network::Deliver`, in the order things happened.
  struct Handlers {
    std::function<void()> connected;
    std::function<void(const std::string& text)> received;
    // Once and last, also when the connect failed or timed out.
    std::function<void(const std::string& reason)> closed;
  };

  WebSocket(const std::string& url, Handlers handlers, WallDuration connect_time_out);
  ~WebSocket();

 private:
  class Socket;
  std::unique_ptr<Socket> socket_;
};

}  // namespace dicehaven
