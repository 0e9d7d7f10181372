// Rates the computer's weights by self-play, and looks for better ones. See docs/bot.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>

#include "bench/self_play.h"

namespace dicehaven::bot {
namespace {

// Tuning draws its seeds below this one, so a rating never meets a game that was tuned on.
constexpr uint64_t kFirstRatingSeed = 2'000'000'000;

struct Options {
  int games = 5000;
  int threads = 3;
  std::string tuned_set;
  int rounds = 100;
};

void Rate(const std::string& name, const Weights& weights, const Options& options) {
  const auto percent = [&](const Player& rival) {
    return 100 * ShareWon(weights, rival, kFirstRatingSeed, options.games, options.threads);
  };
  fmt::print("{:<11} {:.1f} % against random clicks, {:.1f} % against all weights at 1 ({} games each)\n", name,
             percent(std::nullopt), percent(Weights{}), options.games);
}

// Each round nudges every weight up or down at random, lets that set play its opposite, and moves towards the winner.
Weights Tune(Weights weights, const Options& options) {
  constexpr double kNudge = 0.5;
  constexpr double kPace = 3;
  RandomSource random(1);
  for (int round = 0; round < options.rounds; ++round) {
    Weights direction;
    for (const auto& [name, field] : kNamedWeights) direction.*field = random.Range(0, 2) ? 1 : -1;
    const auto moved = [&](double distance) {
      Weights result = weights;
      for (const auto& [name, field] : kNamedWeights) result.*field *= std::exp(distance * direction.*field);
      return result;
    };
    const double share = ShareWon(moved(kNudge), moved(-kNudge), round * options.games, options.games, options.threads);
    weights = moved(kPace * (share - 0.5) * (1 - 0.8 * round / options.rounds));
  }
  return weights;
}

void Run(const Options& options) {
  if (options.tuned_set.empty()) {
    for (const char* set : kWeightSets) Rate(set, ReadWeights(set), options);
    return;
  }
  const Weights tuned = Tune(ReadWeights(options.tuned_set), options);
  for (const auto& [name, field] : kNamedWeights) fmt::print("\"{}\": {:.2f}\n", name, tuned.*field / tuned.PairPoint);
}

}  // namespace
}  // namespace dicehaven::bot

int main(int argc, char** argv) {
  dicehaven::bot::Options options;
  CLI::App app("Rates the computer's sets of weights, or tunes one.");
  app.add_option("--games", options.games, "Games for each rating, or each round")->check(CLI::Range(2, 100'000));
  app.add_option("--threads", options.threads)->check(CLI::Range(1, 256));
  app.add_option("--tune", options.tuned_set, "The set to start from")
      ->check(CLI::IsMember(
          std::vector<std::string>(std::begin(dicehaven::bot::kWeightSets), std::end(dicehaven::bot::kWeightSets))));
  app.add_option("--rounds", options.rounds)->check(CLI::Range(1, 10'000));
  CLI11_PARSE(app, argc, argv);
  dicehaven::bot::Run(options);
}
