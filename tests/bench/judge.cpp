/*
 * Draws positions from self-play, gathers the distinct boards that a roll can end in, estimates
 * what each is worth from seeded playouts, and turns the result into lines of text and back.
 * DrawPositions yields bare positions, Judge fills them in, and Refine needs a judged one, since
 * it starts from the equities. Candidates and equities run in parallel, and the clicks are kept as
 * indices into them, so later steps append candidates and never reorder them.
 */
#include "bench/judge.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <numeric>
#include <sstream>

#include <fmt/format.h>

#include "base/log.h"
#include "rules/moves.h"

namespace dicehaven::bot {
namespace {

// The positions are kept as seat 2 sees them, so that seat 1 rolls next.
constexpr Seat kMover = Seat::Two;

// Different orders of the same steps can end on the same board; the first one found is kept, in
// the order of Candidates.
std::vector<Cells> DistinctEnds(const Cells& before, int die1, int die2) {
  std::vector<Cells> ends;
  for (const MyNode& node : GreedyAI::Candidates(before, die1, die2)) {
    if (std::ranges::find(ends, node.board) == ends.end()) ends.push_back(node.board);
  }
  return ends;
}

// Since every result squared is 1, the variance follows from the mean alone. Three wins and a loss
// give mean 0.5, variance 0.75 * 4 / 3 = 1 and error 0.5. One result has no spread to measure and
// counts as variance 1; `results` must not be empty.
Equity Tally(const std::vector<int>& results) {
  const int n = static_cast<int>(results.size());
  const double mean = std::accumulate(results.begin(), results.end(), 0.0) / n;
  // Each result is 1 or -1.
  const double variance = n > 1 ? (1 - mean * mean) * n / (n - 1) : 1;
  return {mean, std::sqrt(variance / n), n};
}

// Weighs each mean by its playouts, which restores the sum of the results, so the results
// themselves need not be kept. 48 playouts at 0.5 and 400 at 0.25 pool to 124 / 448, about 0.277.
Equity Pooled(const Equity& a, const Equity& b) {
  const int n = a.playouts + b.playouts;
  const double mean = (a.mean * a.playouts + b.mean * b.playouts) / n;
  const double variance = n > 1 ? (1 - mean * mean) * n / (n - 1) : 1;
  return {mean, std::sqrt(variance / n), n};
}

// Returns the index of `after`, appending it if it is new. A new candidate has no equity yet: the
// caller must add one to keep the two vectors in step.
int AddCandidate(JudgedPosition& position, const Cells& after) {
  const auto known = std::ranges::find(position.candidates, after);
  if (known != position.candidates.end()) return static_cast<int>(known - position.candidates.begin());
  position.candidates.push_back(after);
  return static_cast<int>(position.candidates.size()) - 1;
}

// The candidates that random clicks reach, on clicks of their own.
void ClickAtRandom(JudgedPosition& position, int times, uint64_t seed) {
  for (int time = 0; time < times; ++time) {
    Board board = BoardOf(position.before, kMover);
    // A seed for each turn, so that asking for more turns leaves the earlier ones as they were.
    RandomSource clicks(seed + time);
    PlayTurn(board, kMover, Roll(position.die1, position.die2), {}, clicks);
    // Two turns that end on the same board record the same index twice.
    position.random_clicks.push_back(AddCandidate(position, CellsOf(board, kMover)));
  }
}

// As the computer's clicks played before they named a destination: always with the highest die.
Cells ClickedBefore(const JudgedPosition& position, uint64_t seed) {
  Board board = BoardOf(position.before, kMover);
  Roll roll(position.die1, position.die2);
  const Moves plan = Plan(board, kMover, roll, kPlayoutWeights);
  RandomSource random(seed);
  auto step = plan.begin();
  // The sources are looked up again after every step, because the board and the dice left have
  // both changed.
  for (auto lit = Sources(board, kMover, roll); !lit.empty(); lit = Sources(board, kMover, roll)) {
    // While the plan's next checker is not lit, a random one is clicked and the plan waits where
    // it is, to be taken up again if that place lights later.
    const bool is_on_plan = step != plan.end() && std::ranges::count(lit, step->first) > 0;
    const Place from = is_on_plan ? step++->first : random.Pick(lit);
    const auto [to, die] = StepWithHighestDie(board, kMover, from, roll).front();
    board.Move(from, to);
    // Each pass spends the die it used; otherwise Sources would offer it again.
    roll[die].available = false;
  }
  return CellsOf(board, kMover);
}

}  // namespace

// Few playouts can flatter a candidate, so 0.40 after 48 playouts loses to 0.30 after 448. Of
// equal means the first wins. There must be at least one equity.
int JudgedPosition::Best() const {
  const int most = std::ranges::max(equities, {}, &Equity::playouts).playouts;
  int best = -1;
  for (int i = 0; i < std::ssize(equities); ++i) {
    if (equities[i].playouts == most && (best < 0 || equities[i].mean > equities[best].mean)) best = i;
  }
  return best;
}

// The result can be negative: a candidate with fewer playouts than the best may still have the
// higher mean.
std::optional<double> JudgedPosition::Loss(const Cells& after) const {
  const auto found = std::ranges::find(candidates, after);
  if (found == candidates.end()) return std::nullopt;
  return equities[Best()].mean - equities[found - candidates.begin()].mean;
}

std::vector<JudgedPosition> DrawPositions(uint64_t first_seed, int count, int every) {
  std::vector<JudgedPosition> drawn;
  int turn = 0;
  const auto draw = [&](const Board& board, Seat seat, const Roll& roll) {
    // Turns are counted across games, not afresh in each. With `every` at 10, a tenth turn that is
    // a race is passed over and the next one looked at is the twentieth. Once `count` is reached,
    // the rest of the running game adds nothing.
    if (std::ssize(drawn) == count || ++turn % every != 0 || IsRace(board)) return;
    const Cells before = CellsOf(board, seat);
    if (DistinctEnds(before, roll[1].number, roll[2].number).size() < 2) return;
    drawn.push_back({.before = before, .die1 = roll[1].number, .die2 = roll[2].number});
  };
  for (uint64_t seed = first_seed; std::ssize(drawn) < count; ++seed)
    PlayGame(kPlayoutWeights, kPlayoutWeights, seed, draw);
  return drawn;
}

void Judge(JudgedPosition& position, const JudgeSettings& settings, uint64_t seed) {
  // The candidates come first, since ClickAtRandom looks its boards up among them and may append
  // to them; `all` is sized after both.
  position.candidates = DistinctEnds(position.before, position.die1, position.die2);
  ClickAtRandom(position, settings.random_clicks, seed);

  std::vector<int> all(position.candidates.size());
  std::iota(all.begin(), all.end(), 0);
  position.equities = PlayOut(position, all, settings.first_playouts, seed);

  // The indices are sorted and not the candidates, so that the indices in random_clicks stay true.
  std::ranges::stable_sort(all, std::greater{}, [&](int i) { return position.equities[i].mean; });
  // Without the minimum a short list would grow by zeros, and candidate 0 would be pooled again
  // with the same games.
  all.resize(std::min<size_t>(all.size(), settings.refined));
  // The first round used the seeds from `seed` to seed + first_playouts - 1; starting after them
  // keeps any game from being counted twice.
  const std::vector<Equity> more = PlayOut(position, all, settings.refined_playouts, seed + settings.first_playouts);
  for (size_t i = 0; i < all.size(); ++i) position.equities[all[i]] = Pooled(position.equities[all[i]], more[i]);
}

std::vector<Weights> Cloud(int count, double reach, uint64_t seed) {
  RandomSource random(seed);
  // The unchanged weights always lead the list, so a `count` of 1 or less gives them alone.
  std::vector<Weights> sets = {kPlayoutWeights};
  while (std::ssize(sets) < count) {
    Weights weights = kPlayoutWeights;
    for (const auto& [name, field] : kNamedWeights) {
      // The exponent makes the factor symmetric: with a reach of 2, draws of -1, 0 and 1 multiply
      // by 0.5, 1 and 2. A weight of zero stays zero.
      if (field != &Weights::PairPoint) weights.*field *= std::pow(reach, random.Range(-1.f, 1.f));
    }
    sets.push_back(weights);
  }
  return sets;
}

void Refine(JudgedPosition& position, const std::vector<Weights>& sets, const JudgeSettings& settings, uint64_t seed) {
  const int most = position.equities[position.Best()].playouts;
  std::vector<int> chosen;
  for (const Weights& weights : sets) {
    const auto choice = Choice(position.before, position.die1, position.die2, false, weights);
    // The choice must be among the candidates, as its index is used at once.
    const int c = static_cast<int>(std::ranges::find(position.candidates, choice->board) - position.candidates.begin());
    // Sets often agree, and a candidate listed twice would have the same games pooled into it
    // twice.
    if (position.equities[c].playouts < most && std::ranges::count(chosen, c) == 0) chosen.push_back(c);
  }
  // Done once for a position: the index that is kept, or read back from a file, stops a second
  // run.
  if (!position.clicked_before) {
    const int known = static_cast<int>(position.candidates.size());
    const int reached = AddCandidate(position, ClickedBefore(position, seed));
    // An index equal to the old size means that the board was new, so it gets its first playouts
    // here, before its equity is read below.
    if (reached == known) position.equities.push_back(PlayOut(position, {reached}, settings.first_playouts, seed)[0]);
    if (position.equities[reached].playouts < most && std::ranges::count(chosen, reached) == 0)
      chosen.push_back(reached);
    position.clicked_before = reached;
  }
  // These are the games that Judge refined with, provided that `seed` and `settings` are the same
  // as then. A candidate at 48 playouts rises by 400 to 448, level with the best.
  const std::vector<Equity> more = PlayOut(position, chosen, settings.refined_playouts, seed + settings.first_playouts);
  for (size_t i = 0; i < chosen.size(); ++i)
    position.equities[chosen[i]] = Pooled(position.equities[chosen[i]], more[i]);
}

// The equities come in the order of `candidates`, not in that of the position's own list.
std::vector<Equity> PlayOut(const JudgedPosition& position, const std::vector<int>& candidates, int playouts,
                            uint64_t seed) {
  std::vector<Equity> equities;
  for (const int candidate : candidates) {
    const Board board = BoardOf(position.candidates[candidate], kMover);
    // A finished game cannot be played on, so each playout counts as won: mean 1, error 0.
    const bool has_won = CheckersBorneOff(board, kMover) == kCheckersPerSeat;
    std::vector<int> results;
    for (int game = 0; game < playouts; ++game) {
      // Game number i takes seed + i whichever the candidate, so differences between candidates
      // owe less to the luck of the dice.
      const bool won = has_won || PlayOn(board, Rival(kMover), kPlayoutWeights, kPlayoutWeights, seed + game) == kMover;
      results.push_back(won ? 1 : -1);
    }
    equities.push_back(Tally(results));
  }
  return equities;
}

namespace {

// There is always at least one part: an empty text gives one empty part, and "1,,2" gives three.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    // For the last part `end` is npos, and substr cuts the oversized length down to what is left.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text must be a number, so "12x" is refused. A leading plus is accepted, which the
// means written by Write need. An empty text or one out of range makes stoi throw, and gives
// nothing.
std::optional<int> Number(const std::string& text) {
  size_t used = 0;
  try {
    const int number = std::stoi(text, &used);
    if (used == text.size()) return number;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Equities and their errors are written in thousandths, which is all the playouts can tell apart.
constexpr double kThousand = 1000;
int Thousandths(double value) { return static_cast<int>(std::lround(value * kThousand)); }

// Fifteen checkers a side, each where its side may stand.
bool IsWhole(const Cells& cells) {
  // Counts below zero are the mover's checkers, those above zero the opponent's. Bars and trays
  // belong to one side, so the other sign is refused there.
  int mover = 0, opponent = 0;
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    const int count = cells[cell];
    if ((cell == kOpponentBar || cell == kOpponentTray) && count < 0) return false;
    if ((cell == kMoverBar || cell == kMoverTray) && count > 0) return false;
    (count < 0 ? mover : opponent) += std::abs(count);
  }
  return mover == kCheckersPerSeat && opponent == kCheckersPerSeat;
}

std::optional<Cells> ReadCells(const std::string& text) {
  const auto parts = Split(text, ',');
  if (parts.size() != Cells().size()) return std::nullopt;
  Cells cells;
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto count = Number(parts[i]);
    if (!count) return std::nullopt;
    cells[i] = *count;
  }
  return IsWhole(cells) ? std::optional(cells) : std::nullopt;
}

// "cell=count,...", the cells in which `after` differs from `before`.
std::string Changes(const Cells& before, const Cells& after) {
  // The counts are the new ones, not differences: a cell going from -3 to -2 is written as "5=-2"
  // if it is cell 5.
  std::vector<std::string> changes;
  for (size_t cell = 0; cell < before.size(); ++cell) {
    if (before[cell] != after[cell]) changes.push_back(fmt::format("{}={}", cell, after[cell]));
  }
  return fmt::format("{}", fmt::join(changes, ","));
}

std::optional<Cells> ReadChanges(const Cells& before, const std::string& text) {
  Cells after = before;
  for (const std::string& change : Split(text, ',')) {
    const auto parts = Split(change, '=');
    const auto cell = parts.size() == 2 ? Number(parts[0]) : std::nullopt;
    const auto count = parts.size() == 2 ? Number(parts[1]) : std::nullopt;
    // The index is checked before the write, so a damaged line cannot reach outside the cells.
    if (!cell || !count || *cell < 0 || *cell >= std::ssize(after)) return std::nullopt;
    after[*cell] = *count;
  }
  return IsWhole(after) ? std::optional(after) : std::nullopt;
}

std::optional<JudgedPosition> ReadPosition(const std::string& line) {
  const auto fields = Split(line, ' ');
  if (fields.size() < 5 || fields[1].size() != 2) return std::nullopt;
  JudgedPosition position;
  const auto before = ReadCells(fields[0]);
  const auto die1 = Number(fields[1].substr(0, 1)), die2 = Number(fields[1].substr(1));
  if (!before || !die1 || !die2 || *die1 < 1 || *die1 > kDieFaces || *die2 < 1 || *die2 > kDieFaces)
    return std::nullopt;
  std::tie(position.before, position.die1, position.die2) = std::tuple(*before, *die1, *die2);
  // Files made before the click named a destination lack the candidate it reached.
  const bool has_clicked_before = fields[3].find(':') == std::string::npos;
  for (size_t i = has_clicked_before ? 4 : 3; i < fields.size(); ++i) {
    const auto parts = Split(fields[i], ':');
    if (parts.size() != 4) return std::nullopt;
    const auto after = ReadChanges(position.before, parts[0]);
    const auto mean = Number(parts[1]), error = Number(parts[2]);
    const auto playouts = Number(parts[3]);
    if (!after || !mean || !error || *error < 0 || !playouts || *playouts < 1) return std::nullopt;
    position.candidates.push_back(*after);
    position.equities.push_back({*mean / kThousand, *error / kThousand, *playouts});
  }
  // Read after the candidates, though it stands before them in the line, because an index can be
  // checked only once their number is known.
  for (const std::string& index : Split(fields[2], ',')) {
    const auto candidate = Number(index);
    if (!candidate || *candidate < 0 || *candidate >= std::ssize(position.candidates)) return std::nullopt;
    position.random_clicks.push_back(*candidate);
  }
  if (has_clicked_before && fields[3] != "-") {
    position.clicked_before = Number(fields[3]);
    if (!position.clicked_before || *position.clicked_before < 0 ||
        *position.clicked_before >= std::ssize(position.candidates))
      return std::nullopt;
  }
  return position;
}

}  // namespace

// Needs an equity for each candidate. A mean of 0.25 with an error of 0.046 after 448 playouts
// ends its field with ":+250:46:448".
std::string JudgedPositionsText::Write(const JudgedPosition& position) {
  std::string line = fmt::format("{} {}{} {} {}", fmt::join(position.before, ","), position.die1, position.die2,
                                 fmt::join(position.random_clicks, ","),
                                 position.clicked_before ? std::to_string(*position.clicked_before) : "-");
  for (size_t i = 0; i < position.candidates.size(); ++i) {
    const Equity& equity = position.equities[i];
    line += fmt::format(" {}:{:+d}:{:d}:{}", Changes(position.before, position.candidates[i]), Thousandths(equity.mean),
                        Thousandths(equity.standard_error), equity.playouts);
  }
  return line;
}

std::vector<JudgedPosition> JudgedPositionsText::Read(std::istream& text) {
  std::vector<JudgedPosition> positions;
  std::string line;
  // Skipped lines are counted too, so the number in the warning is the line's place in the text.
  for (int number = 1; std::getline(text, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    if (auto position = ReadPosition(line)) {
      positions.push_back(std::move(*position));
    } else {
      Log::Warning("Line {} of the judged positions makes no sense and is skipped: {:.80}", number, line);
    }
  }
  return positions;
}

}  // namespace dicehaven::bot
