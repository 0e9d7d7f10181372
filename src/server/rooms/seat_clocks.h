#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "rules/place.h"

namespace dicehaven::server {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The two clocks of a match, as the game counts them: each turn gives its time, and what a turn takes beyond that is
// taken from the seat's reserve for the match. One clock runs at a time.
class SeatClocks {
 public:
  static constexpr Seconds kTurnTime{30};
  static constexpr Seconds kTurboTurnTime{10};
  static constexpr Seconds kReserve{30};

  // A new match: both reserves full, nothing running.
  SeatClocks() = default;

  // The seat's turn starts now, with this turn time, and any other clock stops.
  void Start(Seat seat, Seconds turn_time, Clock::time_point now);
  // The running clock stops, and keeps what it has spent of its reserve.
  void Stop(Clock::time_point now);
  // The running clock waits until the next start.
  void Hold(Clock::time_point now);

  std::optional<Seat> Running() const { return running_; }
  // When the running clock is out; nothing while none runs or it is held.
  std::optional<Clock::time_point> RunsOutAt() const;
  Seconds ReserveLeft(Seat seat, Clock::time_point now) const;
  // What the running clock has left of its turn's own time before the reserve runs; nothing while none runs.
  Seconds TurnTimeLeft(Clock::time_point now) const;

 private:
  Seconds Spent(Clock::time_point now) const;

  std::array<Seconds, 2> reserve_{kReserve, kReserve};
  std::optional<Seat> running_;
  Clock::time_point started_;
  Seconds turn_time_{};
  std::optional<Clock::time_point> held_since_;
};

}  // namespace dicehaven::server
