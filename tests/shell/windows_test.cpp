/*
 * Drives the running game from its menu and checks what its pop-ups, header and saving sign put on
 * the screen. Each test raises a request, through a direct call or an entity of the core, then
 * lets game time pass and looks for the text or effect. Waits within a test add up, so the order
 * of the checks matters.
 */
#include "base/arabic_script.h"
#include "driver/game_test.h"
#include "shell/language/language_service.h"
#include "shell/navigation/panelflow_service.h"
#include "shell/shell_texts.h"
#include "shell/windows/global_pop_up.h"

namespace dicehaven {
namespace {

class GlobalWindows : public GameTest {
 protected:
  GlobalWindows() { LaunchToMenu(); }

  bool ShowsAfter(double seconds, std::string_view text) {
    game().Wait(seconds);
    return game().Shows(text);
  }
};

TEST_F(GlobalWindows, AMessageOutlivesTheFadeOfTheOneItReplaces) {
  ShowPopUp(LocalizedText::All("The first"), 1);
  EXPECT_TRUE(ShowsAfter(1.2, "The first"));
  ShowPopUp(LocalizedText::All("The second"), 2);
  EXPECT_TRUE(ShowsAfter(1.9, "The second"));
  // 1.9 + 0.8 = 2.7 s after a request for 2 s the message must be gone.
  EXPECT_FALSE(ShowsAfter(0.8, "The second"));
}

TEST_F(GlobalWindows, AMessageIsShownInTheCurrentLanguageIfItHasWordsThere) {
  const LocalizedText prize{.fa = "جایزه Dicehaven برابر 250 سکه", .en = "OK"};
  ShowPopUp(prize);
  EXPECT_FALSE(ShowsAfter(1, "OK"));
  LanguageService::Pick(GameLanguage::Farsi);
  ShowPopUp(prize);
  // The text looked for is the shaped and reversed form of the Farsi, not `prize.fa` itself.
  EXPECT_TRUE(ShowsAfter(1, ReverseText(Fix(prize.fa))));
}

TEST_F(GlobalWindows, RefusalsAreExplained) {
  Core().CreateEntity().isNotEnoughCredit(true);
  EXPECT_TRUE(ShowsAfter(1, kNotEnoughCoins.en));
  Core().isNoInternet(true);
  EXPECT_TRUE(ShowsAfter(1, kInternetNotConnected.en));
  Core().isInternetAvailable(false);
  PanelflowService::instance->OpenPanelflowPanelAfterInternetCheck("Open_Shop");
  EXPECT_TRUE(ShowsAfter(1, kNoInternetConnection.en));
}

TEST_F(GlobalWindows, TheHeaderRunsOnlyTheActionOfTheRequestThatLasts) {
  // Actions append, so a late first action or a second run would also spoil the final comparison.
  std::string ran;
  Core().CreateEntity().AddShowGlobalHeader([&] { ran += "first"; }, GlobalHeaderType::XpOnly);
  game().Wait(0.3);
  Core().CreateEntity().AddShowGlobalHeader([&] { ran += "second"; }, GlobalHeaderType::Default);
  game().Wait(0.4);
  EXPECT_EQ(ran, "");
  game().Wait(5);
  EXPECT_EQ(ran, "second");
}

TEST_F(GlobalWindows, TheSavingSignComesAndGoes) {
  Core().CreateEntity().isShowGlobalSyncWindow(true);
  EXPECT_TRUE(ShowsAfter(2.9, "Saving"));
  // Checked 2.9 + 0.8 = 3.7 s after the request.
  EXPECT_FALSE(ShowsAfter(0.8, "Saving"));
}

}  // namespace
}  // namespace dicehaven
