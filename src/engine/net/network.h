#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// The network as the frame loop sees it. Nothing that arrives calls the game at once: every callback of HTTP,
// WebSocket, TCP and ping waits in one queue until `Network::Deliver`. Time-outs run on the wall clock.
namespace dicehaven {

using WallDuration = std::chrono::milliseconds;

struct Network {
  // Runs the callbacks queued so far; those they queue wait for the next call. Older requests and connections go
  // first, so the order does not depend on which answer won a race.
  static void Deliver();
  // Queues a callback of one's own, such as a failure found before anything was sent.
  static void Post(std::function<void()> callback);

  // Serves the sockets and the wall timers without delivering anything, waiting at most `patience` for something to do.
  static void Pump(WallDuration patience = {});
  // Pumps until every HTTP request, connect, ping and `OwedAnswer` is answered or timed out. A virtual clock calls it
  // between frames, so that its speed never changes a result. Costs little when nothing is owed.
  static void AwaitOwedAnswers();

  // Whether the device has a link over which `host` could be reached. This machine itself always can.
  static bool IsReachable(const std::string& host = {});
};

// Says "a peer owes me a reply" until it is settled, destroyed or timed out. Settle it where the reply arrives
// (`TcpConnection::Handlers::arrived`), not in a delivered callback: delivery comes only after the waiting.
class OwedAnswer {
 public:
  OwedAnswer() = default;
  explicit OwedAnswer(WallDuration time_out, std::function<void()> on_time_out = {});
  OwedAnswer(OwedAnswer&&) = default;
  OwedAnswer& operator=(OwedAnswer&&) = default;

  void Settle() { debt_.reset(); }
  bool IsOwed() const;

 private:
  struct Debt;
  std::shared_ptr<Debt> debt_;
};

// Repeats a transport's housekeeping (keep-alive pings, dropping a silent peer) on the wall clock for as long as it
// lives, also while no frame runs. `tick` must not touch the game; it may `Post`.
class WallTimer {
 public:
  WallTimer() = default;
  WallTimer(WallDuration interval, std::function<void()> tick);
  WallTimer(WallTimer&&) = default;
  WallTimer& operator=(WallTimer&&) = default;

 private:
  std::shared_ptr<void> timer_;
};

}  // namespace dicehaven
