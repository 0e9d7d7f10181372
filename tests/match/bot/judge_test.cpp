/*
 * Judges one small, nearly finished position and checks the ratings, then checks that a judged
 * position survives being written as a line of text and read back. Both tests start from the same
 * helper position, where only a hit stops the opponent from winning next turn, so the right
 * ranking is known beforehand. Judging has to come first, since losses, refinement and the text
 * all draw on the candidates it fills in.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <sstream>

#include "bench/judge.h"

namespace dicehaven::bot {
namespace judge_test {

// The mover's last two checkers, one on the bar, and the opponent's last one pip from bearing off.
JudgedPosition ARaceToHit() {
  // Negative counts are the mover's and positive ones the opponent's, fifteen a side: 1 + 1 + 13
  // and 1 + 14. From the bar the 1 enters on cell 0 and hits, while the 6 enters on cell 5 and
  // misses.
  JudgedPosition position{.die1 = 6, .die2 = 1};
  position.before[kMoverBar] = -1;
  position.before[10] = -1;
  position.before[kMoverTray] = -13;
  position.before[0] = 1;
  position.before[kOpponentTray] = 14;
  return position;
}

TEST(BotJudge, RatesTheHitThatSavesTheGameBest) {
  JudgedPosition position = ARaceToHit();
  Judge(position, {.first_playouts = 8, .refined = 1, .refined_playouts = 24, .random_clicks = 2}, 1);
  // Each hit goes on with the 6 by one checker or the other, and so does each entry with the 6 and a 1.
  ASSERT_EQ(position.candidates.size(), 4);
  ASSERT_EQ(position.random_clicks.size(), 2);
  const int best = position.Best();
  EXPECT_EQ(position.candidates[best][kOpponentBar], 1) << "a hit";
  // The 8 first playouts and the 24 of the one refined candidate add up.
  EXPECT_EQ(position.equities[best].playouts, 32);
  EXPECT_GT(position.equities[best].mean, -0.9);
  for (int i = 0; i < 4; ++i) {
    if (position.candidates[i][kOpponentBar] == 1) continue;
    EXPECT_EQ(position.equities[i].mean, -1) << "the opponent bears off at once";
    EXPECT_EQ(position.equities[i].standard_error, 0);
    EXPECT_EQ(position.equities[i].playouts, 8);
    EXPECT_DOUBLE_EQ(*position.Loss(position.candidates[i]), position.equities[best].mean + 1);
  }
  // The position before the roll is not a candidate, so it has no loss.
  EXPECT_FALSE(position.Loss(position.before));
}

TEST(BotJudge, ItsFileKeepsWhatItRatedAndSkipsWhatMakesNoSense) {
  JudgedPosition position = ARaceToHit();
  const JudgeSettings settings{.first_playouts = 4, .refined = 1, .refined_playouts = 4, .random_clicks = 1};
  Judge(position, settings, 2);
  Refine(position, {kPlayoutWeights}, settings, 2);
  ASSERT_TRUE(position.clicked_before);
  const std::string line = JudgedPositionsText::Write(position);
  // The line with its field `field` put otherwise.
  const auto spoilt = [&](int field, const std::string& text) {
    std::vector<std::string> fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) fields.push_back(word);
    fields.at(field) = text;
    return fmt::format("{}\n", fmt::join(fields, " "));
  };
  // Each spoilt line differs from the good one in a single field, so a reader that misses any one
  // of these faults returns more than one position.
  std::istringstream file("# made by hand\n" + line + "\n" + spoilt(0, "1,2,3") + spoilt(1, "71") + spoilt(2, "9") +
                          spoilt(3, "9") + spoilt(4, "0=9:+0:100:4") + spoilt(4, "5=-1,25=0:+0:100:0") +
                          spoilt(5, "x"));
  const auto read = JudgedPositionsText::Read(file);
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0].before, position.before);
  EXPECT_EQ(read[0].candidates, position.candidates);
  EXPECT_EQ(read[0].random_clicks, position.random_clicks);
  EXPECT_EQ(read[0].clicked_before, position.clicked_before);
  ASSERT_EQ(read[0].equities.size(), position.equities.size());
  for (size_t i = 0; i < read[0].equities.size(); ++i) {
    EXPECT_NEAR(read[0].equities[i].mean, position.equities[i].mean, 5e-4);
    EXPECT_EQ(read[0].equities[i].playouts, position.equities[i].playouts);
  }
}

}  // namespace judge_test
}  // namespace dicehaven::bot
