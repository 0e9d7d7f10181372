/*
 * Checks the splitting and decoding of UTF-8 text, and the strict parsers, which give nothing
 * unless the entire text is a value in range.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/numbers.h"

namespace dicehaven {
namespace text_test {

using testing::ElementsAre;

TEST(Text, SplitKeepsEmptyFieldsAndWholeCodePoints) {
  EXPECT_THAT(Split("", ","), ElementsAre(""));
  // µ and ¶ share their first byte, C2, so a split by single bytes would tear the ¶ apart.
  EXPECT_THAT(Split("µaµµ¶", "µ"), ElementsAre("", "a", "", "¶"));
  EXPECT_EQ(Join({"", "a", ""}, "Σ"), "ΣaΣ");
}

TEST(Text, Utf8SurvivesARoundTripAndRejectsMalformedBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aµ▲🎲")), "aµ▲🎲");
  EXPECT_EQ(CodePointCount("aµ▲🎲"), 4u);
  // In turn: a stray continuation byte, a cut sequence, an overlong slash, a surrogate, a value
  // above U+10FFFF and a byte that UTF-8 never uses.
  for (const char* bad : {"\x80", "\xC2", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(IsValidUtf8(bad));
    EXPECT_EQ(DecodeUtf8(bad).front(), U'\uFFFD');
  }
}

TEST(Numbers, OnlyAWholeValueInRangeIsRead) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-1.5"), -1.5f);
  EXPECT_EQ(ParseBool("tRUE"), true);
  // The last is one more than the largest int.
  for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Numbers, APairIsTwoIntegersAroundOneSeparator) {
  EXPECT_EQ(ParseIntPair("700-45", '-'), std::pair(700, 45));
  for (const char* bad : {"700", "700-", "-45", "7-0-45", "5--3", "a-1"}) EXPECT_FALSE(ParseIntPair(bad, '-')) << bad;
}

}  // namespace text_test
}  // namespace dicehaven
