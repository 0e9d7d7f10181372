#include "bench/self_play.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "brain/scoring.h"
#include "rules/moves.h"

namespace dicehaven::bot {
namespace {

Seat PlayFrom(Board board, Seat first, const Player& seat_one, const Player& seat_two, RandomSource& dice,
              RandomSource& clicks, const TurnWatcher& watch) {
  for (Seat seat = first;; seat = Rival(seat)) {
    const int number = dice.Range(1, kDieFaces + 1);
    const Roll roll(number, dice.Range(1, kDieFaces + 1));
    if (watch) watch(board, seat, roll);
    const Player& player = seat == Seat::One ? seat_one : seat_two;
    PlayTurn(board, seat, roll, player ? Plan(board, seat, roll, *player) : Moves(), clicks);
    if (CheckersBorneOff(board, seat) == kCheckersPerSeat) return seat;
  }
}

}  // namespace

std::optional<MyNode> Choice(CellsView cells, int die1, int die2, bool is_race, const Weights& weights) {
  const auto score = [&](CellsView after) { return Score(cells, after, is_race, weights); };
  const auto rank = [&](const MyNode& node) {
    return is_race ? Rank{score(node.board)} : RankInContact(score(node.board), ConvertMoves(node.moves, Seat::Two));
  };
  auto nodes = CandidatesToScore(cells, die1, die2, score);
  if (nodes.empty()) return std::nullopt;
  std::vector<Rank> ranks(nodes.size());
  std::ranges::transform(nodes, ranks.begin(), rank);
  return std::move(nodes[std::ranges::max_element(ranks) - ranks.begin()]);
}

Moves Plan(const Board& board, Seat seat, const Roll& roll, const Weights& weights) {
  const auto choice = Choice(CellsOf(board, seat), roll[1].number, roll[2].number, IsRace(board), weights);
  return choice ? ConvertMoves(choice->moves, seat) : Moves();
}

void PlayTurn(Board& board, Seat seat, Roll roll, const Moves& plan, RandomSource& random) {
  auto step = plan.begin();
  for (auto lit = Sources(board, seat, roll); !lit.empty(); lit = Sources(board, seat, roll)) {
    const bool is_on_plan = step != plan.end() && std::ranges::count(lit, step->first) > 0;
    const Place from = is_on_plan ? step->first : random.Pick(lit);
    Steps steps = is_on_plan ? StepsTo(board, seat, from, step++->second, roll) : Steps();
    if (steps.empty()) steps = StepWithHighestDie(board, seat, from, roll);
    board = AfterSteps(board, from, steps);
    for (const TempoMoveOpt& used : steps) roll[used.diceId].available = false;
  }
}

Seat PlayGame(const Player& seat_one, const Player& seat_two, uint64_t seed, const TurnWatcher& watch) {
  RandomSource dice(seed), clicks(~seed);
  const Seat first = dice.Pick(kSeats);
  return PlayFrom(Board::Opening(), first, seat_one, seat_two, dice, clicks, watch);
}

Seat PlayOn(Board board, Seat first, const Player& seat_one, const Player& seat_two, uint64_t seed) {
  RandomSource dice(seed), clicks(~seed);
  return PlayFrom(std::move(board), first, seat_one, seat_two, dice, clicks, {});
}

double ShareWon(const Player& player, const Player& rival, uint64_t first_seed, int games, int threads) {
  const int pairs = (games + 1) / 2;
  std::atomic<int> next = 0, won = 0;
  const auto play = [&] {
    for (int pair = next++; pair < pairs; pair = next++) {
      won += PlayGame(player, rival, first_seed + pair) == Seat::One;
      won += PlayGame(rival, player, first_seed + pair) == Seat::Two;
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) workers.emplace_back(play);
  for (std::thread& worker : workers) worker.join();
  return won / (2.0 * pairs);
}

}  // namespace dicehaven::bot
