/*
 * Checks how a text is chosen and filled in for each language, first with plain blanks and then
 * with a count, which also decides the form of the noun and the marks between its digits. Two
 * constants serve the tests: one holds each language's stored name, the other the forms of one
 * noun.
 */
#include "base/localized_text.h"

#include <gtest/gtest.h>

namespace dicehaven {
namespace localized_text_test {

const LocalizedText kNames{
    .fa = "Farsi", .en = "English", .es = "Spanish", .ru = "Russian", .tr = "Turkish", .ar = "Arabic"};

TEST(LocalizedText, EachLanguageFindsItsOwnWordsAndItsStoredName) {
  for (const GameLanguage language : kGameLanguages) EXPECT_EQ(ParseGameLanguage(kNames.In(language)), language);
  EXPECT_EQ(ParseGameLanguage("english"), std::nullopt);
}

TEST(LocalizedText, BlanksAreFilledOnceAndPerLanguage) {
  // The argument "{}" lands in the text and stays there, since what is filled in is not searched
  // for blanks again. {0} differs by language, while 7 is the same in each.
  const LocalizedText filled = LocalizedText::All("{1}: {0} {2}").With(kNames, 7, "{}");
  EXPECT_EQ(filled.ru, "7: Russian {}");
  EXPECT_EQ(filled.ar, "7: Arabic {}");
}

// Forms stand in the order one, few, many for Russian and one, two, few, many, other for Arabic.
// The first two Arabic forms have no blank, as the word itself tells the number.
const CountedText kDays{.fa = "{} روز",
                        .en = {"{} day", "{} days"},
                        .es = {"{} día", "{} días"},
                        .ru = {"{} день", "{} дня", "{} дней"},
                        .tr = "{} gün",
                        .ar = {"يوم واحد", "يومان", "{} أيام", "{} يومًا", "{} يوم"}};

TEST(CountedText, EachLanguageTakesItsOwnFormAfterANumber) {
  struct Case {
    int64_t count;
    const char* en;
    const char* es;
    const char* ru;
    const char* ar;
  };
  // Russian goes by the last digit except after 11 to 14, so 21 is like 1 but 111 is like 5.
  // Arabic goes by the last two: 104 is like 4, 111 like 11, and 100 and 101 take the last form.
  // The sign plays no part in the choice, and Arabic -1 loses it with the blank.
  const Case cases[] = {
      {0, "0 days", "0 días", "0 дней", "0 يوم"},
      {1, "1 day", "1 día", "1 день", "يوم واحد"},
      {2, "2 days", "2 días", "2 дня", "يومان"},
      {4, "4 days", "4 días", "4 дня", "4 أيام"},
      {5, "5 days", "5 días", "5 дней", "5 أيام"},
      {11, "11 days", "11 días", "11 дней", "11 يومًا"},
      {12, "12 days", "12 días", "12 дней", "12 يومًا"},
      {21, "21 days", "21 días", "21 день", "21 يومًا"},
      {22, "22 days", "22 días", "22 дня", "22 يومًا"},
      {100, "100 days", "100 días", "100 дней", "100 يوم"},
      {101, "101 days", "101 días", "101 день", "101 يوم"},
      {104, "104 days", "104 días", "104 дня", "104 أيام"},
      {111, "111 days", "111 días", "111 дней", "111 يومًا"},
      {-1, "-1 day", "-1 día", "-1 день", "يوم واحد"},
  };
  for (const Case& c : cases) {
    const LocalizedText words = kDays.For(c.count);
    EXPECT_EQ(words.en, c.en);
    EXPECT_EQ(words.es, c.es);
    EXPECT_EQ(words.ru, c.ru);
    EXPECT_EQ(words.ar, c.ar);
    // After a number a Persian or a Turkish noun stays singular.
    EXPECT_EQ(words.fa, std::to_string(c.count) + " روز");
    EXPECT_EQ(words.tr, std::to_string(c.count) + " gün");
  }
}

TEST(CountedText, ACountIsWrittenTheWayItsLanguageWritesNumbers) {
  // The form still follows the whole number: its last two digits, 50, call for the many form in
  // Russian and in Arabic. The digits themselves stay Latin here.
  const LocalizedText words = kDays.For(12450);
  EXPECT_EQ(words.en, "12,450 days");
  EXPECT_EQ(words.es, "12.450 días");
  EXPECT_EQ(words.ru, "12\u00A0450 дней");
  EXPECT_EQ(words.tr, "12.450 gün");
  EXPECT_EQ(words.fa, "12\u066C450 روز");
  EXPECT_EQ(words.ar, "12\u066C450 يومًا");
}

TEST(CountedText, ANumberWithAFractionTakesTheFormOfOther) {
  for (const GameLanguage language : kGameLanguages) EXPECT_EQ(PluralOf(language, 1.5), Plural::Other);
  // Russian lists no form of its own for Other, which shares the one for few.
  EXPECT_EQ(kDays.FormFor(GameLanguage::Russian, 1.5), "{} дня");
  EXPECT_EQ(kDays.FormFor(GameLanguage::English, 1.5), "{} days");
  EXPECT_EQ(kDays.FormFor(GameLanguage::Arabic, 2.5), "{} يوم");
  EXPECT_EQ(kDays.FormFor(GameLanguage::Russian, 3.0), "{} дня");
}

}  // namespace localized_text_test
}  // namespace dicehaven
