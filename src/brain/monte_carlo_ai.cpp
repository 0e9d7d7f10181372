#include "brain/monte_carlo_ai.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "brain/greedy_ai.h"
#include "rules/die.h"

namespace dicehaven::bot {
namespace {

using GreedyAI::kSpent;

// A checker that the other die bears off exactly is left to that die.
Moves getBarringOffMoves(const Cells& cells, int die, int other_die) {
  if (die == kSpent) return {};
  const int exact = kPoints - die;
  const int reserved = kPoints - other_die;
  if (cells[exact] < 0) return {{exact, kMoverTray}};
  Moves inside = GreedyAI::MovesInsideHome(cells, die);
  std::erase_if(inside, [=](Move move) { return move.first == reserved; });
  if (!inside.empty()) return inside;
  for (int from = exact + 1; from < kPoints; ++from) {
    if (cells[from] < 0 && from != reserved) return {{from, kMoverTray}};
  }
  return {};
}

// The moves of each die.
std::array<Moves, 2> getLegalMoves(const Cells& cells, int die1, int die2) {
  if (GreedyAI::checkBarringOff(cells))
    return {getBarringOffMoves(cells, die1, die2), getBarringOffMoves(cells, die2, die1)};
  const Moves first = GreedyAI::getRegularMoves(cells, die1, die2);
  const Moves second = GreedyAI::getRegularMoves(cells, die2, die1);
  return {second.empty() ? GreedyAI::refineRegularMoves(cells, first, die2) : first,
          first.empty() ? GreedyAI::refineRegularMoves(cells, second, die1) : second};
}

}  // namespace

struct MonteCarloAI::Option {
  Move move;
  int die;  // 0 or 1
  Cells position;
};

struct MonteCarloAI::Turn {
  std::vector<Option> Options() const {
    const Cells seen = is_computers ? position : TurnedAround(position);
    const auto moves = getLegalMoves(seen, dice[0], dice[1]);
    std::vector<Option> options;
    for (const int die : {0, 1}) {
      for (const Move& move : moves[die]) {
        if (std::ranges::count(options, move, &Option::move) > 0) continue;
        const Cells after = updateBoard(seen, move);
        options.push_back({move, die, is_computers ? after : TurnedAround(after)});
      }
    }
    return options;
  }
  bool won() const { return std::abs(position[is_computers ? kMoverTray : kOpponentTray]) == kCheckersPerSeat; }

  void Play(const Option& option) {
    position = option.position;
    dice[option.die] = kSpent;
  }
  // A side that cannot move hands the dice it has left to the other; a roll is made only once both are spent.
  void Pass() { is_computers = !is_computers; }
  void PassIfPlayedOut(RandomSource& random) {
    if (dice != std::array{kSpent, kSpent}) return;
    Pass();
    for (int& die : dice) die = random.Range(1, kDieFaces + 1);
  }

  Cells position;
  std::array<int, 2> dice;
  bool is_computers = true;
};

Move MonteCarloAI::getPlay(CellsView cells, int roll1, int roll2, float frame_seconds, WinRatios& ratios) {
  maxDepth = 0;
  Turn root{.position = {}, .dice = {roll1, roll2}};
  if (cells.size() != root.position.size()) {
    Log::Info("Incorrect sized array passed in.");
    return kNoMove;
  }

  std::ranges::copy(cells.first(root.position.size()), root.position.begin());
  const std::vector<Option> options = root.Options();
  if (options.size() < 2) return options.empty() ? kNoMove : options.front().move;

  constexpr float kShortestFrame = 0.001f;
  const int rollouts = static_cast<int>(std::ceil(allocatedTime / std::max(frame_seconds, kShortestFrame)));
  for (int i = 0; i < rollouts; ++i) runSimulation(root);
  Log::Info("{} game simulated", rollouts);

  Move best = options.front().move;
  float best_ratio = 0;
  for (const Option& option : options) {
    const Tally* tally = Find(option.position);
    if (!tally) continue;
    const float ratio = ratios[option.move] = static_cast<float>(tally->wins) / tally->plays;
    if (ratio > best_ratio) std::tie(best, best_ratio) = std::pair(option.move, ratio);
  }
  return best;
}

void MonteCarloAI::runSimulation(Turn turn) {
  // The positions of the tree that the rollout has passed, and whether the computer made them.
  std::vector<std::pair<Tally*, bool>> visited;
  bool may_expand = true;
  for (int level = 1; level <= maxMoves; ++level) {
    const std::vector<Option> options = turn.Options();
    if (options.empty()) {
      turn.Pass();
      continue;
    }
    turn.Play(Select(options));
    // The tree grows by the first new position of each rollout.
    if (may_expand && tallies_.try_emplace(turn.position).second) {
      may_expand = false;
      maxDepth = std::max(maxDepth, level);
    }
    if (const auto known = tallies_.find(turn.position); known != tallies_.end())
      visited.emplace_back(&known->second, turn.is_computers);
    if (turn.won()) break;
    turn.PassIfPlayedOut(random_);
  }
  Credit(visited, turn.is_computers);
}

// A rollout is the computer's win when it ends on the computer's side: with its last checker borne off, or with the
// dice in its hands when the rollout runs out of moves.
void MonteCarloAI::Credit(const std::vector<std::pair<Tally*, bool>>& visited, bool ends_with_computer) {
  for (const auto& [tally, is_computers] : visited) {
    ++tally->plays;
    tally->wins += is_computers && ends_with_computer;
  }
}

// By upper confidence bound once every option has been tried; until then at random.
const MonteCarloAI::Option& MonteCarloAI::Select(const std::vector<Option>& options) {
  double plays = 0;
  for (const Option& option : options) {
    const Tally* tally = Find(option.position);
    if (!tally) return random_.Pick(options);
    plays += tally->plays;
  }
  return *std::ranges::max_element(options, {}, [&](const Option& option) {
    const Tally& tally = *Find(option.position);
    return static_cast<double>(tally.wins) / tally.plays + explorationParam * std::sqrt(std::log(plays) / tally.plays);
  });
}

// Null until the position has been played out once.
const MonteCarloAI::Tally* MonteCarloAI::Find(const Cells& position) const {
  const auto known = tallies_.find(position);
  return known != tallies_.end() && known->second.plays > 0 ? &known->second : nullptr;
}

}  // namespace dicehaven::bot
