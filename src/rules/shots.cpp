/*
 * Finds which of the 36 ordered rolls let the rival hit one blot. FindHittingRolls puts each roll
 * to a LineOfFire, which measures distances back from the blot and makes checkers on the bar enter
 * first; CountShots then totals the table.
 */
#include "rules/shots.h"

#include "rules/die.h"

namespace dicehaven {
namespace {

// The board as a blot sees it, looking back along the way the hitter comes.
class LineOfFire {
 public:
  LineOfFire(const Board& board, Seat owner, Place blot)
      : board_(board), hitter_(Rival(owner)), blot_(blot), on_bar_(CheckersOnBar(board, hitter_)) {}

  bool IsHitBy(int first, int second) const {
    return first == second ? IsHitByDouble(first) : IsHitPlaying(first, second) || IsHitPlaying(second, first);
  }

 private:
  // For a blot on 10, distance 3 is place 13 when seat two hits and place 7 when seat one does.
  // Off the board, Count gives 0, so nothing stands there and nothing blocks.
  Place Behind(int distance) const { return Ahead(hitter_, blot_, -distance); }
  bool HasHitterAt(int distance) const { return !IsTray(Behind(distance)) && board_.Count(Behind(distance), hitter_); }
  bool IsBarAt(int distance) const { return Behind(distance) == BarOf(hitter_); }
  bool IsOpenAt(int distance) const { return !IsBlocked(board_, Behind(distance), hitter_); }
  bool CanEnterWith(int number) const { return !IsBlocked(board_, Ahead(hitter_, BarOf(hitter_), number), hitter_); }

  // Two different dice, in this order.
  bool IsHitPlaying(int first, int second) const {
    // A checker first + second away lands at distance `second` after its first die, so that point
    // must be open. The other way round is covered by the swapped call in IsHitBy.
    if (on_bar_ == 0) return HasHitterAt(first) || (HasHitterAt(first + second) && IsOpenAt(second));
    if (IsBarAt(first)) return true;
    // With one checker on the bar, the second die is free for another checker or for the one that
    // just entered. With more, both dice go into entering.
    return on_bar_ == 1 && CanEnterWith(first) && (HasHitterAt(second) || IsBarAt(first + second));
  }

  bool IsHitByDouble(int number) const {
    if (on_bar_ > 0 && IsBarAt(number)) return true;
    if (on_bar_ > 0 && !CanEnterWith(number)) return false;
    for (int steps = 1; steps <= kDiceCount; ++steps) {
      const int distance = steps * number;
      // Every checker on the bar must enter first; for a hitter from the bar that is the first of its own steps.
      const int dice_needed = steps + on_bar_ - (IsBarAt(distance) ? 1 : 0);
      // With two on the bar, a checker two steps away needs 2 + 2 = 4 dice and hits; one three
      // steps away needs 5 and cannot.
      if (HasHitterAt(distance) && dice_needed <= kDiceCount) return true;
      // Any checker further back would have to land here too.
      if (!IsOpenAt(distance)) break;
    }
    return false;
  }

  const Board& board_;
  Seat hitter_;
  Place blot_;
  // Must stay declared after hitter_, which its initializer reads.
  int on_bar_;
};

}  // namespace

HittingRolls FindHittingRolls(const Board& board, Seat owner, Place blot) {
  const LineOfFire line(board, owner, blot);
  HittingRolls rolls{};
  for (int first = 1; first <= kDieFaces; ++first) {
    for (int second = 1; second <= kDieFaces; ++second) rolls[first][second] = line.IsHitBy(first, second);
  }
  return rolls;
}

int CountShots(const HittingRolls& rolls, const std::function<void(int, int)>& on_shot) {
  int shots = 0;
  for (int first = 1; first <= kDieFaces; ++first) {
    for (int second = 1; second <= kDieFaces; ++second) {
      if (!rolls[first][second]) continue;
      // A roll of two different dice fills two cells, so 6-5 and 5-6 count as two shots.
      ++shots;
      if (on_shot) on_shot(first, second);
    }
  }
  return shots;
}

int CountShots(const Board& board, Seat owner, Place blot) { return CountShots(FindHittingRolls(board, owner, blot)); }

}  // namespace dicehaven
