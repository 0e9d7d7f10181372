#pragma once

#include <functional>

#include "brain/greedy_ai.h"
#include "brain/weights.h"

// From the heuristics to a score, and from the scores to a move.
namespace dicehaven::bot {

// One number for each heuristic that counts while the sides are in contact.
struct Terms {
  float pairs = 0;
  float kill = 0;
  float moved_back = 0;
  float borne_off = 0;
  float blots = 0;
  float stacks = 0;
  float trios = 0;

  float Sum() const { return pairs + kill + moved_back + borne_off + blots + stacks + trios; }
};

Terms Measure(CellsView before, CellsView after);
// What each term adds to the score; blots and stacks take from it.
Terms Weigh(const Terms& terms, const Weights& weights);

struct RaceTerms {
  float at_home = 0;
  float spread = 0;
  float borne_off = 0;
  float stragglers = 0;
  float stacks = 0;

  float Sum() const { return spread + borne_off + at_home + stragglers + stacks; }
};

RaceTerms MeasureRace(CellsView after);

// The sum of the terms that count in that phase.
float Score(CellsView before, CellsView after, bool is_race, const Weights& weights);
// The `count` best, equals in their old order.
std::vector<MyNode> Shortlist(std::vector<MyNode> nodes, size_t count, const std::function<float(CellsView)>& score);

// The ways to play a roll that the computer scores. A small double can reach over two thousand positions, and as many
// candidate entities would not fit in a frame, so of a double only the best 256 are kept.
std::vector<MyNode> CandidatesToScore(CellsView before, int die1, int die2,
                                      const std::function<float(CellsView)>& score);

// Of several candidates the first with the highest rank is played.
struct Rank {
  float score = 0;
  int tie_break = 0;

  friend auto operator<=>(const Rank&, const Rank&) = default;
};

// `steps` are places of the board. Among equals seat 2 begins with its longer step, which is the one a click makes.
Rank RankInContact(float score, const Moves& steps);

}  // namespace dicehaven::bot
