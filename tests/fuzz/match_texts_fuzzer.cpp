// A board, die or result that is accepted writes back to the same value, and no move on it loses a checker.

#include "fuzz/fuzz.h"
#include "rules/moves.h"
#include "rules/result.h"
#include "rules/shots.h"
#include "rules/test_layouts.h"

namespace dicehaven::fuzz {
namespace {

// Reads, writes and reads again. The last comparison is between optionals, so a value whose own
// text is refused fails as well as one that comes back different. A text refused at the first
// reading passes and gives an empty optional.
template <class Value>
std::optional<Value> ReadAndWriteBack(std::string_view text) {
  const auto value = Value::Parse(text);
  Require(!value || Value::Parse(value->ToString()) == value, "a text that was read writes back to the same value");
  return value;
}

// Tries each destination offered from each source, working on a copy of the board for each move,
// so the moves don't build on one another.
void PlayEveryOffer(const Board& board, Seat seat, const Roll& roll) {
  for (const Place from : Sources(board, seat, roll)) {
    Require(CountShots(board, seat, from) <= kRollCount, "there are only 36 rolls");
    for (const Place to : Destinations(board, seat, from, roll)) {
      const Board after = AfterSteps(board, from, StepsTo(board, seat, from, to, roll));
      Require(Board::Parse(after.ToString()) == after, "a move leaves a well-formed board");
      // The comparison is strict, so a move that leaves the pip count as it was fails too.
      Require(PipCount(after, seat) < PipCount(board, seat), "a move goes forward");
    }
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  return {Board::Opening().ToString(), StartingBoard(TestGameMode::OpponentDead).ToString(),
          StartingBoard(TestGameMode::NearWin).ToString(), "4_True_False", "2-gammon"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadAndWriteBack<Die>(text);
  ReadAndWriteBack<MatchResult>(text);
  if (const auto board = ReadAndWriteBack<Board>(text)) {
    for (const Seat seat : kSeats) {
      // One roll has two different dice and the other is a double, so both kinds are tried for
      // each seat.
      PlayEveryOffer(*board, seat, Roll(6, 1));
      PlayEveryOffer(*board, seat, Roll(2, 2));
    }
  }
  return 0;
}

}  // namespace dicehaven::fuzz
