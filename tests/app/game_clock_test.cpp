#include "backend/scripted_playfab.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace game_clock_test {

constexpr char kGetTime[] = "/Client/GetTime";

class GameClock : public GameTest {
 protected:
  void PauseAndResume() {
    game().SetPaused(true);
    game().SetPaused(false);
    game().Wait(0.5);
  }
};

TEST_F(GameClock, TheServersTimeIsFetchedAtLoginAndOnResume) {
  const ScriptedPlayFab playfab(options.settings, "{}");
  LaunchToMenu().Wait(120);
  EXPECT_THAT(QnDateTime::Now().ToNewString(), testing::StartsWith("2026-03-04 08:38:"));
  PauseAndResume();
  EXPECT_THAT(QnDateTime::Now().ToNewString(), testing::StartsWith("2026-03-04 08:36:"));
}

TEST_F(GameClock, ABackendThatFailsFiveTimesIsNotAskedAgain) {
  const ScriptedPlayFab playfab(options.settings, "{}", {{kGetTime, "broken"}});
  LaunchToMenu().Wait(2);
  // The room client makes this call too, to learn whether its token still holds, and so do the daily reward's check
  // at the menu and the weekend offer's once the user data has come, once each.
  const size_t calls = playfab.CallsTo(kGetTime).size();
  EXPECT_THAT(calls, testing::AnyOf(7u, 8u));
  PauseAndResume();
  EXPECT_EQ(playfab.CallsTo(kGetTime).size(), calls);
  EXPECT_FALSE(Core().hasPlayfabTime());
}

TEST_F(GameClock, EachRequestOfTheServersTimeIsCountedInTheLog) {
  const ScriptedPlayFab playfab(options.settings, "{}", {{kGetTime, "broken"}});
  options.settings.debug = true;
  const LogLines log;
  LaunchToMenu().Wait(2);
  Quit();
  const std::vector<std::string> tries = {"1", "2", "3", "4", "5"};
  std::vector<std::string> counted, kept;
  for (const std::string& count : tries) {
    counted.push_back("PlayfabTimeService.RequestTries: " + count);
    kept.push_back("TimeKW playfab try:" + count);
  }
  EXPECT_EQ(log.Starting("PlayfabTimeService.RequestTries: "), counted);
  EXPECT_EQ(log.Starting("TimeKW playfab try:"), kept);
  EXPECT_THAT(log.Starting("TimeKW nakama try:"), testing::IsEmpty());
}

}  // namespace game_clock_test
}  // namespace dicehaven
