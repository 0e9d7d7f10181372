/*
 * Checks which page or tab a swipe leads to, where nullopt means that the swipe changes nothing.
 */
#include "shell/navigation/swiping.h"

#include "driver/game_test.h"
#include "engine/navigation.h"

namespace dicehaven {
namespace {

using Swiping = GameTest;
using std::nullopt;

TEST_F(Swiping, APopUpForbidsSwipesOnlyWhileItIsOpen) {
  options.scene = SHELL_TEST_SCENES "/ShellBench.qml";
  Launch();
  const Swipe left{Swipe::Direction::Left};
  const auto step_after = [&](const char* event, double seconds) {
    Navigation::Send(event);
    game().Wait(seconds);
    return SwipeStepOn(GamePagesToBrows::MainMenu, left);
  };
  // The wait decides the result: 0.3 seconds after "Open" swipes are forbidden, but 0.1 seconds
  // after it they still pass.
  EXPECT_EQ(step_after("Open", 0.3), nullopt);
  EXPECT_EQ(step_after("Close", 0.1), 1);
  EXPECT_EQ(step_after("Open", 0.1), 1);
  EXPECT_EQ(step_after("Close", 1), 1);
  EXPECT_EQ(SwipeStepOn(GamePagesToBrows::Shop, left), nullopt);
}

TEST(SwipedTabs, TheShopLeavesSwipesOnItsListsAlone) {
  EXPECT_EQ(ShopTabAfterSwipe(0, 7, -1, 500), nullopt);
  EXPECT_EQ(ShopTabAfterSwipe(6, 7, +1, 500), nullopt);
  EXPECT_EQ(ShopTabAfterSwipe(1, 7, +1, 500), 2);
  EXPECT_EQ(ShopTabAfterSwipe(2, 7, +1, 125), nullopt);
  // The fourth number has a limit that depends on the case: 500 is enough to leave tab 1, but tab
  // 5 needs more than 900.
  EXPECT_EQ(ShopTabAfterSwipe(5, 7, -1, 900), nullopt);
  EXPECT_EQ(ShopTabAfterSwipe(5, 7, -1, 901), 4);
}

TEST(SwipedTabs, TheLeaderboardStaysInItsRow) {
  EXPECT_EQ(LeaderboardTabAfterSwipe(3, +1), nullopt);
  EXPECT_EQ(LeaderboardTabAfterSwipe(4, -1), nullopt);
  // The row does not follow the numbers: 7 comes after 4, and before both 5 and 8.
  EXPECT_EQ(LeaderboardTabAfterSwipe(4, +1), 7);
  EXPECT_EQ(LeaderboardTabAfterSwipe(5, -1), 7);
  EXPECT_EQ(LeaderboardTabAfterSwipe(8, -1), 7);
}

}  // namespace
}  // namespace dicehaven
