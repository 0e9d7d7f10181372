#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/win_type.h"

namespace dicehaven {

// Who won and how, and the text of the room property "ServerSideWinner" that says so: "2-gammon".
struct MatchResult {
  Seat winner = Seat::One;
  WinType type = WinType::normal;

  // The win type may also be given by its number. "0", which stands for no winner, gives nothing.
  static std::optional<MatchResult> Parse(std::string_view text);
  std::string ToString() const;

  friend bool operator==(const MatchResult&, const MatchResult&) = default;
};

// The result, once a seat has borne off all its checkers.
std::optional<MatchResult> ResultOnBoard(const Board& board);

// The result when `loser` leaves, drops a double or runs out of time. It is a normal win until the winner is home.
MatchResult ResultOfForfeit(const Board& board, Seat loser);

}  // namespace dicehaven
