// The computer's choice of a move, as its thread works it out: search, scores and choice, with the weights of a match.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "bench/self_play.h"
#include "match/bot/brain/cells.h"
#include "match/bot/brain/scoring.h"

namespace dicehaven {
namespace {

// Of the processor's time, so that a busy machine does not count.
double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double MillisecondsFor(const Board& board, Seat seat, const Roll& roll, const bot::Weights& weights) {
  const double start = ThreadMilliseconds();
  const auto chosen =
      bot::Choose(bot::CellsOf(board, seat), roll[1].number, roll[2].number, IsRace(board), weights, seat);
  benchmark::DoNotOptimize(chosen);
  return ThreadMilliseconds() - start;
}

void Report(benchmark::State& state, std::vector<double> times) {
  std::ranges::sort(times);
  state.counters["turns"] = times.size();
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = times.back();
}

void TheTurnsOfWholeGames(benchmark::State& state) {
  const bot::Weights weights = bot::ReadWeights("Normal");
  std::vector<double> times;
  for (uint64_t seed = 0; auto _ : state) {
    bot::PlayGame(weights, weights, seed++, [&](const Board& board, Seat seat, const Roll& roll) {
      times.push_back(MillisecondsFor(board, seat, roll, weights));
    });
  }
  Report(state, times);
}
BENCHMARK(TheTurnsOfWholeGames)->Iterations(200)->Unit(benchmark::kMillisecond);

// Fifteen lone checkers with blots to hit between them: 2,226 positions, the most that a search for such boards found.
void TheWidestRoll(benchmark::State& state) {
  const bot::Weights weights = bot::ReadWeights("Normal");
  const Board board =
      Board::WithCheckers({1, 2, 4, 5, 7, 8, 10, 11, 13, 15, 16, 18, 19, 21, 22}, {3, 6, 9, 12, 14, 17, 20, 23, 24});
  std::vector<double> times;
  for (auto _ : state) times.push_back(MillisecondsFor(board, Seat::One, Roll(1, 1), weights));
  Report(state, times);
}
BENCHMARK(TheWidestRoll)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dicehaven
