#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "rules/place.h"

namespace dicehaven {

inline constexpr int kCheckersPerSeat = 15;
inline constexpr int kCheckerCount = 2 * kCheckersPerSeat;

struct CheckerRecord {
  int id = 0;  // 0 to 14, within its owner
  Seat owner = Seat::One;
  Place place = 0;
  int stack_index = 0;  // 0 is the bottom of the pile

  friend bool operator==(const CheckerRecord&, const CheckerRecord&) = default;
};
// Its part of the board string.
std::string ToString(const CheckerRecord& record);

// Where the 30 checkers stand, and the board string that says so: "id|owner|place|stack index" for each, joined by "_".
class Board {
 public:
  using Records = std::array<CheckerRecord, kCheckerCount>;

  // `records` must name each checker once, on a place its owner can hold. Outside text goes through Parse.
  explicit Board(const Records& records);

  static Board Opening();
  // Checker k of a seat stands on the k-th place of its list; those the list leaves out are borne off.
  static Board WithCheckers(std::initializer_list<Place> seat_one, std::initializer_list<Place> seat_two);

  // Nothing unless each checker is named once, on a place its owner can hold and shares with no rival.
  static std::optional<Board> Parse(std::string_view text);
  std::string ToString() const;

  // In the order of the board string: the checker that moved last comes last.
  const Records& checkers() const { return records_; }

  int Count(Place place, Seat seat) const {
    return IsPlace(place) ? counts_[SeatId(seat) - 1][place - kFirstPlace] : 0;
  }
  // The checker with the highest stack index; null on an empty place.
  const CheckerRecord* Top(Place place) const;

  // Takes the top checker of `from` to `to` and sends a rival blot there to its bar. See moves.h for what is legal.
  void Move(Place from, Place to);

  friend bool operator==(const Board&, const Board&) = default;

 private:
  int8_t& CountAt(Place place, Seat seat) { return counts_[SeatId(seat) - 1][place - kFirstPlace]; }
  void PutOnTop(CheckerRecord checker, Place to);

  Records records_;
  std::array<std::array<int8_t, kPlaceCount>, 2> counts_{};
};

inline bool IsBlocked(const Board& board, Place place, Seat mover) { return board.Count(place, Rival(mover)) >= 2; }
inline bool IsBlot(const Board& board, Place place, Seat owner) {
  return IsPoint(place) && board.Count(place, owner) == 1;
}
inline int CheckersOnBar(const Board& board, Seat seat) { return board.Count(BarOf(seat), seat); }
inline int CheckersBorneOff(const Board& board, Seat seat) { return board.Count(TrayOf(seat), seat); }

// What the seat's hindmost checker still has to travel.
int LongestWayToGo(const Board& board, Seat seat);
// Every checker is on the home board or borne off.
inline bool IsHome(const Board& board, Seat seat) { return LongestWayToGo(board, seat) <= kHomePoints; }
// 167 at the opening.
int PipCount(const Board& board, Seat seat);
// The two sides have passed each other, so nothing can be hit any more.
bool IsRace(const Board& board);

}  // namespace dicehaven
