#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/network.h"

namespace dicehaven {

// A stream of bytes to a server. It starts to connect when it is made and never blocks. Destroying it, which any of
// its handlers may do, closes it and drops its undelivered callbacks.
class TcpConnection {
 public:
  // Each may be left out. All but `arrived` and `ended` are called from `Network::Deliver`, in the order things
  // happened.
  struct Handlers {
    std::function<void()> connected;
    std::function<void(std::string_view bytes)> received;
    // Once and last, also when the connect failed or timed out.
    std::function<void(const std::string& reason)> closed;
    // The same bytes as `received`, but the moment they arrive, also while no frame runs. This is where a transport
    // answers pings, settles its `OwedAnswer` and hands whole messages to `Post`. It must not touch the game.
    std::function<void(std::string_view bytes)> arrived;
    // The moment the connection ends, from either side, also while no frame runs: where a transport writes off the
    // answers that it waits for, which would otherwise hold a virtual clock until they time out. It must not touch
    // the game; `closed` follows in order.
    std::function<void()> ended;
  };

  TcpConnection(const std::string& host, int port, Handlers handlers,
                WallDuration connect_time_out = std::chrono::seconds(10));
  ~TcpConnection();

  bool IsOpen() const;
  // Bytes sent while connecting wait for the connection; bytes sent after the close are dropped.
  void Send(std::string_view bytes);
  // Ends the connection from this side and reports `closed`.
  void Close(const std::string& reason);
  // Queues a callback in order with this connection's own.
  void Post(std::function<void()> callback);

 private:
  class Socket;
  std::unique_ptr<Socket> socket_;
};

}  // namespace dicehaven
