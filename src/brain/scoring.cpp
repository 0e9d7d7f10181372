/*
 * Turns a board position into a number and a list of candidate plays into a shorter one. In
 * contact, Score measures the Terms, weighs them and adds them up; in a race it adds the RaceTerms
 * as they are, so the weights then have no effect. CandidatesToScore calls the given score
 * function only when the plays of a double have to be cut down.
 */
#include "brain/scoring.h"

#include <algorithm>

#include "brain/heuristics.h"

namespace dicehaven::bot {

Terms Measure(CellsView before, CellsView after) {
  return {.pairs = PairPoint(after),
          .kill = static_cast<float>(KillPointsWhenHomeIsFull(after)),
          .moved_back = static_cast<float>(OpponentNeededMoveToEnd(after) - OpponentNeededMoveToEnd(before)),
          .borne_off = static_cast<float>(MyselfBearOff(after)),
          .blots = LoneCheckersPoint(after),
          .stacks = StackOnHomePointerPoint(after),
          .trios = TrioPoint(after)};
}

Terms Weigh(const Terms& terms, const Weights& weights) {
  // With both weights at 1, a moved_back of 7 adds 0.7 and a borne_off of 6 adds 0.25.
  return {.pairs = weights.PairPoint * terms.pairs,
          .kill = weights.killPointsWhenHomeIsFull * terms.kill,
          .moved_back = weights.movedBackOpponentAmount * terms.moved_back / 10,
          .borne_off = weights.myselfBearOff * terms.borne_off / 24,
          .blots = -weights.loneCheckersPoint * terms.blots,
          .stacks = -weights.StackOnPointer * terms.stacks,
          .trios = weights.TrioPoint * terms.trios};
}

RaceTerms MeasureRace(CellsView after) {
  return {.at_home = CheckersOnHomeNum(after),
          .spread = CheckersSpreadsOnHome(after),
          .borne_off = CheckersOnEndNum(after),
          .stragglers = FurthestPlayer(after),
          .stacks = StackOnPointer(after)};
}

float Score(CellsView before, CellsView after, bool is_race, const Weights& weights) {
  return is_race ? MeasureRace(after).Sum() : Weigh(Measure(before, after), weights).Sum();
}

// The scores are negated so that an ascending sort puts the best first; the index beside each
// settles ties and finds the node to move out. A list no longer than `count` comes back unscored
// in its own order, not sorted.
std::vector<MyNode> Shortlist(std::vector<MyNode> nodes, size_t count, const std::function<float(CellsView)>& score) {
  if (nodes.size() <= count) return nodes;
  std::vector<std::pair<float, size_t>> order;
  for (const MyNode& node : nodes) order.emplace_back(-score(node.board), order.size());
  std::ranges::partial_sort(order, order.begin() + count);
  std::vector<MyNode> best;
  for (size_t i = 0; i < count; ++i) best.push_back(std::move(nodes[order[i].second]));
  return best;
}

std::vector<MyNode> CandidatesToScore(CellsView before, int die1, int die2,
                                      const std::function<float(CellsView)>& score) {
  constexpr size_t kMostOfADouble = 256;
  std::vector<MyNode> nodes = GreedyAI::Candidates(before, die1, die2);
  return die1 == die2 ? Shortlist(std::move(nodes), kMostOfADouble, score) : nodes;
}

Rank RankInContact(float score, const Moves& steps) {
  // A first pair of 13 and 8 gives 5, one of 13 and 10 gives 3. With one step, or with more than
  // two, equal scores stay equal.
  return {score, steps.size() == 2 ? steps.front().first - steps.front().second : 0};
}

}  // namespace dicehaven::bot
