#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/random.h"
#include "brain/cells.h"

namespace dicehaven::bot {

// A tree search over random rollouts that rates the first move of a roll. No match uses it: it is there to hold the
// heuristics against. Its rollouts play a double as two moves, and what it has learnt it keeps for later searches.
class MonteCarloAI {
 public:
  using WinRatios = std::map<Move, float>;
  static constexpr Move kNoMove{-1, -1};

  explicit MonteCarloAI(RandomSource& random) : random_(random) {}

  // The move that won most often; a die that has been played is GreedyAI::kSpent. Every rollout is charged
  // `frame_seconds` of the allocated time. A forced move is returned without a search, and without ratios.
  Move getPlay(CellsView cells, int roll1, int roll2, float frame_seconds, WinRatios& ratios);

  int maxMoves = 100;
  double explorationParam = 1.4;
  float allocatedTime = 30;
  // The deepest level of the tree that the last search added to.
  int maxDepth = 0;

 private:
  struct Tally {
    int plays = 0;
    int wins = 0;
  };
  struct Option;
  struct Turn;

  void runSimulation(Turn turn);
  static void Credit(const std::vector<std::pair<Tally*, bool>>& visited, bool ends_with_computer);
  const Option& Select(const std::vector<Option>& options);
  const Tally* Find(const Cells& position) const;

  RandomSource& random_;
  // Positions are kept as the computer sees them, whoever made them.
  std::unordered_map<Cells, Tally, CellsHash> tallies_;
};

}  // namespace dicehaven::bot
