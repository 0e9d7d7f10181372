#include "driver/game_test.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "net/client/room_client.h"
#include "online/matchmaking/matchmaking_views.h"

namespace dicehaven {
namespace matchmaking_test {

using Mirror = DizozezaMirror;

class Matchmaking : public GameTest {
 protected:
  // What a tap on the centred table does.
  void Search(bool offline) {
    Mirror::SetOfflineMode(offline);
    Game().CreateEntity().isOnAuthenticateToMasterClicked(true);
    game().Frame();
  }
  static GameState State() { return Game().gameState().State; }
};

TEST_F(Matchmaking, AnOfflineSearchEndsOnSeatOneOfANewRoom) {
  LaunchToMenu();
  Search(true);
  EXPECT_EQ(State(), GameState::RandomMatchMaking);
  ASSERT_TRUE(game().WaitUntil(&Mirror::InRoom, 1));

  EXPECT_EQ(Mirror::LocalPlayer().CustomProperties().Get(PlayerKeys::kSeat), "1");
  EXPECT_EQ(Mirror::LocalPlayer().CustomProperties().Get(PlayerKeys::kRankMode), "Bronze");
  EXPECT_EQ(Mirror::RoomProperties().Get(RoomKeys::kJoinable), "1");
  EXPECT_EQ(Mirror::RoomProperties().GetInt(RoomKeys::kTableId), CurrentTable().Id);
  EXPECT_THAT(Mirror::CurrentRoom()->PropertiesListedInLobby, testing::Contains("GameVariant"));
}

TEST_F(Matchmaking, TheStartOpensTheBoardBeforeTheGameBegins) {
  LaunchToMenu();
  Search(true);
  ASSERT_TRUE(game().WaitUntil(&Mirror::InRoom, 1));
  Mirror::WriteRoomProperties({{RoomKeys::kStart, "3"}});
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("matchmaking:cancel"));
  game().Back();
  game().WaitFor("match:exit", 2.7);
}

// A search may end after its board has opened, when the room never begins the match: the board goes with it.
TEST_F(Matchmaking, ASearchThatEndsAfterItsBoardOpenedTakesTheBoardAway) {
  LaunchToMenu();
  Search(true);
  ASSERT_TRUE(game().WaitUntil(&Mirror::InRoom, 1));
  Mirror::WriteRoomProperties({{RoomKeys::kStart, "3"}});
  game().WaitFor("match:exit", 4);
  ASSERT_EQ(State(), GameState::RandomMatchMaking);
  MultiPlayerView::instance->OnExitMatchMakingClicked();
  game().WaitFor("shop", 2);
  EXPECT_FALSE(game().CanTap("match:exit"));
}

// Nothing can echo a leave from a room that has gone: the player is let out of its board at once.
TEST_F(Matchmaking, ABoardWithNoRoomBehindItIsLeftWithoutWaiting) {
  LaunchToMenu();
  Search(true);
  ASSERT_TRUE(game().WaitUntil(&Mirror::InRoom, 1));
  Mirror::WriteRoomProperties({{RoomKeys::kStart, "3"}});
  game().WaitFor("match:exit", 4);
  Mirror::LeaveRoom();
  ASSERT_TRUE(game().WaitUntil([] { return !Mirror::InRoom(); }, 1));
  game().Tap("match:exit");
  game().Tap("exit:accept");
  game().WaitFor("shop", 2);
  EXPECT_FALSE(Core().isGlobalLoading());
}

TEST_F(Matchmaking, CancellingAtAnyMomentLeavesNoRoomAndStartsNoMatch) {
  LaunchToMenu();
  for (int frames = 1; frames < 40; frames += 3) {
    Search(true);
    for (int i = 0; i < frames; ++i) game().Frame();
    game().Back();
    game().Wait(4);
    EXPECT_EQ(State(), GameState::OnMenu) << frames;
    EXPECT_FALSE(Mirror::InRoom()) << frames;
    EXPECT_TRUE(game().CanTap("shop")) << frames;
  }
}

TEST_F(Matchmaking, AServerOutOfReachReturnsToTheMenuAndSaysSo) {
  LaunchToMenu();
  Mirror::SetCredentialSource([](auto answer) { answer(Credential{Credential::Issuer::Nakama, "token"}); });
  Mirror::SetUniqueId("sara");
  Search(false);
  game().Wait(1);
  EXPECT_EQ(State(), GameState::OnMenu);
  EXPECT_TRUE(game().Shows("Couldn't reach the server. Please try again."));
  EXPECT_FALSE(game().CanTap("matchmaking:cancel"));
}

TEST_F(Matchmaking, BeforeTheLoginAnOnlineSearchWaitsUntilItIsCancelled) {
  LaunchToMenu();
  Search(false);
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Connecting to the main server, please wait..."));
  game().Tap("matchmaking:cancel");
  game().WaitFor("shop");
}

TEST_F(Matchmaking, AMatchLeftUnfinishedBarsTheSearch) {
  LaunchToMenu();
  Prefs::SetInt("GameInProgress", 1);
  Search(true);
  game().Wait(1);
  EXPECT_FALSE(game().CanTap("matchmaking:cancel"));
  EXPECT_FALSE(Mirror::InRoom());
}

// The rank is dimmed where the rating is not at stake, and a line under it says so.
TEST_F(Matchmaking, TheRankSaysWhenATableDoesNotCountForIt) {
  LaunchToMenu();
  Core().ReplaceCredit(5000);
  Core().ReplaceTicket(5);
  // As if the backend had answered: only then can anybody be met online.
  Mirror::AppSettings().AppVersion = "1";
  int ranked = 0, others = 0;
  for (BoardData* table : BoardDataConfigService::instance->BoardDatasList) {
    // The first choice may only bring the card to the middle.
    for (int choice = 0; choice < 2 && !game().CanTap("matchmaking:cancel"); ++choice) {
      table->ChoseMe();
      game().Wait(0.8);
    }
    if (!game().CanTap("matchmaking:cancel")) continue;
    const bool counts = table->IsOnline() && table->IsRanked();
    EXPECT_EQ(game().Shows("This table leaves your rating as it is"), !counts) << table->Id;
    // Under the rank, clear of the bottom edge and of the button beside it.
    for (const Probe::Box& note : Probe::TextBounds("This table leaves your rating as it is")) {
      EXPECT_LT(note.top_left.y + note.size.y, 1400) << table->Id;
      EXPECT_FALSE(note.Overlaps(*Probe::Bounds("matchmaking:cancel"))) << table->Id;
    }
    ++(counts ? ranked : others);
    game().Tap("matchmaking:cancel");
    game().WaitFor("shop", 5);
  }
  EXPECT_GT(ranked, 0);
  EXPECT_GT(others, 0);
}

}  // namespace matchmaking_test
}  // namespace dicehaven
