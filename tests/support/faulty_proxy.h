#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace dicehaven {

// Stands on a free loopback port and passes connections on to another, as a bad network would.
class FaultyProxy {
 public:
  explicit FaultyProxy(uint16_t server_port);
  ~FaultyProxy();

  uint16_t port() const { return port_; }

  // Holds up whatever comes next, in either direction.
  void DelayOnce(std::chrono::milliseconds delay) { delay_ = delay; }
  // Closes the connection that carries that many more bytes, most likely in the middle of a frame.
  void CutAfter(int bytes) { bytes_until_cut_ = bytes; }
  // Forgets a hold-up or a cut that has not come yet.
  void Calm() {
    delay_ = std::chrono::milliseconds{};
    bytes_until_cut_ = kNoCut;
  }
  int cuts() const { return cuts_; }

 private:
  static constexpr int kNoCut = -1;

  void Serve(const std::stop_token& stop);
  // False when the connection is over.
  bool Pass(int from, int to);

  const uint16_t server_port_;
  int listener_;
  uint16_t port_;
  std::atomic<std::chrono::milliseconds> delay_{};
  std::atomic<int> bytes_until_cut_ = kNoCut;
  std::atomic<int> cuts_ = 0;
  std::jthread thread_;
};

}  // namespace dicehaven
