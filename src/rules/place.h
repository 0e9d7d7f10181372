#pragma once

#include <optional>

// The coordinates of the board.
//
//   12 11 10  9  8  7 |  0 |  6  5  4  3  2  1    -1: tray of seat 2
//   13 14 15 16 17 18 | 25 | 19 20 21 22 23 24    26: tray of seat 1
//
// Seat 1 enters from its bar 0 and moves up; seat 2 enters from its bar 25 and moves down.
namespace dicehaven {

enum class Seat { One = 1, Two = 2 };
inline constexpr Seat kSeats[] = {Seat::One, Seat::Two};

constexpr int SeatId(Seat seat) { return static_cast<int>(seat); }
// Nothing for a spectator's id, or any other number.
constexpr std::optional<Seat> SeatWithId(int id) {
  if (id != 1 && id != 2) return std::nullopt;
  return static_cast<Seat>(id);
}
constexpr Seat Rival(Seat seat) { return seat == Seat::One ? Seat::Two : Seat::One; }

// A point, a bar or a tray.
using Place = int;
inline constexpr Place kFirstPlace = -1;
inline constexpr Place kLastPlace = 26;
inline constexpr int kPlaceCount = kLastPlace - kFirstPlace + 1;

constexpr Place BarOf(Seat seat) { return seat == Seat::One ? 0 : 25; }
constexpr Place TrayOf(Seat seat) { return seat == Seat::One ? 26 : -1; }

constexpr bool IsPlace(Place place) { return place >= kFirstPlace && place <= kLastPlace; }
constexpr bool IsPoint(Place place) { return place >= 1 && place <= 24; }
constexpr bool IsBar(Place place) { return place == BarOf(Seat::One) || place == BarOf(Seat::Two); }
constexpr bool IsTray(Place place) { return place == TrayOf(Seat::One) || place == TrayOf(Seat::Two); }

// The place that is to the other seat what `place` is to this one.
constexpr Place Mirrored(Place place) { return 25 - place; }

// `pips` further along the seat's way, or back when negative. The result may lie off the board.
constexpr Place Ahead(Seat seat, Place place, int pips) { return seat == Seat::One ? place + pips : place - pips; }

// What a checker there still has to travel: 25 from the bar, 6 or less at home, 0 in the tray.
constexpr int PipsToGo(Seat seat, Place place) {
  if (place == TrayOf(seat)) return 0;
  return seat == Seat::One ? Mirrored(place) : place;
}

inline constexpr int kHomePoints = 6;

}  // namespace dicehaven
