/*
 * Judges who has won and by how much, and converts the verdict to and from text. A finished board
 * and a forfeit share one grading, based on how far the loser's checkers have come.
 */
#include "rules/result.h"

#include <fmt/format.h>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// By the house rules a straggler makes a backgammon even when the loser has borne off.
WinType WinTypeAgainst(const Board& board, Seat loser) {
  // More than 18 pips to go means the winner's home or the bar: for a losing seat one, place 6
  // leaves 19 and counts, place 7 leaves 18 and does not.
  const bool straggles_in_winners_home = LongestWayToGo(board, loser) > 24 - kHomePoints;
  if (straggles_in_winners_home) return WinType::backgammon;
  return CheckersBorneOff(board, loser) == 0 ? WinType::gammon : WinType::normal;
}

}  // namespace

std::optional<MatchResult> MatchResult::Parse(std::string_view text) {
  const auto fields = Split(text, "-");
  if (fields.size() != 2) return std::nullopt;
  const auto winner = SeatWithId(ParseInt(fields[0]).value_or(0));
  const auto number = ParseInt(fields[1]);
  // A field that reads as a number is looked up only as a number; the name is tried only when it
  // does not.
  const auto type = number ? EnumFromNumber<WinType>(*number) : ParseEnum<WinType>(fields[1]);
  if (!winner || !type) return std::nullopt;
  return MatchResult{*winner, *type};
}

std::string MatchResult::ToString() const { return fmt::format("{}-{}", SeatId(winner), EnumName(type)); }

std::optional<MatchResult> ResultOnBoard(const Board& board) {
  for (const Seat seat : kSeats) {
    if (CheckersBorneOff(board, seat) == kCheckersPerSeat) return MatchResult{seat, WinTypeAgainst(board, Rival(seat))};
  }
  return std::nullopt;
}

MatchResult ResultOfForfeit(const Board& board, Seat loser) {
  const Seat winner = Rival(loser);
  return {winner, IsHome(board, winner) ? WinTypeAgainst(board, loser) : WinType::normal};
}

}  // namespace dicehaven
