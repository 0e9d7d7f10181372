/*
 * Charges match time to one seat at a time: a turn's own time goes first, and only the excess
 * comes off that seat's reserve. The stored reserve changes only when a running turn is stopped;
 * until then the queries work it out from the turn's start.
 */
#include "server/rooms/seat_clocks.h"

#include <algorithm>

namespace dicehaven::server {
namespace {

size_t IndexOf(Seat seat) { return static_cast<size_t>(SeatId(seat) - 1); }

}  // namespace

void SeatClocks::Start(Seat seat, Seconds turn_time, Clock::time_point now) {
  // Charges the previous turn while its start and turn time still stand.
  Stop(now);
  running_ = seat;
  started_ = now;
  turn_time_ = turn_time;
}

void SeatClocks::Stop(Clock::time_point now) {
  if (!running_) return;
  Seconds& reserve = reserve_[IndexOf(*running_)];
  // 42 s spent on a 30 s turn takes 12 s from the reserve; a quicker turn takes nothing.
  reserve = std::max(Seconds{}, reserve - std::max(Seconds{}, Spent(now) - turn_time_));
  running_.reset();
  held_since_.reset();
}

void SeatClocks::Hold(Clock::time_point now) {
  if (running_ && !held_since_) held_since_ = now;
}

std::optional<Clock::time_point> SeatClocks::RunsOutAt() const {
  if (!running_ || held_since_) return std::nullopt;
  const Seconds allowed = turn_time_ + reserve_[IndexOf(*running_)];
  return started_ + std::chrono::duration_cast<Clock::duration>(allowed);
}

Seconds SeatClocks::ReserveLeft(Seat seat, Clock::time_point now) const {
  const Seconds reserve = reserve_[IndexOf(seat)];
  if (running_ != seat) return reserve;
  // Without the upper bound unspent turn time would swell the reserve: 10 s into a 30 s turn, 30 -
  // (10 - 30) gives 50, cut to 30.
  return std::clamp(reserve - (Spent(now) - turn_time_), Seconds{}, reserve);
}

Seconds SeatClocks::TurnTimeLeft(Clock::time_point now) const {
  return running_ ? std::max(Seconds{}, turn_time_ - Spent(now)) : Seconds{};
}

// A held clock stopped counting when it was held.
Seconds SeatClocks::Spent(Clock::time_point now) const { return held_since_.value_or(now) - started_; }

}  // namespace dicehaven::server
