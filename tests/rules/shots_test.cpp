/*
 * Checks CountShots, the number of the 36 rolls that hit a given blot, first against known counts
 * and then against a slow search. The search plays out each roll with Landing and AfterSteps, so
 * it shares the movement rules but not the counting. Random positions with a fixed seed compare
 * the two.
 */
#include "rules/shots.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "rules/moves.h"

namespace dicehaven {
namespace shots_test {

TEST(Shots, KnownCounts) {
  for (const auto& [distance, shots] :
       {std::pair{1, 11}, {6, 17}, {7, 6}, {8, 6}, {12, 3}, {13, 0}, {18, 1}, {-1, 0}}) {
    // The same distance is tried for both seats, with the board mirrored. At distance 6 there are
    // 11 rolls with a 6, four of 5-1 and 4-2, and the doubles 3-3 and 2-2: 17.
    EXPECT_EQ(CountShots(Board::WithCheckers({5}, {5 + distance}), Seat::One, 5), shots) << distance;
    EXPECT_EQ(CountShots(Board::WithCheckers({20 - distance}, {20}), Seat::Two, 20), shots) << distance;
  }
  // Points on 12 and 14 stop 4-2 and 2-2, which leaves 11 + 2 + 1.
  EXPECT_EQ(CountShots(Board::WithCheckers({10, 12, 12, 14, 14}, {16}), Seat::One, 10), 14);
  // Checkers still on the bar rule out combined shots, so just the 11 rolls with a 4 count.
  EXPECT_EQ(CountShots(Board::WithCheckers({21}, {25, 25, 25, 25}), Seat::One, 21), 11);
}

bool CanHit(const Board& board, Seat hitter, Place blot, std::vector<int> numbers) {
  if (numbers.empty()) return false;
  // Numbers are played from the back of the list, so the caller must try both orders of a mixed
  // roll.
  const int number = numbers.back();
  numbers.pop_back();
  for (Place from = 0; from <= 25; ++from) {
    const auto landing = Landing(board, hitter, from, number);
    if (!landing) continue;
    if (landing == blot || CanHit(AfterSteps(board, from, {{*landing, 1}}), hitter, blot, numbers)) return true;
  }
  return false;
}

int ShotsByPlayingEveryRoll(const Board& board, Seat hitter, Place blot) {
  int shots = 0;
  for (int a = 1; a <= kDieFaces; ++a) {
    // A double is one roll of the 36 and a mixed pair two: 6 + 15 × 2.
    shots += CanHit(board, hitter, blot, {a, a, a, a});
    for (int b = 1; b < a; ++b)
      shots += 2 * (CanHit(board, hitter, blot, {a, b}) || CanHit(board, hitter, blot, {b, a}));
  }
  return shots;
}

TEST(Shots, AgreeWithPlayingEveryRoll) {
  RandomSource random(3);
  for (int round = 0; round < 400; ++round) {
    std::vector<Place> p;
    for (Place point = 1; point <= 24; ++point) p.push_back(point);
    random.Shuffle(p);
    const Seat owner = kSeats[round % 2];
    // The number of hitters on the bar runs from 0 to 4 as the rounds go on. The others stand on
    // p[7] to p[11], which the owner never uses.
    const auto hitter_on = [&](int i) { return i < round / 2 % 5 ? BarOf(Rival(owner)) : p[7 + i]; };
    const auto own = {p[0], p[1], p[1], p[2], p[2], p[3], p[3], p[4], p[4], p[5], p[5], p[6]};
    const auto hitters = {hitter_on(0), hitter_on(1), hitter_on(2), hitter_on(3), hitter_on(4)};
    const Board board = owner == Seat::One ? Board::WithCheckers(own, hitters) : Board::WithCheckers(hitters, own);
    ASSERT_EQ(CountShots(board, owner, p[0]), ShotsByPlayingEveryRoll(board, Rival(owner), p[0])) << board.ToString();
  }
}

}  // namespace shots_test
}  // namespace dicehaven
