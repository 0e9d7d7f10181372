#include "base/arabic_script.h"

#include <gtest/gtest.h>

namespace dicehaven {
namespace arabic_script_test {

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
  for (const auto& [typed, shaped] : cases) EXPECT_EQ(Fix(typed, GameLanguage::Arabic), shaped) << typed;
}

TEST(ArabicScript, NumbersAndLatinWordsKeepTheirReadingOrder) {
  EXPECT_EQ(Fix("و 250 Dicehaven Plus!", GameLanguage::Arabic), "!Dicehaven Plus \u0662\u0665\u0660 \uFEED");
  EXPECT_EQ(Fix("و 1:30 2", GameLanguage::Arabic), "\u0662 \u0661:\u0663\u0660 \uFEED");
  EXPECT_EQ(Fix("و (د)", GameLanguage::Arabic), "(\uFEA9) \uFEED");
  EXPECT_EQ(Fix("و Ali (pro)", GameLanguage::Arabic), "Ali (pro) \uFEED");
}

// One kind of digit to a text, the language's own, whichever kinds were typed and filled in, but for a player's name
// inside it; a text of Latin words keeps Latin ones, and reads as it was written, to its last mark.
TEST(ArabicScript, DigitsAreOfOneKindThatOfTheLanguage) {
  struct Case {
    std::string typed;
    GameLanguage language;
    const char* shaped;
  };
  const Case cases[] = {
      {"8 \u0628", GameLanguage::Farsi, "\uFE8F \u06F8"},
      {"8 \u0628", GameLanguage::Arabic, "\uFE8F \u0668"},
      {"\u06F1 \u0628 2", GameLanguage::Farsi, "\u06F2 \uFE8F \u06F1"},
      {"\u06F1 \u0628 2", GameLanguage::Arabic, "\u0662 \uFE8F \u0661"},
      {"\u0661\u06F2 \u0628", GameLanguage::Farsi, "\uFE8F \u06F1\u06F2"},
      {"0 / 100", GameLanguage::Farsi, "\u06F1\u06F0\u06F0 / \u06F0"},
      // The marks of a number are part of it: its groups stay in order and its percent sign reads on its right.
      {"\u0628 50\u066C000", GameLanguage::Farsi, "\u06F5\u06F0\u066C\u06F0\u06F0\u06F0 \uFE8F"},
      // A sign reads on the left of its number, as on a figure alone.
      {"+10\u066A \u0628", GameLanguage::Farsi, "\uFE8F +\u06F1\u06F0\u066A"},
      {"\u0628 -5", GameLanguage::Arabic, "-\u0665 \uFE8F"},
      // A count or a percent of the game's, filled into the words, takes the language's marks; a player's stays.
      {"12,450 \u0628", GameLanguage::Farsi, "\uFE8F \u06F1\u06F2\u066C\u06F4\u06F5\u06F0"},
      {"0/1,000", GameLanguage::Arabic, "\u0660/\u0661\u0660\u0660\u0660"},
      {"50% \u0628", GameLanguage::Arabic, "\uFE8F \u0665\u0660\u066A"},
      {"\u0628 " + AsTyped("1,000%") + " 2,000", GameLanguage::Farsi, "\u06F2\u06F0\u06F0\u06F0 1,000% \uFE8F"},
      {"Press 1 more time", GameLanguage::Farsi, "Press 1 more time"},
      {"Press \u0661 more", GameLanguage::Arabic, "Press 1 more"},
      {"16 x", GameLanguage::Arabic, "x \u0661\u0666"},
      {"Error: 149, please wait...", GameLanguage::Arabic, "Error: 149, please wait..."},
      // A name inside the game's words keeps the digits its player typed.
      {"\u0628 " + AsTyped("\u0628 12") + " 3", GameLanguage::Farsi, "\u06F3 12 \uFE8F \uFE8F"},
  };
  for (const auto& [typed, language, shaped] : cases) EXPECT_EQ(Fix(typed, language), shaped) << typed;
}

// A count beside a translated label reads in the label's digits; a text with any letter is not a lone number.
TEST(ArabicScript, ALoneNumberTakesTheDigitsOfTheLanguage) {
  struct Case {
    const char* shown;
    GameLanguage language;
    const char* expected;
  };
  const Case cases[] = {
      {"100", GameLanguage::Farsi, "۱۰۰"},
      {"100", GameLanguage::Arabic, "١٠٠"},
      {"17:25:30", GameLanguage::Farsi, "۱۷:۲۵:۳۰"},
      {"×2", GameLanguage::Farsi, "×۲"},
      {"١۲", GameLanguage::Farsi, "۱۲"},
      {"100", GameLanguage::English, "100"},
      {"100", GameLanguage::Russian, "100"},
      {"12,450", GameLanguage::Farsi, "۱۲٬۴۵۰"},
      {"50%", GameLanguage::Farsi, "۵۰٪"},
      {"8 ms", GameLanguage::Farsi, "8 ms"},
      {"Guest Player57", GameLanguage::Arabic, "Guest Player57"},
      {"", GameLanguage::Farsi, ""},
      {"- / -", GameLanguage::Farsi, "- / -"},
  };
  for (const auto& [shown, language, expected] : cases) EXPECT_EQ(LocalDigits(shown, language), expected) << shown;
}

TEST(ArabicScript, DigitsOfAnyKindReadAsOneLatinNumber) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"۴٢7", "427"}, {"", ""}, {"12 ", std::nullopt}, {"۱a", std::nullopt}, {"-3", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(LatinNumber(text), expected) << text;
}

TEST(ArabicScript, FreeTextIsTrimmedBareAndReversedLineByLine) {
  EXPECT_EQ(ReverseText("ab\ncd"), "ba\ndc\n");
  // A player's digits, of whichever kind, stay as typed.
  EXPECT_EQ(ConvertToPersian(" بَد 12 "), "\uFE91\uFEAA 21\n");
  EXPECT_EQ(ConvertToPersian("علی۹٩"), "\uFECB\uFEE0\uFEF0\u0669\u06F9\n");
  EXPECT_TRUE(IsPersianWord("x ة"));
  EXPECT_FALSE(IsPersianWord("Иван 12"));
}

}  // namespace arabic_script_test
}  // namespace dicehaven
