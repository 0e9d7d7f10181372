#include "base/number_text.h"

#include <gtest/gtest.h>

#include "base/arabic_script.h"

namespace dicehaven {
namespace number_text_test {

using enum GameLanguage;

TEST(NumberText, TheGameGroupsACountFromAThousandOn) {
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {999, "999"},
                                                   {1000, "1,000"},
                                                   {12450, "12,450"},
                                                   {-1000, "-1,000"},
                                                   {1000000, "1,000,000"},
                                                   {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Grouped(value), text) << value;
  EXPECT_EQ(Percent(50), "50%");
  const std::pair<double, const char*> decimals[] = {
      {50, "50%"},   {53.4, "53.4%"}, {57.23, "57.23%"}, {0.01, "0.01%"}, {99.99, "99.99%"},
      {100, "100%"}, {0, "0%"},       {46.999, "47%"},   {50.3, "50.3%"},
  };
  for (const auto& [value, text] : decimals) EXPECT_EQ(Percent(value, 2), text) << value;
}

// A decimal of the game's that is no percent, as the pips per roll, takes the mark its language gives a percent's.
TEST(NumberText, ADecimalIsMarkedAsAPercentsIsInEachLanguage) {
  const LocalizedText words = DecimalWords("8.30");
  const std::pair<GameLanguage, const char*> cases[] = {
      {English, "8.30"}, {Spanish, "8,30"},    {Turkish, "8,30"},
      {Russian, "8,30"}, {Farsi, "8\u066B30"}, {Arabic, "8\u066B30"},
  };
  for (const auto& [language, written] : cases) EXPECT_EQ(words.In(language), written) << static_cast<int>(language);
}

// Each language writes the game's numbers one way, whatever screen shows them.
TEST(NumberText, EachLanguageWritesGroupsAndPercentsItsOwnWay) {
  struct Case {
    const char* text;
    GameLanguage language;
    const char* written;
  };
  const Case cases[] = {
      {"12,450", English, "12,450"},
      {"1,000", English, "1,000"},
      {"12,450", Spanish, "12.450"},
      {"1,000", Spanish, "1000"},
      {"12,450", Turkish, "12.450"},
      {"1,000", Turkish, "1.000"},
      {"1,000,000", Russian, "1\u00A0000\u00A0000"},
      {"1,000", Russian, "1000"},
      {"12,450", Farsi, "12\u066C450"},
      {"1,000", Arabic, "1000"},
      {"0/1,000", English, "0/1,000"},
      {"50%", English, "50%"},
      {"50%", Spanish, "50%"},
      {"+20%", Turkish, "+%20"},
      {"20%", Russian, "20\u00A0%"},
      {"20%", Farsi, "20\u066A"},
      {"53.4%", Spanish, "53,4%"},
      {"53.4%", Turkish, "%53,4"},
      {"57.23%", Russian, "57,23\u00A0%"},
      {"57.23%", Arabic, "57\u066B23\u066A"},
      {"53.4%", English, "53.4%"},
      // A point without a percent is no decimal of the game's, but in Persian and Arabic, which mark every
      // fraction, unless it is one of a chain.
      {"4.99", Spanish, "4.99"},
      {"8.30", Farsi, "8\u066B30"},
      {"7.66", Arabic, "7\u066B66"},
      {"-0.5", Farsi, "-0\u066B5"},
      {"1.4.2", Farsi, "1.4.2"},
      {"v1.4.2 (7)", Arabic, "v1.4.2 (7)"},
      {"4.", Farsi, "4."},
      // A number without commas is no count of the game's: a date, a time, an id.
      {"2025/11/25", English, "2025/11/25"},
      {"2025-11-25 9:05", Turkish, "2025-11-25 9:05"},
      {"58444802", Spanish, "58444802"},
      // A comma that groups nothing stays.
      {"1,2", Spanish, "1,2"},
      {"1234,567", Spanish, "1234,567"},
  };
  for (const auto& [text, language, written] : cases) {
    EXPECT_EQ(NumbersIn(text, language), written) << text << " in " << NameOf(language);
  }
}

TEST(NumberText, ALoneFigureAndWordsAboutACountAgree) {
  EXPECT_EQ(LocalDigits(Grouped(20000), Farsi), "\u06F2\u06F0\u066C\u06F0\u06F0\u06F0");
  EXPECT_EQ(LocalDigits(Percent(50), Arabic), "\u0665\u0660\u066A");
  EXPECT_EQ(LocalDigits("8.3", Farsi), "\u06F8\u066B\u06F3");
  EXPECT_EQ(LocalDigits(Grouped(20000), Spanish), "20.000");
  EXPECT_EQ(LocalDigits(Percent(10), Turkish), "%10");
  const LocalizedText words =
      LocalizedText{.fa = "{} سکه", .en = "{} coins", .tr = "{} altın"}.With(GroupedWords(1000));
  EXPECT_EQ(words.en, "1,000 coins");
  EXPECT_EQ(words.tr, "1.000 altın");
  EXPECT_EQ(words.fa, "1000 سکه");
}

}  // namespace number_text_test
}  // namespace dicehaven
