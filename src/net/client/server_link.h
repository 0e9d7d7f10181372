#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <span>

#include "engine/net/tcp_connection.h"
#include "protocol/frames.h"

namespace dicehaven {

// One connection to the room and chat server. It opens with the credential, keeps itself alive with pings, and gives
// up on a server that falls silent or sends anything but frames.
class ServerLink {
 public:
  // Called between frames. Each may destroy the link.
  struct Handlers {
    std::function<void()> connected;
    std::function<void(const QnmNetworkMessage&)> received;
    // Once and last, also when the connect failed.
    std::function<void(const std::string& reason)> closed;
  };

  ServerLink(const std::string& host, int port, const Credential& credential, Handlers handlers);

  void Send(const QnmNetworkMessage& message);
  std::chrono::duration<double> RoundTrip() const { return round_trip_; }
  // Pongs come in the order of their pings, and the server has taken whatever this link sent before a ping once its
  // pong is in.
  int pings_sent() const { return pings_sent_; }
  int pongs_received() const { return pongs_received_; }

 private:
  // An answer that a virtual clock must wait for: any one of these events, or, for a request that the server handles
  // at once, the pong of the ping sent after it.
  struct Awaited {
    std::span<const int32_t> key_codes;
    int receipt = 0;
    OwedAnswer debt;
  };

  void OnBytes(std::string_view bytes);
  void OnMessage(QnmNetworkMessage message);
  void Answer(std::string ping);
  void Await(std::span<const int32_t> key_codes, int receipt = 0);
  void SettleUpTo(std::string_view pong);
  void KeepAlive();
  void SendPing();
  void SendFrame(FrameKind kind, std::string_view body);
  void Abort(const std::string& reason);

  Handlers handlers_;
  FrameReader reader_;
  std::deque<Awaited> awaited_;
  bool greeted_ = false;
  // Messages read and not yet handed to the game.
  int unhanded_ = 0;

  int pings_sent_ = 0;
  int pongs_received_ = 0;
  int silent_ticks_ = 0;
  std::chrono::steady_clock::time_point ping_sent_at_;
  std::chrono::duration<double> round_trip_{};

  TcpConnection connection_;
  WallTimer keep_alive_;
};

}  // namespace dicehaven
