#include "base/localized_text.h"

#include <gtest/gtest.h>

namespace dicehaven {
namespace {

const LocalizedText kNames{
    .fa = "Farsi", .en = "English", .es = "Spanish", .ru = "Russian", .tr = "Turkish", .ar = "Arabic"};

TEST(LocalizedText, EachLanguageFindsItsOwnWordsAndItsStoredName) {
  for (const GameLanguage language : kGameLanguages) EXPECT_EQ(ParseGameLanguage(kNames.In(language)), language);
  EXPECT_EQ(ParseGameLanguage("english"), std::nullopt);
}

TEST(LocalizedText, BlanksAreFilledOnceAndPerLanguage) {
  const LocalizedText filled = LocalizedText::All("{1}: {0} {2}").With(kNames, 7, "{}");
  EXPECT_EQ(filled.ru, "7: Russian {}");
  EXPECT_EQ(filled.ar, "7: Arabic {}");
}

}  // namespace
}  // namespace dicehaven
