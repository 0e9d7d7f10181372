// The rows of the battle pass's quests, and the new set bought with tickets.

#include <fmt/format.h>

#include "backend/server_test.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "kit/navigation/panelflow_service.h"
#include "meta/quests/battle_pass_service.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "play/driven_player.h"
#include "rules/board.h"

namespace dicehaven {
namespace pass_quest_panel_test {

// Runs a logged-in game against a test server and compares the quest panel's texts with the quest
// entities, the server's ticket count and the stored record. A test logs in first, then
// StartThePass stores a set and brings the pass, and OpenQuests shows the panel where its rows
// matter. Changes are made through core entities, taps or a written board, and the game has to run
// on for a while before their effect is checked. The match fixture reuses all this with one more
// server option.
class PassQuestPanelTest : public ServerTest {
 protected:
  // Between two seasons, where the calendar makes no pass of its own: the tests start it.
  explicit PassQuestPanelTest(TestServer::Words more = {}) : ServerTest(Between(std::move(more))) {}
  // Static because it runs while the base class is still being constructed, before this fixture's
  // members exist.
  static TestServer::Words Between(TestServer::Words more) {
    more.insert(more.end(), {"--clock", "2025-09-10 08:30:00"});
    return more;
  }

  // The battle pass of the season comes, with today's set stored as `quests`.
  void StartThePass(const std::string& quests) {
    // The record goes in before the pass entity, because the set is taken from it when the pass
    // comes. Its first field must be today's day of the year, such as 253 for 10 September 2025;
    // with another day a fresh set would be drawn.
    Prefs::SetString(pass_quests::kRecordKey, fmt::format("{}▲{}", QnDateTime::Now().DayOfYear(), quests));
    Core().CreateEntity().AddCreateEvent(ScheduledEventType::BattlePass, MiniFestival::None, FestivalMode::Fall,
                                         QnDateTime::Now().AddDays(20));
    game().Wait(0.2);
  }
  void OpenQuests() {
    PanelflowService::instance->SendPanelflowEvent("Open_BattlePassQuests");
    game().Wait(1);
  }
  // Counts whole texts that are equal, so a row drawn twice gives 2, which a plain Shows would not
  // reveal.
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
  OpenQuests();
  for (const char* text :
       {"Roll 3 doubles", "0/3", "40", "Roll double six 3 times", "2/3", "100", "Play a game with a friend", "1/1"}) {
    EXPECT_TRUE(game().Shows(text)) << text;
  }
  // Quest 5 came back complete.
  EXPECT_EQ(Shown("Done"), 1);

  // Quest 4 came back at 2 of 3, so this single step brings it exactly to its cap and adds the
  // second "Done".
  Core().CreateEntity().AddBpRequestIncreaseQuestProgress(4, 1);
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("3/3"));
  EXPECT_EQ(Shown("Done"), 2);
}

TEST_F(PassQuestPanelTest, ANewSetCostsFiftyTicketsAndComesAtOnce) {
  LogIn();
  StartThePass("1-0▲4-2▲5-1");
  OpenQuests();
  game().Tap("passQuests:reset");
  game().Wait(2);
  EXPECT_TRUE(game().Shows("Not enough Tickets!"));
  // The refused purchase leaves the ids, their order and their counts as they were.
  EXPECT_EQ(Set(), (std::vector<std::pair<int, int>>{{1, 0}, {4, 2}, {5, 1}}));

  server_.Admin({"stat", "set", OwnId(), "Ticket", "120"});
  game().Wait(4.5);
  game().Tap("passQuests:reset");
  game().Wait(2);
  // 120 tickets less the price of 50.
  EXPECT_EQ(Statistic("Ticket"), "70");
  const auto set = Set();
  ASSERT_EQ(set.size(), 3u);
  for (const auto& [id, count] : set) EXPECT_EQ(count, 0) << id;
  EXPECT_EQ(Shown("Done"), 0);
  // A row for each quest of the new set, and none for the old.
  for (const int id : {1, 4, 5}) {
    // The draw may pick an old quest again, so its description is expected once if its id is in
    // the new set and otherwise not at all.
    const bool kept = std::ranges::find(set, id, &std::pair<int, int>::first) != set.end();
    EXPECT_EQ(Shown(FindPassQuestBluePrint(id)->Description.en), kept ? 1 : 0) << id;
  }
  for (const auto& [id, count] : set) EXPECT_EQ(Shown(FindPassQuestBluePrint(id)->Description.en), 1) << id;
  const auto stored = PassQuestRecord::Parse(Prefs::GetString(pass_quests::kRecordKey));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->quests.size(), 3u);
}

class PassQuestMatchTest : public PassQuestPanelTest {
 protected:
  PassQuestMatchTest() : PassQuestPanelTest({"--test-moves"}) {}
};

TEST_F(PassQuestMatchTest, AWinAgainstTheComputerCompletesItsQuestOnceAlsoAfterARestart) {
  constexpr int kOfflineTable = 4;
  LogIn();
  // Quest 7 starts one short of its cap of 3, so a single win completes it.
  StartThePass("4-0▲7-2▲1-1");
  Core().ReplaceTicket(1);
  LocalPlayer(game()).ChooseTable(kOfflineTable);
  ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 10'000));
  // Alone, the player has seat 1, and wins with every checker borne off.
  MatchProbe::WriteBoard(Board::WithCheckers({}, {6}).ToString());
  game().WaitFor("score:menu");
  EXPECT_TRUE(pass_quests::FindQuest(Core(), 7)->isBpqCompleted());
  EXPECT_TRUE(BattlePassService::instance->IsQuestStateChanged);
  const auto stored = PassQuestRecord::Parse(Prefs::GetString(pass_quests::kRecordKey));
  ASSERT_TRUE(stored);
  // The record keeps the set's order, 4, 7, 1, which puts quest 7 at index 1.
  EXPECT_EQ(stored->quests[1], (PassQuestRecord::Quest{7, 3}));

  LogIn();
  StartThePass("4-0▲7-3▲1-1");
  EXPECT_TRUE(pass_quests::FindQuest(Core(), 7)->isBpqCompleted());
  EXPECT_FALSE(BattlePassService::instance->IsQuestStateChanged) << "a quest that comes back complete pays nothing";
}

}  // namespace pass_quest_panel_test
}  // namespace dicehaven
