#include "base/text.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace language_test {

class Languages : public GameTest {
 protected:
  // What is wrong with the digits of a text in sight: two kinds in it, or the other right-to-left language's kind, or
  // Latin ones among Persian or Arabic letters or in a text of no Latin word, such as "8 x". Empty when nothing is.
  static std::string DigitFault(std::string_view text, GameLanguage language) {
    const auto within = [](char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; };
    const auto is_latin_letter = [&](char32_t c) { return within(c | 0x20, 'a', 'z'); };
    bool latin = false, arabic = false, persian = false, letters = false, latin_word = false;
    char32_t before = 0;
    for (const char32_t c : DecodeUtf8(text)) {
      latin |= within(c, '0', '9');
      arabic |= within(c, 0x660, 0x669);
      persian |= within(c, 0x6F0, 0x6F9);
      letters |=
          within(c, 0x621, 0x64A) || within(c, 0x671, 0x6D3) || within(c, 0xFB50, 0xFDFF) || within(c, 0xFE70, 0xFEFC);
      latin_word |= is_latin_letter(before) && is_latin_letter(c);
      before = c;
    }
    if (latin + arabic + persian > 1) return "two kinds of digit";
    if (language == GameLanguage::Farsi ? arabic : persian) return "the other language's digits";
    if (latin && letters) return "Latin digits among its letters";
    if (latin && !latin_word) return "Latin digits in a text of no Latin word";
    return {};
  }

  void ExpectOneKindOfDigit(GameLanguage language, std::string_view screen) {
    for (const std::string& text : game().Texts()) {
      const std::string fault = DigitFault(text, language);
      EXPECT_EQ(fault, "") << NameOf(language) << ", " << screen << ": " << text;
    }
  }

  GameLanguage AfterCountry(const std::string& country) {
    Core().ReplaceUserIp("192.0.2.1", country, "");
    game().Wait(0.1);
    return LanguageService::Current();
  }
};

TEST_F(Languages, TheCountryChoosesOnTheFirstRunAndTheChoiceIsKept) {
  LaunchToMenu();
  EXPECT_EQ(LanguageService::Current(), GameLanguage::English);
  EXPECT_EQ(AfterCountry("Iran"), GameLanguage::Farsi);
  LaunchToMenu();
  EXPECT_EQ(AfterCountry("Spain"), GameLanguage::Farsi);
}

// Every listener of the language sits on the one holder of LanguageListener, and a pick reaches them there.
TEST_F(Languages, EveryListenerOfTheLanguageIsOnTheOneHolder) {
  LaunchToMenu();
  EXPECT_EQ(Core().GetGroup(CoreMatcher::LanguageListener).Count(), 1);
  ASSERT_EQ(Core().GetGroup(CoreMatcher::AnyCurrentLanguageListener).Count(), 1);
  EXPECT_TRUE(Core().languageListenerEntity()->hasAnyCurrentLanguageListener());
  EXPECT_TRUE(game().Shows("Shop"));
  LanguageService::Pick(GameLanguage::Farsi);
  game().Wait(0.2);
  EXPECT_FALSE(game().Shows("Shop"));
}

TEST_F(Languages, TheCountryYieldsToAPickEvenOfTheLanguageInUse) {
  LaunchToMenu();
  LanguageService::Pick(GameLanguage::English);
  EXPECT_EQ(AfterCountry("Spain"), GameLanguage::English);
}

TEST_F(Languages, AnUnknownStoredLanguageBecomesEnglish) {
  EditStoredSettings([] { Prefs::SetString("Lang", "Klingon"); });
  LaunchToMenu();
  EXPECT_EQ(AfterCountry("Iran"), GameLanguage::English);
  EXPECT_EQ(Prefs::GetString("Lang"), "English");
}

// Every label with a number in it reads it in one kind of digit, the language's own, on the menu, the pages it opens
// and in a match.
TEST_F(Languages, ALabelsDigitsAreOfOneKindTheLanguagesOwn) {
  for (const GameLanguage language : {GameLanguage::Farsi, GameLanguage::Arabic}) {
    EditStoredSettings([&] {
      Prefs::SetString("Lang", std::string(NameOf(language)));
      Prefs::DeleteKey("GameInProgress");
    });
    LaunchToMenu().Wait(2);
    ExpectOneKindOfDigit(language, "menu");
    for (const char* page : {"shop", "boxes", "leaders", "achievements", "profile", "settings", "plus", "friends"}) {
      game().Tap(page);
      game().Wait(1.5);
      ExpectOneKindOfDigit(language, page);
      game().Back();
      game().Wait(1);
    }
    game().Tap("play:5");
    game().WaitFor("roll");
    ExpectOneKindOfDigit(language, "match");
  }
}

}  // namespace language_test
}  // namespace dicehaven
