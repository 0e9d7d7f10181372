#include "match/flow/rival_texts.h"

#include <gtest/gtest.h>

namespace dicehaven {
namespace rival_texts_test {

// Only a flag "1" in its place is golden: the matchmaking card and the match panel agree on any text.
TEST(RivalTexts, OnlyAOneInItsPlaceIsGolden) {
  struct Case {
    const char* text;
    GoldenMarks marks;
  };
  const Case cases[] = {
      {"1-0-1", {true, false, true}}, {"0-1-0", {false, true, false}},  {"", {}},
      {"1", {true, false, false}},    {"10-1-x", {false, true, false}}, {"1-1-1-1", {true, true, true}},
      {"-1", {false, true, false}}};
  for (const auto& [text, marks] : cases) EXPECT_EQ(GoldenMarks::Read(text), marks) << text;
  EXPECT_EQ((GoldenMarks{true, false, true}).ToText(), "1-0-1");
}

TEST(RivalTexts, TheWordsOnTheCubeAreReadExactly) {
  for (const CubeWord word : {CubeWord::Offer, CubeWord::Take, CubeWord::Drop}) {
    EXPECT_EQ(ReadCubeWord(CubeWordText(word)), word);
  }
  for (const char* text : {"", "takedoublestack", "TakeDoubleStack ", "Take"}) EXPECT_FALSE(ReadCubeWord(text)) << text;
}

}  // namespace rival_texts_test
}  // namespace dicehaven
