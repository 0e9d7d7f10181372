// Rates the computer's sets of weights against the judge and in self-play, and tunes a set against the judge. See
// docs/bot.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <numeric>

#include "bench/judge.h"
#include "brain/scoring.h"

namespace dicehaven::bot {
namespace {

// Games of ratings draw their seeds from here on, far from those of the judge's positions.
constexpr uint64_t kFirstRatingSeed = 2'000'000'000;

struct Options {
  std::string judged = DICEHAVEN_JUDGED_POSITIONS;
  int games = 10'000;
  int threads = 3;
  std::string tuned_set;
};

// A mean over many, and how far it may be off.
struct Estimate {
  double mean = 0;
  double standard_error = 0;

  static Estimate Of(const std::vector<double>& values) {
    const double n = std::ssize(values);
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double squares = 0;
    for (const double value : values) squares += (value - mean) * (value - mean);
    return {mean, std::sqrt(squares / (n - 1) / n)};
  }
};

// The search finds a way to play the roll that the judge never played out, so no choice there can be rated: the file
// was made while the search still missed some hits with the smaller die.
bool HasUnjudgedCandidates(const JudgedPosition& position) {
  return std::ranges::any_of(GreedyAI::Candidates(position.before, position.die1, position.die2),
                             [&](const MyNode& node) { return !position.Loss(node.board); });
}

// The judge tunes on the even positions and rates on the odd ones, of those whose candidates it has all played out.
std::vector<const JudgedPosition*> Half(const std::vector<JudgedPosition>& positions, int parity) {
  std::vector<const JudgedPosition*> half;
  for (size_t i = parity; i < positions.size(); i += 2) {
    if (!HasUnjudgedCandidates(positions[i])) half.push_back(&positions[i]);
  }
  return half;
}

double LossOf(const JudgedPosition& position, const Weights& weights) {
  const auto choice = Choice(position.before, position.die1, position.die2, false, weights);
  return position.Loss(choice->board).value();
}

Estimate EquityLost(const std::vector<const JudgedPosition*>& positions, const Weights& weights) {
  std::vector<double> losses;
  for (const JudgedPosition* position : positions) losses.push_back(LossOf(*position, weights));
  return Estimate::Of(losses);
}

Estimate EquityLostAsClickedBefore(const std::vector<const JudgedPosition*>& positions) {
  std::vector<double> losses;
  for (const JudgedPosition* position : positions)
    losses.push_back(*position->Loss(position->candidates[position->clicked_before.value()]));
  return Estimate::Of(losses);
}

Estimate EquityLostByRandomClicks(const std::vector<const JudgedPosition*>& positions) {
  std::vector<double> losses;
  for (const JudgedPosition* position : positions) {
    double sum = 0;
    for (const int click : position->random_clicks) sum += *position->Loss(position->candidates[click]);
    losses.push_back(sum / std::ssize(position->random_clicks));
  }
  return Estimate::Of(losses);
}

// How a set plays against Normal as it was: hits and blots left are counted after each of its own turns.
struct Character {
  Estimate won, hits, blots;
};

int BlotsOf(const Board& board, Seat seat) {
  int blots = 0;
  for (Place point = 1; point <= kPoints; ++point) blots += IsBlot(board, point, seat);
  return blots;
}

Character CharacterOf(const Player& player, const Options& options) {
  const int pairs = std::max(options.games / 20, 1);
  std::vector<double> hits, blots;
  for (int pair = 0; pair < pairs; ++pair) {
    for (const Seat seat : kSeats) {
      int hit = 0, left = 0;
      std::optional<Board> before;
      const auto count = [&](const Board& board, Seat to_move, const Roll&) {
        if (to_move != seat && before) {
          hit += CheckersOnBar(board, to_move) - CheckersOnBar(*before, to_move);
          left += BlotsOf(board, seat);
        }
        before = board;
      };
      const uint64_t seed = kFirstRatingSeed + pair;
      seat == Seat::One ? PlayGame(player, kPlayoutWeights, seed, count)
                        : PlayGame(kPlayoutWeights, player, seed, count);
      hits.push_back(hit);
      blots.push_back(left);
    }
  }
  const double won = ShareWon(player, kPlayoutWeights, kFirstRatingSeed, options.games, options.threads);
  return {{won, std::sqrt(won * (1 - won) / options.games)}, Estimate::Of(hits), Estimate::Of(blots)};
}

// Without a character, only the equity.
void PrintRow(const std::string& name, const Estimate& lost, const std::optional<Character>& character) {
  fmt::print("| {} | {:.4f} ± {:.4f} |", name, lost.mean, lost.standard_error);
  if (!character) return fmt::print(" | | |\n");
  fmt::print(" {:.1f} ± {:.1f} % | {:.2f} ± {:.2f} | {:.1f} ± {:.1f} |\n", 100 * character->won.mean,
             100 * character->won.standard_error, character->hits.mean, character->hits.standard_error,
             character->blots.mean, character->blots.standard_error);
}

void Rate(const std::vector<JudgedPosition>& positions, const Options& options) {
  const auto held_out = Half(positions, 1);
  const auto unjudged = std::ranges::count_if(positions, HasUnjudgedCandidates);
  fmt::print("{} positions held out of tuning; {} games against Normal as it was, {} for hits and blots\n",
             held_out.size(), options.games, options.games / 10);
  fmt::print("{} of the {} positions left out: the search finds ways to play them that the judge never played out\n\n",
             unjudged, positions.size());
  fmt::print("| Set | Equity lost a move | Won against Normal as it was | Hits a game | Blots left a game |\n");
  fmt::print("|---|---|---|---|---|\n");
  PrintRow("Normal as it was, as its clicks played", EquityLostAsClickedBefore(held_out), std::nullopt);
  PrintRow("Normal as it was", EquityLost(held_out, kPlayoutWeights), CharacterOf(kPlayoutWeights, options));
  for (const char* set : kWeightSets)
    PrintRow(fmt::format("`{}`", set), EquityLost(held_out, ReadWeights(set)), CharacterOf(ReadWeights(set), options));
  PrintRow("random clicks", EquityLostByRandomClicks(held_out), CharacterOf(std::nullopt, options));
}

// The seven weights in the order of kNamedWeights.
using Vector = std::array<double, std::size(kNamedWeights)>;

Vector VectorOf(const Weights& weights) {
  Vector vector;
  for (size_t k = 0; k < vector.size(); ++k) vector[k] = weights.*kNamedWeights[k].field;
  return vector;
}

Weights WeightsOf(const Vector& vector) {
  Weights weights;
  for (size_t k = 0; k < vector.size(); ++k) weights.*kNamedWeights[k].field = static_cast<float>(vector[k]);
  return weights;
}

// What each candidate of a position is made of, measured once: its score is the sum of its terms at weight 1, each
// times its weight, so that a set of weights is tried in a moment.
struct Measured {
  struct Candidate {
    Vector terms;
    int tie_break;
    double loss;
  };
  std::vector<Candidate> candidates;

  explicit Measured(const JudgedPosition& position) {
    for (const MyNode& node : GreedyAI::Candidates(position.before, position.die1, position.die2)) {
      const Terms terms = Weigh(Measure(position.before, node.board), Weights{});
      const int tie_break = RankInContact(0, ConvertMoves(node.moves, Seat::Two)).tie_break;
      candidates.push_back(
          {{terms.pairs, terms.kill, terms.moved_back, terms.borne_off, terms.blots, terms.stacks, terms.trios},
           tie_break,
           *position.Loss(node.board)});
    }
  }

  static double Score(const Candidate& candidate, const Vector& weights) {
    return std::inner_product(weights.begin(), weights.end(), candidate.terms.begin(), 0.0);
  }
  // As Choice chooses: the shortlist of a double keeps the best, so the first of the best of all is the one.
  double Loss(const Vector& weights) const {
    const auto rank = [&](const Candidate& candidate) {
      return Rank{static_cast<float>(Score(candidate, weights)), candidate.tie_break};
    };
    return std::ranges::max_element(candidates, {}, rank)->loss;
  }
  // The loss if each candidate were played with a chance that grows as e to the power of `sharpness` times its
  // score, which unlike the loss of the best changes smoothly with the weights; and its gradient.
  double SoftLoss(const Vector& weights, double sharpness, Vector& gradient) const {
    std::vector<double> chances;
    double top = -1e300, sum = 0, expected = 0;
    for (const Candidate& candidate : candidates) top = std::max(top, sharpness * Score(candidate, weights));
    for (const Candidate& candidate : candidates) {
      chances.push_back(std::exp(sharpness * Score(candidate, weights) - top));
      sum += chances.back();
    }
    for (size_t c = 0; c < candidates.size(); ++c) expected += chances[c] / sum * candidates[c].loss;
    for (size_t c = 0; c < candidates.size(); ++c) {
      const double pull = chances[c] / sum * (candidates[c].loss - expected) * sharpness;
      for (size_t k = 0; k < gradient.size(); ++k) gradient[k] += pull * candidates[c].terms[k];
    }
    return expected;
  }
};

// How far a weight may go, as a share of Normal's: what keeps a profile's character.
struct Bounds {
  float Weights::*field;
  double lowest, highest;
};

std::vector<Bounds> BoundsOf(const std::string& set) {
  constexpr double kLeast = 1.4, kMost = 0.75, kFree = 1e6;
  if (set == "Aggressive")
    return {{&Weights::movedBackOpponentAmount, kLeast, kFree},
            {&Weights::killPointsWhenHomeIsFull, kLeast, kFree},
            {&Weights::loneCheckersPoint, 0, kMost}};
  if (set == "Deffensive")
    return {{&Weights::movedBackOpponentAmount, 0, kMost},
            {&Weights::killPointsWhenHomeIsFull, 0, kMost},
            {&Weights::loneCheckersPoint, kLeast, kFree}};
  return {};
}

// The weights are kept above nothing, PairPoint at 1, and a profile within its bounds.
Vector Bounded(Vector weights, const std::string& set) {
  constexpr double kLeastWeight = 1e-3;
  for (double& weight : weights) weight = std::max(weight, kLeastWeight);
  weights[0] = 1;
  const Weights normal = ReadWeights("Normal");
  for (const auto& [field, lowest, highest] : BoundsOf(set)) {
    const size_t k = std::ranges::find(kNamedWeights, field, &NamedWeight::field) - std::begin(kNamedWeights);
    const double ratio = normal.*field / normal.PairPoint;
    weights[k] = std::clamp(weights[k], std::max(lowest * ratio, kLeastWeight), highest * ratio);
  }
  return weights;
}

class Tuning {
 public:
  Tuning(const std::vector<JudgedPosition>& positions, std::string set) : set_(std::move(set)) {
    for (const JudgedPosition* position : Half(positions, 0)) measured_.emplace_back(*position);
  }

  double Loss(const Vector& weights) const {
    double sum = 0;
    for (const Measured& position : measured_) sum += position.Loss(weights);
    return sum / std::ssize(measured_);
  }

  // Gradient steps on the smooth loss, in the logarithms of the weights and ever sharper, keeping the weights that
  // lost least as a match chooses.
  Vector Descend(Vector start) const {
    constexpr double kPace = 0.03;
    Vector best = Bounded(start, set_), weights = best;
    double least = Loss(best);
    for (const double sharpness : {3.0, 10.0, 30.0, 100.0}) {
      for (int step = 0; step < 300; ++step) {
        Vector gradient{};
        for (const Measured& position : measured_) position.SoftLoss(weights, sharpness, gradient);
        double norm = 0;
        for (size_t k = 0; k < weights.size(); ++k) norm += std::pow(gradient[k] * weights[k], 2);
        if (norm == 0) break;
        for (size_t k = 0; k < weights.size(); ++k)
          weights[k] *= std::exp(-kPace * gradient[k] * weights[k] / std::sqrt(norm));
        weights = Bounded(weights, set_);
        if (const double lost = Loss(weights); lost < least) std::tie(best, least) = std::tuple(weights, lost);
      }
      fmt::print("sharpness {}: {:.5f} equity lost a move on the tuning half\n", sharpness, least);
    }
    return best;
  }

  // Moves one weight at a time up or down while that loses less, in ever smaller steps.
  Vector Polish(Vector best) const {
    double least = Loss(best);
    for (const double step : {0.5, 0.25, 0.12, 0.06}) {
      for (bool moved = true; moved;) {
        moved = false;
        for (size_t k = 1; k < best.size(); ++k) {
          for (const double sign : {1.0, -1.0}) {
            Vector tried = best;
            tried[k] *= std::exp(sign * step);
            tried = Bounded(tried, set_);
            if (const double lost = Loss(tried); lost < least - 1e-9)
              std::tie(best, least, moved) = std::tuple(tried, lost, true);
          }
        }
      }
    }
    fmt::print("polished: {:.5f} equity lost a move on the tuning half\n", least);
    return best;
  }

 private:
  std::string set_;
  std::vector<Measured> measured_;
};

Weights Tune(const std::vector<JudgedPosition>& positions, const std::string& set) {
  const Tuning tuning(positions, set);
  Vector start = VectorOf(ReadWeights(set));
  for (double& weight : start) weight /= start[0];
  fmt::print("start: {:.5f} equity lost a move on the tuning half\n", tuning.Loss(Bounded(start, set)));
  const Weights tuned = WeightsOf(tuning.Polish(tuning.Descend(start)));
  fmt::print("chosen as in a match: {:.5f}\n", EquityLost(Half(positions, 0), tuned).mean);
  return tuned;
}

void Run(const Options& options) {
  std::ifstream file(options.judged);
  const std::vector<JudgedPosition> positions = JudgedPositionsText::Read(file);
  if (positions.size() < 2) return fmt::print(stderr, "No judged positions in {}\n", options.judged);
  if (options.tuned_set.empty()) return Rate(positions, options);
  const Weights tuned = Tune(positions, options.tuned_set);
  for (const auto& [name, field] : kNamedWeights) fmt::print("\"{}\": {:.3g},\n", name, tuned.*field / tuned.PairPoint);
}

}  // namespace
}  // namespace dicehaven::bot

int main(int argc, char** argv) {
  dicehaven::bot::Options options;
  CLI::App app("Rates the computer's sets of weights against the judge and in self-play, or tunes one.");
  app.add_option("--judged", options.judged, "The file of judged positions");
  app.add_option("--games", options.games, "Games against Normal as it was")->check(CLI::Range(20, 1'000'000));
  app.add_option("--threads", options.threads)->check(CLI::Range(1, 256));
  app.add_option("--tune", options.tuned_set, "The set to tune")
      ->check(CLI::IsMember(
          std::vector<std::string>(std::begin(dicehaven::bot::kWeightSets), std::end(dicehaven::bot::kWeightSets))));
  CLI11_PARSE(app, argc, argv);
  dicehaven::bot::Run(options);
}
