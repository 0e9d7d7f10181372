/*
 * Checks that a country learnt after launch chooses the language on a first run only, and that a
 * stored or picked language outlasts it.
 */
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
  // English is in use already, so the act of picking alone must keep Spain out.
  LanguageService::Pick(GameLanguage::English);
  EXPECT_EQ(AfterCountry("Spain"), GameLanguage::English);
}

TEST_F(Languages, AnUnknownStoredLanguageBecomesEnglish) {
  EditStoredSettings([] { Prefs::SetString("Lang", "Klingon"); });
  LaunchToMenu();
  // Iran gave Farsi on a first run, so English here shows that the replaced value counts as a
  // choice.
  EXPECT_EQ(AfterCountry("Iran"), GameLanguage::English);
  EXPECT_EQ(Prefs::GetString("Lang"), "English");
}

}  // namespace
}  // namespace dicehaven
