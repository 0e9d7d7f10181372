/*
 * Plays a launched game and checks the analytics lines it adds to the profile's analytics.jsonl.
 * The fixture notes how many lines the launch itself wrote, and `NewEvents` returns the later ones
 * and moves that mark, so each event is handed out once.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "ads/analytics_service.h"
#include "base/files.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "match/flow/scoring.h"

namespace dicehaven {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Analytics : public GameTest {
 protected:
  Analytics() {
    LaunchToMenu();
    already_read_ = Lines().size();
  }

  // Each as its name and its parameters.
  std::vector<std::string> NewEvents() {
    // Events asked for through entities become lines when the game runs, so a frame passes before
    // the file is read.
    game().Frame();
    std::vector<std::string> events;
    for (const auto lines = Lines(); already_read_ < lines.size(); ++already_read_) {
      // The ordered parser keeps the parameters as written, so their dump can be compared as plain
      // text.
      auto line = nlohmann::ordered_json::parse(lines[already_read_]);
      events.push_back(line["event"].get<std::string>() +
                       (line.contains("parameters") ? line["parameters"].dump() : ""));
    }
    return events;
  }

 private:
  static std::vector<std::string> Lines() {
    return SplitSkippingEmpty(ReadFile(Device::ProfilePath("analytics.jsonl")).value_or(""), "\n");
  }

  size_t already_read_ = 0;
};

TEST_F(Analytics, TheMenusButtonsReportTheirTaps) {
  game().Tap("shop");
  EXPECT_THAT(NewEvents(), testing::Contains(R"(Click{"Menu":"shop"})"));
}

TEST_F(Analytics, ALostMatchIsReportedAndLeadsBackToAWorkingMenu) {
  for (int tap = 0; tap < 2; ++tap) {
    game().Tap("table:4");
    game().Wait(1);
  }
  game().Wait(10);
  EXPECT_FALSE(Core().isOnMainMenu());
  EXPECT_EQ(Core().whatIsPlayerDoing().BrowsingPage, GamePagesToBrows::InOfflineGame);

  // Ends the match by hand instead of playing it out.
  Game().ReplaceGameState(GameState::GameFinished);
  DeclareWinner({Seat::Two});
  game().WaitFor("score:menu");
  EXPECT_THAT(NewEvents(), testing::IsSupersetOf({StartsWith("Offline_finished_bot"), StartsWith("BotWin_")}));

  game().Tap("score:menu");
  game().WaitFor("settings");
  EXPECT_TRUE(Core().isOnMainMenu());
  EXPECT_FALSE(Core().isOnScoringSectionState());
  EXPECT_EQ(Core().whatIsPlayerDoing().BrowsingPage, GamePagesToBrows::MainMenu);
}

TEST_F(Analytics, EveryKindOfRequestBecomesOneLineInTheProfile) {
  AnalyticsService::SendCustomEvent("two\nlines\xFF");
  Core().CreateEntity().AddDorrikAnalyticEvent("SpentCoin", "Bet", -50);
  const CoreEntityRef typed = Core().CreateEntity();
  typed->AddSendNewAnalyticMultipleParamEvent(NewAnalyticEventType::RevenueAd, {{"value", 0.5}, {"currency", "USD"}});

  // The line break is escaped inside its JSON line, and the byte that is not UTF-8 becomes U+FFFD.
  EXPECT_THAT(NewEvents(),
              ElementsAre("two\nlines\uFFFD", R"(SpentCoin{"Bet":-50})", R"(RevenueAd{"value":0.5,"currency":"USD"})"));
  // The reference turns false once the request's entity is gone, so a request is used up.
  EXPECT_FALSE(typed);
}

}  // namespace
}  // namespace dicehaven
