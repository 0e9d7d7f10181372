#include "driver/game_test.h"
#include "ecs/ecs.h"

namespace dicehaven {
namespace {

class PurseTest : public GameTest {
 protected:
  static int Coins() { return Core().credit().Value; }
  void Change(int amount) {
    Core().CreateEntity().AddIncreaseCredit(amount);
    game().Frame();
  }
};

TEST_F(PurseTest, ChangesApplyInOrderMayOverdrawAndSurviveARestart) {
  EXPECT_TRUE(LaunchToMenu().Shows("1000"));
  Core().CreateEntity().AddIncreaseCredit(100);
  Change(50);
  EXPECT_EQ(Coins(), 1150);
  Change(-1200);
  Core().ReplaceTicket(7);
  game().Frame();
  EXPECT_TRUE(LaunchToMenu().Shows("-50"));
  EXPECT_TRUE(game().Shows("7"));
}

TEST_F(PurseTest, TheLootBonusRaisesOnlyGains) {
  LaunchToMenu();
  Core().ReplaceLootBoxNewRewardTenPercentMoreReward(10);
  for (const auto& [amount, change] : {std::pair(100, 110), {15, 16}, {-100, -100}}) {
    const int before = Coins();
    Change(amount);
    EXPECT_EQ(Coins() - before, change);
  }
}

TEST_F(PurseTest, AGainIsCountedUpOnceItsCoinsHaveLanded) {
  LaunchToMenu();
  Change(111);
  game().Wait(2.4);
  EXPECT_FALSE(game().Shows("1111"));
  EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("1004"); }, 0.3));
  game().Wait(1);
  EXPECT_TRUE(game().Shows("1111"));
}

TEST_F(PurseTest, TooFewTicketsAreExplained) {
  LaunchToMenu();
  Core().CreateEntity().isNotEnoughTicket(true);
  game().WaitFor("tickets:accept", 2);
  EXPECT_TRUE(game().Shows("Not enough tickets"));
}

}  // namespace
}  // namespace dicehaven
