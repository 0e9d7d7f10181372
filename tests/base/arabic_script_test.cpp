#include "base/arabic_script.h"

#include <gtest/gtest.h>

namespace dicehaven {
namespace {

// Expected texts are escaped and in display order, so that no editor reorders them.
TEST(ArabicScript, LettersTakeTheFormOfTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"سیب", "\uFE90\uFEF4\uFEB3"},
      {"این", "\uFEE6\uFEF3\uFE8D"},
      {"بی", "\uFEF0\uFE91"},
      {"ای  ی", "\u06CC  \u06CC\uFE8D"},
      {"في", "\uFEF2\uFED3"},
      {"گچ", "\uFB7B\uFB94"},
      {"بَد", "\uFEAA\u064E\uFE91"},
      {"شیء", "\uFE80\uFEF0\uFEB7"},
      // No join after a lam-alef, over a line feed or over a non-joiner.
      {"بلای", "\u06CC\uFEFC\uFE91"},
      {"بی\nیک", "\uFEF0\uFE91\n\uFB8F\uFEF3"},
      {"می\u200Cشه", "\uFEEA\uFEB7\u200C\uFEF0\uFEE3"},
  };
  for (const auto& [typed, shaped] : cases) EXPECT_EQ(Fix(typed), shaped) << typed;
}

TEST(ArabicScript, NumbersAndLatinWordsKeepTheirReadingOrder) {
  EXPECT_EQ(Fix("و 250 Dicehaven Plus!"), "!Dicehaven Plus \u0662\u0665\u0660 \uFEED");
  EXPECT_EQ(Fix("و 1:30 2"), "\u0662 \u0661:\u0663\u0660 \uFEED");
  EXPECT_EQ(Fix("و (د)"), "(\uFEA9) \uFEED");
  EXPECT_EQ(Fix("و Ali (pro)"), "Ali (pro) \uFEED");
}

TEST(ArabicScript, FreeTextIsTrimmedBareAndReversedLineByLine) {
  EXPECT_EQ(ReverseText("ab\ncd"), "ba\ndc\n");
  EXPECT_EQ(ConvertToPersian(" بَد 12 "), "\uFE91\uFEAA \u0662\u0661\n");
  EXPECT_TRUE(IsPersianWord("x ة"));
  EXPECT_FALSE(IsPersianWord("Иван 12"));
}

}  // namespace
}  // namespace dicehaven
