#include "server/rooms/play_check.h"

#include <array>
#include <set>
#include <utility>

#include "rules/moves.h"

namespace dicehaven::server {
namespace {

using Position = std::array<int8_t, 2 * kPlaceCount>;

Position PositionOf(const Board& board) {
  Position position{};
  for (Place place = kFirstPlace; place <= kLastPlace; ++place) {
    position[place - kFirstPlace] = static_cast<int8_t>(board.Count(place, Seat::One));
    position[kPlaceCount + place - kFirstPlace] = static_cast<int8_t>(board.Count(place, Seat::Two));
  }
  return position;
}

constexpr DiceSet Bit(int id) { return static_cast<DiceSet>(1 << (id - 1)); }

// A depth-first search over the orders of the dice. Positions already seen with the same dice left are not tried
// again, which keeps a double's four steps to a few thousand positions at worst.
class Search {
 public:
  Search(Seat seat, const Roll& roll, const Board& goal) : seat_(seat), roll_(roll), goal_(PositionOf(goal)) {}

  bool From(const Board& board, DiceSet left) {
    if (left == 0) return PositionOf(board) == goal_;
    if (!seen_.emplace(left, PositionOf(board)).second) return false;
    for (int id = 1; id <= kDiceCount; ++id) {
      if ((left & Bit(id)) && !IsRepeat(left, id) && AnyStepWith(board, left, id)) return true;
    }
    return false;
  }

 private:
  // Of the dice left with the same number, only the first is tried: the others would find the same positions.
  bool IsRepeat(DiceSet left, int id) const {
    for (int earlier = 1; earlier < id; ++earlier) {
      if ((left & Bit(earlier)) && roll_[earlier].number == roll_[id].number) return true;
    }
    return false;
  }

  bool AnyStepWith(const Board& board, DiceSet left, int id) {
    for (Place from = kFirstPlace; from <= kLastPlace; ++from) {
      const std::optional<Place> landing = Landing(board, seat_, from, roll_[id].number);
      if (!landing) continue;
      Board after = board;
      after.Move(from, *landing);
      if (From(after, static_cast<DiceSet>(left & ~Bit(id)))) return true;
    }
    return false;
  }

  const Seat seat_;
  const Roll& roll_;
  const Position goal_;
  std::set<std::pair<DiceSet, Position>> seen_;
};

}  // namespace

DiceSet UsedDice(const Roll& roll) {
  DiceSet used = 0;
  for (int id = 1; id <= kDiceCount; ++id) {
    const bool counts = id <= 2 || roll.IsDouble();
    if (counts && !roll[id].available) used |= Bit(id);
  }
  return used;
}

bool SamePosition(const Board& a, const Board& b) { return PositionOf(a) == PositionOf(b); }

bool Reaches(const Board& from, Seat seat, const Roll& roll, DiceSet dice, const Board& to) {
  return Search(seat, roll, to).From(from, dice);
}

bool CanPlayOn(const Board& board, Seat seat, const Roll& roll) { return !Sources(board, seat, roll).empty(); }

Roll DrawRoll(RandomSource& random) {
  const int first = ThrowDie(random);
  return Roll(first, ThrowDie(random));
}

}  // namespace dicehaven::server
