// Achievements earned by play: a real match against the real backend, from the last move to the claimed reward.

#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "play/driven_player.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace achievements_earned_test {

constexpr int kCasualTable = 1;
constexpr int kOfflineTable = 4;

// The clocks stand at midday, when no login earns anything, and the player's name, which earns 20, was accepted
// before.
class AchievementsEarnedTest : public ServerTest {
 protected:
  AchievementsEarnedTest() : ServerTest({"--test-moves", "--clock", "2025-05-10 12:30:00"}) {
    options.start_time = std::chrono::sys_days(std::chrono::year(2025) / 5 / 10) + std::chrono::hours(12);
  }
  void SetUp() override {
    EditStoredSettings([] { Prefs::SetString(PrefsKeys::GetGrantedAchKey(20), "2025-03-01 10:00:00"); });
  }

  // Alone, the player gets seat 1 and the computer for a rival. The score screen comes next.
  void WinAt(int table, WinType type) {
    Core().ReplaceTicket(1);
    LocalPlayer(game()).ChooseTable(table);
    ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 10'000));
    MatchProbe::WriteBoard(MatchProbe::FinalBoard(Seat::One, type).ToString());
  }

  std::string Ledger() const { return server_.Admin({"data", "get", OwnId(), "AchRewards"}); }
  static bool IsGranted(int index) { return Prefs::HasKey(PrefsKeys::GetGrantedAchKey(index)); }
  static bool OwnsAvatar(int index) {
    for (const CoreEntity& avatar : Core().GetGroup(CoreMatcher::Avatar)) {
      if (avatar.avatar().Index == index) return avatar.isUnlocked();
    }
    return false;
  }
};

TEST_F(AchievementsEarnedTest, AWinOverTheComputerIsCelebratedAndItsCardPaysTheAvatarOnce) {
  LogIn();
  ASSERT_FALSE(OwnsAvatar(100));
  ASSERT_NO_FATAL_FAILURE(WinAt(kOfflineTable, WinType::normal));
  game().WaitFor("score:menu");
  ASSERT_TRUE(game().WaitUntil([] { return IsGranted(0); }, 10));
  ASSERT_TRUE(game().WaitUntil([this] { return game().Shows("Beat the Computer"); }, 5)) << "the pop-up";
  EXPECT_FALSE(IsGranted(1)) << "no online win";

  game().Tap("score:menu");
  game().Wait(6);
  game().Tap("achievements");
  game().Wait(1);
  game().Tap("ach:Statistics");
  game().Wait(0.5);
  const bool was_enabled = Log::IsEnabled();
  Log::SetEnabled(true);
  const LogLines log;
  game().Tap("ach:claim:0");
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 10));
  game().Wait(1);
  Log::SetEnabled(was_enabled);
  EXPECT_TRUE(OwnsAvatar(100));
  EXPECT_EQ(Ledger(), "0|True");
  // The grant's waiting entry was found and marked.
  EXPECT_THAT(log.lines(), testing::Contains("BRS called from: 3"));
  EXPECT_FALSE(game().CanTap("ach:claim:0"));
}

// A match against the computer ends with an ad as often as not; the win is celebrated once the ad is closed.
TEST_F(AchievementsEarnedTest, APopUpWaitsForTheAdOverTheScoreScreen) {
  options.settings.ads.server = Settings::Defaults().ads.server;
  LogIn();
  ASSERT_NO_FATAL_FAILURE(WinAt(kOfflineTable, WinType::normal));
  ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("ad:close"); }, 20)) << "the ad after the match";
  ASSERT_TRUE(IsGranted(0));
  EXPECT_FALSE(game().Shows("Achievement won!"));
  game().Tap("ad:close");
  EXPECT_TRUE(game().WaitUntil([this] { return game().Shows("Achievement won!"); }, 3));
}

// Both grants of the last move read the ledger afresh, so neither entry is lost to the other.
TEST_F(AchievementsEarnedTest, AFirstOnlineGammonEarnsTwoCardsThatBothWaitAfterARestart) {
  LogIn();
  ASSERT_NO_FATAL_FAILURE(WinAt(kCasualTable, WinType::gammon));
  game().WaitFor("score:menu");
  ASSERT_TRUE(game().WaitUntil([] { return IsGranted(1) && IsGranted(2); }, 10));
  game().Wait(8);
  EXPECT_EQ(Ledger(), "1|False-2|False");

  LogIn();
  game().Tap("achievements");
  game().Wait(1);
  game().Tap("ach:Pvp");
  game().Wait(0.5);
  EXPECT_TRUE(game().CanTap("ach:claim:1"));
  EXPECT_TRUE(game().CanTap("ach:claim:2"));
}

}  // namespace achievements_earned_test
}  // namespace dicehaven
