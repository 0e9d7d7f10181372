#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "bench/self_play.h"

// A yardstick for the computer's choices, stronger than any one set of weights: the equity of each way to play a roll,
// found by playing the game on to its end many times, with the Normal player of the catalogue on both sides. See
// docs/bot.md.
namespace dicehaven::bot {

// The player of the playouts: Normal as it was when the judge was made, which is also the set that the tuning had
// to beat.
inline constexpr Weights kPlayoutWeights{.PairPoint = 1,
                                         .killPointsWhenHomeIsFull = 0.17f,
                                         .movedBackOpponentAmount = 0.87f,
                                         .myselfBearOff = 0.6f,
                                         .loneCheckersPoint = 0.25f,
                                         .StackOnPointer = 0.9f,
                                         .TrioPoint = 1.2f};

// What a position is worth to the mover who left it: the share of games won less the share lost. A gammon pays no
// more than a single win, so nothing else counts.
struct Equity {
  double mean = 0;
  double standard_error = 0;
  int playouts = 0;
};

// A roll to play, every position it can lead to, and what each is worth. Seen from the mover.
struct JudgedPosition {
  Cells before{};
  int die1 = 0;
  int die2 = 0;
  std::vector<Cells> candidates;
  std::vector<Equity> equities;
  // The candidates that random clicks reached.
  std::vector<int> random_clicks;
  // The one that Normal as it was reached when its click named the checker alone, and the highest die was taken.
  std::optional<int> clicked_before;

  // The index of the best: among those played out most, the highest.
  int Best() const;
  // What the candidate reached from `before` costs against the best; nothing when no candidate is that position.
  std::optional<double> Loss(const Cells& after) const;
};

struct JudgeSettings {
  // Every candidate is played out this often; the most promising of them `refined_playouts` times more.
  int first_playouts = 48;
  int refined = 8;
  int refined_playouts = 400;
  int random_clicks = 2;
};

// The positions of contact that offer a choice, drawn from games of the playouts' player: one turn in `every`.
std::vector<JudgedPosition> DrawPositions(uint64_t first_seed, int count, int every);
// Fills in the candidates and their equities. The playouts of all candidates of a position share their dice.
void Judge(JudgedPosition& position, const JudgeSettings& settings, uint64_t seed);
// Sets of weights around the playouts' player, each weight but PairPoint up to `reach` times more or less.
std::vector<Weights> Cloud(int count, double reach, uint64_t seed);
// Plays out more each candidate that one of `sets` chooses and that the judge played out less than its best, on the
// dice of the best; and judges the position that Normal's click reached before it named a destination.
void Refine(JudgedPosition& position, const std::vector<Weights>& sets, const JudgeSettings& settings, uint64_t seed);
// `playouts` games from each of the candidates, on dice of their own.
std::vector<Equity> PlayOut(const JudgedPosition& position, const std::vector<int>& candidates, int playouts,
                            uint64_t seed);

// The text of a file of judged positions: a line a position, its cells, its dice, the candidates that random clicks
// reached, the one that Normal's click reached before ("-" for none), then each candidate as the cells it changes, its
// equity and standard error in thousandths, and its playouts.
class JudgedPositionsText {
 public:
  static std::string Write(const JudgedPosition& position);
  // Lines that do not make sense are skipped with a warning.
  static std::vector<JudgedPosition> Read(std::istream& text);
};

}  // namespace dicehaven::bot
