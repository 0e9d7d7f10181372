#include "base/text.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/prefs.h"
#include "shell/language/language_service.h"

namespace dicehaven {
namespace {

class Languages : public GameTest {
 protected:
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

// A table card's figures stand side by side, so they must share one kind of digits.
TEST_F(Languages, TheTableCardsWriteTheirFiguresInOneKindOfDigits) {
  Driver& game = LaunchToMenu();
  const auto native_digit = [](const std::string& text) {
    return std::ranges::any_of(DecodeUtf8(text),
                               [](char32_t c) { return (c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9); });
  };
  for (const std::string_view language : {"Farsi", "Arabic"}) {
    game.Tap("settings");
    game.Wait(0.5);
    game.Tap(fmt::format("language:{}", language));
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("8x")) << language;
    EXPECT_TRUE(game.Shows("100")) << language;
    EXPECT_THAT(game.Texts(), testing::Not(testing::Contains(testing::Truly(native_digit)))) << language;
  }
}

}  // namespace
}  // namespace dicehaven
