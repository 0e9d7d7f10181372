// The frame in which the computer decides: search, candidate entities, scores and choice, in the real game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bench/self_play.h"
#include "brain/cells.h"
#include "driver/driver.h"
#include "match/board/backgammon_service.h"

namespace dicehaven {
namespace {

// The main menu, with a computer on turn that is given nothing but positions to think about.
class Thinker {
 public:
  Thinker() {
    player_.isTurn(true);
    player_.AddId(SeatId(Seat::Two));
    player_.AddController(PlayerController::Bot);
    game_.Frame();
  }
  ~Thinker() { std::filesystem::remove_all(Settings::Current().profile); }

  // Of the processor's time, so that a busy machine does not count.
  double MillisecondsFor(const Board& board, Seat seat, const Roll& roll) {
    const bot::Cells cells = bot::CellsOf(board, seat);
    Game().ReplaceBoardStateInArray({cells.begin(), cells.end()});
    Game().isRace(IsRace(board));
    for (const int id : {1, 2}) BackgammonSerivce::instance->GetDie(id)->dice().num = roll[id].number;
    player_.ReplaceBotTimer(0);
    const double start = ThreadMilliseconds();
    game_.Frame();
    return ThreadMilliseconds() - start;
  }

 private:
  static DriverOptions Options() {
    DriverOptions options;
    std::string folder = std::filesystem::temp_directory_path() / "dicehaven-bench-XXXXXX";
    options.settings.profile = mkdtemp(folder.data());
    options.settings.skip_intro = true;
    options.settings.backend_port = options.settings.room_port = 1;
    return options;
  }
  static double ThreadMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  }

  Driver game_{Options()};
  GameEntity& player_ = Game().CreateEntity();
};

void Report(benchmark::State& state, std::vector<double> times) {
  std::ranges::sort(times);
  state.counters["turns"] = times.size();
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = times.back();
}

void TheTurnsOfWholeGames(benchmark::State& state) {
  Thinker thinker;
  const bot::Weights weights = bot::ReadWeights("Normal");
  std::vector<double> times;
  for (uint64_t seed = 0; auto _ : state) {
    bot::PlayGame(weights, weights, seed++, [&](const Board& board, Seat seat, const Roll& roll) {
      times.push_back(thinker.MillisecondsFor(board, seat, roll));
    });
  }
  Report(state, times);
}
BENCHMARK(TheTurnsOfWholeGames)->Iterations(200)->Unit(benchmark::kMillisecond);

// Fifteen lone checkers with blots to hit between them: 2,226 positions, the most that a search for such boards found.
void TheWidestRoll(benchmark::State& state) {
  Thinker thinker;
  const Board board =
      Board::WithCheckers({1, 2, 4, 5, 7, 8, 10, 11, 13, 15, 16, 18, 19, 21, 22}, {3, 6, 9, 12, 14, 17, 20, 23, 24});
  std::vector<double> times;
  for (auto _ : state) times.push_back(thinker.MillisecondsFor(board, Seat::One, Roll(1, 1)));
  Report(state, times);
}
BENCHMARK(TheWidestRoll)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dicehaven
