/*
 * Estimates seat one's chance of winning, in percent, without playing ahead. Each seat's standing
 * is scored by itself, and the difference, adjusted for the pip counts, shifts an even 50.
 */
#include "rules/win_chance.h"

#include <algorithm>
#include <cmath>

namespace dicehaven {
namespace {

// Each in percentage points.
constexpr float kPerCheckerOnBar = -20;
constexpr float kPerHomePointHeld = 3;
constexpr float kPerHomePointLost = -5;
constexpr float kPerBlot = -1.5f;
constexpr float kPerPointOfAPrime = 3.5f;
constexpr float kPerPipAhead = 0.15f;
constexpr float kLargestLead = 49.99f;

bool Holds(const Board& board, Seat seat, Place place) { return IsPoint(place) && board.Count(place, seat) >= 2; }

float Standing(const Board& board, Seat seat) {
  float score = kPerCheckerOnBar * CheckersOnBar(board, seat);
  for (Place point = 1; IsPoint(point); ++point) {
    const bool is_held = Holds(board, seat, point);
    const bool is_home = PipsToGo(seat, point) <= kHomePoints;
    if (is_home && is_held) score += kPerHomePointHeld;
    if (is_home && Holds(board, Rival(seat), point)) score += kPerHomePointLost;
    if (IsBlot(board, point, seat)) score += kPerBlot;
    // Each held point with a held neighbour earns this, so a run of three adds 10.5 and a lone
    // point nothing. Holds is false for the bars beside points 1 and 24.
    if (is_held && (Holds(board, seat, point - 1) || Holds(board, seat, point + 1))) score += kPerPointOfAPrime;
  }
  return score;
}

}  // namespace

float WinChanceOfSeatOne(const Board& board) {
  const int pips_ahead = PipCount(board, Seat::Two) - PipCount(board, Seat::One);
  const float lead = Standing(board, Seat::One) - Standing(board, Seat::Two) + kPerPipAhead * pips_ahead;
  // The clamp keeps the result between 0.01 and 99.99, and the scaling by 100 rounds it to two
  // decimals.
  return std::round((50 + std::clamp(lead, -kLargestLead, kLargestLead)) * 100) / 100;
}

}  // namespace dicehaven
