/*
 * Checks which page or tab a swipe leads to, and when it leads nowhere. The three fixture tests
 * launch a game and send it events or drags, while the last two call the tab functions directly
 * and need no game. Where a step or tab is returned, nullopt means that the swipe turns nothing.
 */
#include "kit/navigation/swiping.h"

#include "driver/game_test.h"
#include "engine/navigation.h"
#include "kit/input/input_service.h"
#include "kit/language/language_service.h"
#include "meta/shop/markets_view.h"

namespace dicehaven {
namespace swiping_test {

using Swiping = GameTest;
using std::nullopt;

TEST_F(Swiping, APopUpForbidsSwipesOnlyWhileItIsOpen) {
  options.scene = KIT_TEST_SCENES "/ShellBench.qml";
  Launch();
  const Swipe left{Swipe::Direction::Left};
  // Each call goes on from the state the last one left, so the order and the waits matter: a swipe
  // is still allowed 0.1 seconds after Open but forbidden after 0.3.
  const auto step_after = [&](const char* event, double seconds) {
    Navigation::Send(event);
    game().Wait(seconds);
    return SwipeStepOn(GamePagesToBrows::MainMenu, left);
  };
  EXPECT_EQ(step_after("Open", 0.3), nullopt);
  EXPECT_EQ(step_after("Close", 0.1), 1);
  EXPECT_EQ(step_after("Open", 0.1), 1);
  EXPECT_EQ(step_after("Close", 1), 1);
  EXPECT_EQ(SwipeStepOn(GamePagesToBrows::Shop, left), nullopt);
}

TEST_F(Swiping, TurnsTheTabsOfTheShopAndTheLeaderboard) {
  const auto swipe_left = [&] {
    game().Drag(Vec2{1700, 90}, Vec2{900, 90});
    game().Wait(1.5);
  };
  LaunchToMenu().Tap("shop");
  game().Wait(1.5);
  const int shop_tab = MarketsView::instance->currentPanel;
  swipe_left();
  EXPECT_EQ(MarketsView::instance->currentPanel, shop_tab + 1);

  game().Back();
  game().Wait(1);
  Navigation::Send("Open_Leaderboard");
  game().Wait(1);
  InputService::instance->OnLeaderboardClickedAction(4);
  game().Wait(1);
  swipe_left();
  EXPECT_EQ(InputService::instance->CurrentLeaderboardPanel, 7);
  // The leaderboard's swipe must leave the shop's tab where the first swipe put it.
  EXPECT_EQ(MarketsView::instance->currentPanel, shop_tab + 1);
}

TEST_F(Swiping, ASweepMustCoverAFifthOfItsItem) {
  options.scene = KIT_TEST_SCENES "/HelperBench.qml";
  Launch().Wait(1.1);
  // The language carries over between drags, so the last one starts from Spanish, not English.
  const auto language_after = [&](float distance) {
    game().Drag(Vec2{1280, 1300}, Vec2{1280 + distance, 1300});
    game().Wait(0.1);
    return LanguageService::Current();
  };
  EXPECT_EQ(language_after(190), GameLanguage::English);
  EXPECT_EQ(language_after(210), GameLanguage::Spanish);
  EXPECT_EQ(language_after(-210), GameLanguage::Turkish);
}

TEST(SwipedTabs, TheShopFollowsItsTabsAndLeavesSwipesOnItsListsAlone) {
  constexpr int kTabs[] = {0, 1, 2, 3, 4, 5, 6, 8};
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 0, -1, 500), nullopt);
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 8, +1, 500), nullopt);
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 1, +1, 500), 2);
  // There is no tab 7 between the dice and the boxes.
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 6, +1, 500), 8);
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 8, -1, 500), 6);
  // A tab missing from the list has no neighbours, although 8 would be the next number.
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 7, +1, 500), nullopt);
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 2, +1, 125), nullopt);
  // For tab 5 the last argument must exceed 900: at 900 nothing turns, at 901 the step goes to 4.
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 5, -1, 900), nullopt);
  EXPECT_EQ(ShopTabAfterSwipe(kTabs, 5, -1, 901), 4);
}

// The row does not follow the numbers: 7 comes after 4, and both 5 and 8 step back to 7.
TEST(SwipedTabs, TheLeaderboardStaysInItsRow) {
  EXPECT_EQ(LeaderboardTabAfterSwipe(3, +1), nullopt);
  EXPECT_EQ(LeaderboardTabAfterSwipe(4, -1), nullopt);
  EXPECT_EQ(LeaderboardTabAfterSwipe(4, +1), 7);
  EXPECT_EQ(LeaderboardTabAfterSwipe(5, -1), 7);
  EXPECT_EQ(LeaderboardTabAfterSwipe(8, -1), 7);
}

}  // namespace swiping_test
}  // namespace dicehaven
