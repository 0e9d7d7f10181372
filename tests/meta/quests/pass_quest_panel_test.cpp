// The rows of the battle pass's quests, and the new set bought with tickets.

#include <fmt/format.h>

#include "backend/server_test.h"
#include "engine/prefs.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "shell/navigation/panelflow_service.h"

namespace dicehaven {
namespace {

class PassQuestPanelTest : public ServerTest {
 protected:
  // The battle pass of the season comes, with today's set stored as `quests`.
  void StartThePass(const std::string& quests) {
    Prefs::SetString(pass_quests::kRecordKey, fmt::format("{}▲{}", QnDateTime::Now().DayOfYear(), quests));
    Core().isBattlePass(true);
    game().Wait(0.2);
    PanelflowService::instance->SendPanelflowEvent("Open_BattlePassQuests");
    game().Wait(1);
  }
  long Shown(std::string_view text) { return std::ranges::count(game().Texts(), text); }
  std::string Statistic(const std::string& name) { return server_.Admin({"stat", "get", OwnId(), name}); }
  static std::vector<std::pair<int, int>> Set() {
    std::vector<std::pair<int, int>> set;
    for (const CoreEntity* quest : pass_quests::CurrentQuests(Core())) {
      set.emplace_back(quest->questBluePrint().BluePrint->Id, quest->bpqCurrentProgress().id);
    }
    return set;
  }
};

TEST_F(PassQuestPanelTest, EachQuestShowsItsWordsPointsAndCount) {
  LogIn();
  StartThePass("1-0▲4-2▲5-1");
  for (const char* text :
       {"Roll 3 doubles", "0/3", "40", "Roll double six 3 times", "2/3", "100", "Play a game with a friend", "1/1"}) {
    EXPECT_TRUE(game().Shows(text)) << text;
  }
  // Quest 5 came back complete.
  EXPECT_EQ(Shown("Done"), 1);

  Core().CreateEntity().AddBpRequestIncreaseQuestProgress(4, 1);
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("3/3"));
  EXPECT_EQ(Shown("Done"), 2);
}

TEST_F(PassQuestPanelTest, ANewSetCostsFiftyTicketsAndComesAtOnce) {
  LogIn();
  StartThePass("1-0▲4-2▲5-1");
  game().Tap("passQuests:reset");
  game().Wait(2);
  EXPECT_TRUE(game().Shows("Not enough Tickets!"));
  EXPECT_EQ(Set(), (std::vector<std::pair<int, int>>{{1, 0}, {4, 2}, {5, 1}}));

  server_.Admin({"stat", "set", OwnId(), "Ticket", "120"});
  game().Wait(4.5);
  game().Tap("passQuests:reset");
  game().Wait(2);
  EXPECT_EQ(Statistic("Ticket"), "70");
  const auto set = Set();
  ASSERT_EQ(set.size(), 3u);
  for (const auto& [id, count] : set) EXPECT_EQ(count, 0) << id;
  EXPECT_EQ(Shown("Done"), 0);
  // A row for each quest of the new set, and none for the old.
  for (const int id : {1, 4, 5}) {
    const bool kept = std::ranges::find(set, id, &std::pair<int, int>::first) != set.end();
    EXPECT_EQ(Shown(FindPassQuestBluePrint(id)->Description.en), kept ? 1 : 0) << id;
  }
  for (const auto& [id, count] : set) EXPECT_EQ(Shown(FindPassQuestBluePrint(id)->Description.en), 1) << id;
  const auto stored = PassQuestRecord::Parse(Prefs::GetString(pass_quests::kRecordKey));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->quests.size(), 3u);
}

}  // namespace
}  // namespace dicehaven
