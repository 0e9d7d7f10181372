/*
 * Checks that each word on the cube survives being written and read back, and that empty,
 * lower-case, padded or shortened text is refused.
 */
#include "match/flow/rival_texts.h"

#include <gtest/gtest.h>

namespace dicehaven {
namespace rival_texts_test {

TEST(RivalTexts, TheWordsOnTheCubeAreReadExactly) {
  for (const CubeWord word : {CubeWord::Offer, CubeWord::Take, CubeWord::Drop}) {
    EXPECT_EQ(ReadCubeWord(CubeWordText(word)), word);
  }
  for (const char* text : {"", "takedoublestack", "TakeDoubleStack ", "Take"}) EXPECT_FALSE(ReadCubeWord(text)) << text;
}

}  // namespace rival_texts_test
}  // namespace dicehaven
