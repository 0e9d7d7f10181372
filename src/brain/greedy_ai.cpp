/*
 * Lists the ways to play a roll by trying each legal move on a copy of the cells and recursing
 * with the dice that remain. Moves on the board come first, then those that bear off once all
 * checkers are home. The search runs wholly in its constructor, and the nodes are then taken out
 * once. Dice are 1 to 6, or the spent mark, which yields no moves.
 */
#include "brain/greedy_ai.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "base/log.h"

namespace dicehaven::bot::GreedyAI {
namespace {

// A target past the last point is turned down before its cell is read.
bool CanAdvance(const Cells& cells, int from, int die) { return cells[from] < 0 && IsOpenToMover(cells, from + die); }

// Whether the larger die has a move after the smaller one has made this one. The move is played in full: a checker
// that hits a blot stays where it landed, and may be the one that goes on.
bool anyValidMoves(const Cells& before, Move smaller, int larger_die) {
  const Cells cells = updateBoard(before, smaller);
  for (int from = 0; from < kPoints; ++from) {
    if (CanAdvance(cells, from, larger_die)) return true;
  }
  // With all checkers home, the larger die counts as playable without looking for its move.
  return checkBarringOff(cells);
}

Moves EntryMoves(const Cells& cells, int die, int other_die) {
  const Move entry{kMoverBar, die - 1};
  if (!IsOpenToMover(cells, entry.second)) return {};
  // The smaller die is tested only if a single checker waits and either die could bring it in.
  // With two waiting, the other die has to enter as well.
  const bool has_choice = die < other_die && cells[kMoverBar] == -1 && IsOpenToMover(cells, other_die - 1);
  if (has_choice && !anyValidMoves(cells, entry, other_die)) return {};
  return {entry};
}

bool IsAnyPointExistInBehind(const Cells& cells, int die) {
  // Looks at the home points further from the tray than the die reaches: for a 3, cells 18 to 20.
  // For a 6 the range is empty.
  return std::any_of(&cells[kHomeStart], &cells[kPoints - die], [](int count) { return count < 0; });
}

Moves getBarringOffMoves(const Cells& cells, int die) {
  if (die == kSpent) return {};
  const int exact = kPoints - die;
  if (cells[exact] < 0) return {{exact, kMoverTray}};
  if (IsAnyPointExistInBehind(cells, die)) return MovesInsideHome(cells, die);
  // Nothing stands on the exact point or behind it, so the rearmost checker goes off: a 6 with the
  // rearmost on cell 20 bears that one off.
  for (int from = exact + 1; from < kPoints; ++from) {
    if (cells[from] < 0) return {{from, kMoverTray}};
  }
  return {};
}

// A move may be listed more than once.
Moves getLegalMoves(const Cells& cells, int die1, int die2) {
  Moves moves = getRegularMoves(cells, die1, die2);
  const auto append = [&](const Moves& more) { moves.insert(moves.end(), more.begin(), more.end()); };
  append(getRegularMoves(cells, die2, die1));
  if (checkBarringOff(cells)) {
    append(getBarringOffMoves(cells, die1));
    append(getBarringOffMoves(cells, die2));
  }
  return moves;
}

bool UsesFirstDie(Move move, int die1, int die2) {
  const auto [from, to] = move;
  // A checker may go off with a die larger than its distance, unless the other die fits exactly.
  // With 6 and 3, one on cell 21 is 3 away and spends the 3; one on cell 22 spends the 6.
  if (to == kMoverTray) return kPoints - from <= die1 && kPoints - from != die2;
  return (from == kMoverBar ? to + 1 : to - from) == die1;
}

class Search {
 public:
  enum class Repeats { Keep, Drop };

  Search(CellsView start, int die1, int die2, Repeats repeats)
      : is_double_(die1 == die2), drops_repeats_(is_double_ && repeats == Repeats::Drop) {
    Cells cells;
    std::ranges::copy(start.first(cells.size()), cells.begin());
    // A double is passed as one die that is never marked spent; the length of the path ends it
    // after four moves.
    runSimulation(cells, die1, is_double_ ? kSpent : die2);
  }

  std::vector<MyNode> TakeNodes() { return std::move(nodes_); }

 private:
  void runSimulation(const Cells& cells, int die1, int die2) {
    // Positions are compared only at equal depth, since the same cells with fewer moves left lead
    // elsewhere. Finished positions are checked too, as this comes before the next line.
    if (drops_repeats_ && !seen_[path_.size()].insert(cells).second) return;
    if (path_.size() == (is_double_ ? 4 : 2)) return nodes_.push_back({cells, path_});

    const Moves moves = getLegalMoves(cells, die1, die2);
    // A sequence that cannot be played out is no candidate.
    if (moves.empty()) return Log::Info("Return from No Move");
    for (auto move = moves.begin(); move != moves.end(); ++move) {
      // Skips a move already listed earlier, such as a bearing off that both dice allow.
      if (std::find(moves.begin(), move, *move) != move) continue;
      const Cells next = updateBoard(cells, *move);
      path_.push_back(*move);
      if (is_double_ || !UsesFirstDie(*move, die1, die2)) {
        runSimulation(next, die1, kSpent);
      } else {
        runSimulation(next, kSpent, die2);
      }
      // Undoes the push, so that the next move extends the same path.
      path_.pop_back();
    }
  }

  const bool is_double_;
  const bool drops_repeats_;
  // By the number of moves made.
  std::array<std::unordered_set<Cells, CellsHash>, 5> seen_;
  Moves path_;
  std::vector<MyNode> nodes_;
};

}  // namespace

std::vector<MyNode> getPlay(CellsView cells, int die1, int die2) {
  return Search(cells, die1, die2, Search::Repeats::Keep).TakeNodes();
}

std::vector<MyNode> Candidates(CellsView cells, int die1, int die2) {
  return Search(cells, die1, die2, Search::Repeats::Drop).TakeNodes();
}

Moves getRegularMoves(const Cells& cells, int die, int other_die) {
  if (die == kSpent) return {};
  if (cells[kMoverBar] < 0) return EntryMoves(cells, die, other_die);

  Moves moves;
  // Once one checker that could take either die leaves the larger playable, the rest are trusted to.
  bool is_testing = die < other_die;
  // Starts at the last cell from which the die stays on the board: 21 for a 2.
  for (int from = kPoints - 1 - die; from >= 0; --from) {
    if (!CanAdvance(cells, from, die)) continue;
    if (is_testing && CanAdvance(cells, from, other_die)) {
      if (!anyValidMoves(cells, {from, from + die}, other_die)) continue;
      is_testing = false;
    }
    moves.emplace_back(from, from + die);
  }
  return moves;
}

Moves refineRegularMoves(const Cells& cells, Moves moves, int die) {
  // A checker borne off never goes on, as its cell lies past the points.
  const auto goes_on = [&](Move move) { return IsOpenToMover(cells, move.second + die); };
  // The spent mark is -1 and would test the cell behind, so it leaves the moves untouched.
  if (die != kSpent && std::ranges::any_of(moves, goes_on)) std::erase_if(moves, std::not_fn(goes_on));
  return moves;
}

Moves MovesInsideHome(const Cells& cells, int die) {
  Moves moves;
  for (int from = kHomeStart; from + die < kPoints; ++from) {
    if (CanAdvance(cells, from, die)) moves.emplace_back(from, from + die);
  }
  return moves;
}

bool checkBarringOff(const Cells& cells) {
  int arrived = cells[kMoverTray];
  // The mover's counts are negative, and min keeps the opponent's checkers out of the sum. One
  // still outside or on the bar leaves the total short.
  for (int cell = kHomeStart; cell < kPoints; ++cell) arrived += std::min(cells[cell], 0);
  return arrived == -kCheckersPerSeat;
}

}  // namespace dicehaven::bot::GreedyAI
