/*
 * Holds a position in two forms that must agree: the array of records, whose order is the order of
 * play, and a table of counts by seat and place that answers most questions. Outside text comes in
 * through Parse, which checks each record and then the whole board, while layouts written in code
 * go through Lay. Both end in the constructor, which derives the counts from the records. From
 * then on Move updates both forms together through PutOnTop.
 */
#include "rules/board.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// Seat one's ids map to 0 to 14 and seat two's to 15 to 29, so its id 3 gives 18. This is a
// checker's slot only in a board fresh from Lay, since moves reorder the records.
int IndexOf(Seat owner, int id) { return (SeatId(owner) - 1) * kCheckersPerSeat + id; }

bool CanHold(Seat owner, Place place) { return IsPoint(place) || place == BarOf(owner) || place == TrayOf(owner); }

// Exactly `N` fields between the separators, empty ones too, or nothing. A board is read after every move, so its
// fields are not copied.
template <size_t N>
std::optional<std::array<std::string_view, N>> Fields(std::string_view text, char separator) {
  std::array<std::string_view, N> fields;
  for (size_t i = 0; i < N; ++i) {
    // The last field takes all the remaining text, so a surplus separator ends up inside it and is
    // caught after the loop: "a|b|c" split in two gives "a" and "b|c".
    const size_t end = i + 1 < N ? text.find(separator) : text.npos;
    if (i + 1 < N && end == text.npos) return std::nullopt;
    fields[i] = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
  }
  if (fields[N - 1].find(separator) != text.npos) return std::nullopt;
  return fields;
}

std::optional<CheckerRecord> ParseRecord(std::string_view text) {
  const auto fields = Fields<4>(text, '|');
  if (!fields) return std::nullopt;
  // An unreadable number becomes a value that the check below refuses. The place stays optional
  // instead, because -1 is a real place, the tray of seat two.
  const int id = ParseInt((*fields)[0]).value_or(-1);
  const auto owner = SeatWithId(ParseInt((*fields)[1]).value_or(0));
  const auto place = ParseInt((*fields)[2]);
  const int stack_index = ParseInt((*fields)[3]).value_or(-1);
  if (id < 0 || id >= kCheckersPerSeat || !owner || !place || !CanHold(*owner, *place) || stack_index < 0) {
    return std::nullopt;
  }
  return CheckerRecord{id, *owner, *place, stack_index};
}

void Lay(Board::Records& records, Seat owner, std::initializer_list<Place> places) {
  // The next free stack index of each place, shifted so that place -1 uses slot 0. With 19 listed
  // five times, ids 0 to 4 get indexes 0 to 4.
  std::array<int, kPlaceCount> heights{};
  for (int id = 0; id < kCheckersPerSeat; ++id) {
    const Place place = id < std::ssize(places) ? places.begin()[id] : TrayOf(owner);
    records[IndexOf(owner, id)] = {id, owner, place, heights[place - kFirstPlace]++};
  }
}

}  // namespace

Board::Board(const Records& records) : records_(records) {
  // The place indexes the table unchecked, so it must already lie within -1 to 26.
  for (const CheckerRecord& checker : records_) ++CountAt(checker.place, checker.owner);
}

Board Board::Opening() {
  return WithCheckers({19, 19, 19, 19, 19, 17, 17, 17, 12, 12, 12, 12, 12, 1, 1},
                      {6, 6, 6, 6, 6, 8, 8, 8, 13, 13, 13, 13, 13, 24, 24});
}

Board Board::WithCheckers(std::initializer_list<Place> seat_one, std::initializer_list<Place> seat_two) {
  Records records;
  Lay(records, Seat::One, seat_one);
  Lay(records, Seat::Two, seat_two);
  return Board(records);
}

std::optional<Board> Board::Parse(std::string_view text) {
  const auto texts = Fields<kCheckerCount>(text, '_');
  if (!texts) return std::nullopt;

  Records records;
  std::bitset<kCheckerCount> named;
  for (int i = 0; i < kCheckerCount; ++i) {
    const auto record = ParseRecord((*texts)[i]);
    if (!record) return std::nullopt;
    // Records stay in the order of the text, so ToString reproduces it. Equality compares that
    // order too: the same position reached by another order of moves is a different board.
    records[i] = *record;
    named.set(IndexOf(record->owner, record->id));
  }
  const Board board(records);
  const auto shares_with_rival = [&](const CheckerRecord& c) { return board.Count(c.place, Rival(c.owner)) > 0; };
  // There are exactly 30 records for 30 bits, so a checker named twice leaves another bit unset.
  // Gaps and repeats in the stack indexes are accepted.
  if (!named.all() || std::ranges::any_of(records, shares_with_rival)) return std::nullopt;
  return board;
}

std::string ToString(const CheckerRecord& record) {
  return fmt::format("{}|{}|{}|{}", record.id, SeatId(record.owner), record.place, record.stack_index);
}

std::string Board::ToString() const {
  std::vector<std::string> texts;
  for (const CheckerRecord& record : records_) texts.push_back(dicehaven::ToString(record));
  return Join(texts, "_");
}

const CheckerRecord* Board::Top(Place place) const {
  const CheckerRecord* top = nullptr;
  for (const CheckerRecord& checker : records_) {
    // On equal stack indexes the later record wins, which is the checker that moved more recently.
    if (checker.place == place && (!top || checker.stack_index >= top->stack_index)) top = &checker;
  }
  return top;
}

void Board::Move(Place from, Place to) {
  // A copy, because PutOnTop shifts the records and a pointer would then name another checker.
  // `from` must not be empty.
  const CheckerRecord mover = *Top(from);
  const Seat rival = Rival(mover.owner);
  // Looked up before the mover lands, while the blot is still the top checker there. Bars and
  // trays never count as blots, so bearing off hits nothing.
  const std::optional<CheckerRecord> hit = IsBlot(*this, to, rival) ? std::optional(*Top(to)) : std::nullopt;
  PutOnTop(mover, to);
  if (hit) PutOnTop(*hit, BarOf(rival));
}

void Board::PutOnTop(CheckerRecord checker, Place to) {
  // A peer may have written any stack index, the largest too.
  const int below = Count(to, checker.owner) > 0 ? Top(to)->stack_index : -1;
  // On the largest index the new checker repeats it instead of overflowing, and Top still picks it
  // because its record comes last.
  const int stack_index = below == std::numeric_limits<int>::max() ? below : below + 1;

  // Matches on every field, so `checker` must be a current copy of a stored record.
  const auto record = std::ranges::find(records_, checker);
  // Closes the gap and keeps the order of the others, leaving the last slot for the checker that
  // moved.
  std::rotate(record, record + 1, records_.end());
  records_.back() = {checker.id, checker.owner, to, stack_index};
  --CountAt(checker.place, checker.owner);
  ++CountAt(to, checker.owner);
}

int LongestWayToGo(const Board& board, Seat seat) {
  int longest = 0;
  for (const CheckerRecord& checker : board.checkers()) {
    if (checker.owner == seat) longest = std::max(longest, PipsToGo(seat, checker.place));
  }
  return longest;
}

int PipCount(const Board& board, Seat seat) {
  int pips = 0;
  for (const CheckerRecord& checker : board.checkers()) {
    if (checker.owner == seat) pips += PipsToGo(seat, checker.place);
  }
  return pips;
}

// With the hindmost checkers on 12 for seat one and 11 for seat two, the sum is 13 + 11 = 24 and
// they have passed. A checker on the bar alone has 25 to go, so it rules out a race.
bool IsRace(const Board& board) { return LongestWayToGo(board, Seat::One) + LongestWayToGo(board, Seat::Two) < 25; }

}  // namespace dicehaven
