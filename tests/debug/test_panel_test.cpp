#include <fmt/format.h>

#include "app/game_controller.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "debug/test_methods.h"
#include "driver/game_test.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "match/board/backgammon_service.h"
#include "match/bot/decision.h"
#include "match/match_room.h"
#include "match/table_fixture.h"
#include "meta/collection/item_services.h"
#include "net/client/room_client.h"
#include "protocol/key_codes.h"
#include "protocol/property_keys.h"
#include "support/bare_clients.h"
#include "support/log_lines.h"
#include "support/test_server.h"

namespace dicehaven {
namespace test_panel_test {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> RowsInReach(const Driver& game) {
  std::vector<std::string> rows = game.Controls();
  std::erase_if(rows, [](const std::string& name) { return !name.starts_with("test:"); });
  return rows;
}

class TestPanel : public TableFixture {
 protected:
  TestPanel() { options.settings.debug = true; }

  // Stands in for the first login, which no server is in reach to give.
  static void LogIn() {
    Core().isBackend(true);
    Core().backendEntity()->ReplaceBackendId("dev-1");
    Core().backendEntity()->ReplaceBackendAuthenticate(false, true);
  }

  void OpenPanel() {
    game().Tap("settings");
    game().Wait(0.5);
    game().Tap("setting:testPanel");
    game().Wait(0.5);
  }

  void OpenFilledPanel() {
    LaunchToMenu();
    LogIn();
    OpenPanel();
    game().Wait(1);
  }

  // Scrolls the rows until a tap reaches this one.
  void ScrollTo(const std::string& row) {
    for (int swipe = 0; swipe < 8 && !game().CanTap(row); ++swipe) game().Drag({1280, 1200}, {1280, 500});
    ASSERT_TRUE(game().CanTap(row)) << row;
  }
};

TEST_F(TestPanel, RowsComeInOrderASecondAfterTheFirstLogin) {
  LaunchToMenu();
  OpenPanel();
  game().Wait(2);
  EXPECT_THAT(RowsInReach(game()), IsEmpty());

  LogIn();
  game().Wait(0.9);
  EXPECT_THAT(RowsInReach(game()), IsEmpty());
  game().Wait(0.2);
  const std::vector<std::string> first = {
      "test:checkers",
      "test:open rate intent",
      "test:pause server",
      "test:delete playfab",
      "test:delete prefs",
      "test:TestAddSomeGoldenItems",
      "test:TestInfiniteTurnTime",
      "test:TestLose",
      "test:TestWin",
      "test:TestGiveAch",
      "test:Test clean Win",
      "test:Set Bazaar Mode",
      "test:Set debugMode off",
      "test:Add Board Skin",
      "test:banner T",
      "test:vid T",
      "test:Interstitial",
      "test:Interstitial#2",
      "test:IncreaseMMR",
      "test:DecreaseMMR",
  };
  const std::vector<std::string> rows = RowsInReach(game());
  ASSERT_GE(rows.size(), first.size());
  EXPECT_THAT(std::vector(rows.begin(), rows.begin() + std::ssize(first)), ElementsAreArray(first));
}

TEST_F(TestPanel, OnlyADebugRunHasTheButtonOrTheRows) {
  options.settings.debug = false;
  LaunchToMenu();
  LogIn();
  game().Tap("settings");
  game().Wait(2);
  EXPECT_FALSE(game().CanTap("setting:testPanel"));
  EXPECT_FALSE(Probe::Locate("test:checkers"));
}

TEST_F(TestPanel, TheConsoleRowNeedsAnAddress) {
  for (const std::string console : {"", "https://console.example/players/"}) {
    options.settings.backend_console = console;
    OpenFilledPanel();
    // The row before it comes into reach with it.
    ScrollTo("test:refresh Playfab");
    EXPECT_EQ(game().CanTap("test:Open Playfab"), !console.empty()) << console;
  }
}

// In every language the prompt has words, so no second press wipes unannounced.
TEST_F(TestPanel, TheSecondPressOfDeletePrefsWipesAndEachFirstOneAsks) {
  EditStoredSettings([] { Prefs::SetString("Lang", "Russian"); });
  OpenFilledPanel();
  for (int round = 0; round < 2; ++round) {
    game().Tap("test:delete prefs");
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows("Press 1 more time to delete all"));
    EXPECT_TRUE(Prefs::HasKey("Lang"));
    game().Wait(4);
    EXPECT_FALSE(game().Shows("Press 1 more time to delete all"));

    game().Tap("test:delete prefs");
    game().Wait(0.5);
    EXPECT_FALSE(Prefs::HasKey("Lang"));
    EXPECT_FALSE(game().Shows("Press 1 more time to delete all"));
    Prefs::SetString("Lang", "Russian");
  }
}

// The rating's rows change it by 25 either way, and the bars draw what they are told.
TEST_F(TestPanel, TheRatingRowsMoveTheRatingAndTheBars) {
  OpenFilledPanel();
  const int rating = Core().mMR().value;
  game().Tap("test:IncreaseMMR");
  game().Wait(0.5);
  EXPECT_EQ(Core().mMR().value, rating + 25);
  EXPECT_TRUE(Core().isSendDataToPlayFab());
  game().Tap("test:DecreaseMMR");
  game().Wait(0.5);
  EXPECT_EQ(Core().mMR().value, rating);
  // Each row draws the bars anew, which makes the rating they show the one that stands; one that did nothing would
  // leave them on another.
  for (const char* row : {"test:ShowMMRUIInstant", "test:ShowMMRUIAnimated"}) {
    ScrollTo(row);
    Core().mMREntity()->ReplacePreviousMMR(rating - 50);
    const LogLines log;
    game().Tap(row);
    game().Wait(0.5);
    EXPECT_EQ(Core().mMREntity()->previousMMR().value, rating) << row;
    // The bars are drawn at the rating's fill.
    EXPECT_THAT(log.lines(),
                testing::Contains(fmt::format("ShowMMRSlider{}", Core().mMREntity()->leagueBar().value / 100.0f)))
        << row;
  }
}

TEST_F(TestPanel, BuyPlusAddsThirtyDays) {
  OpenFilledPanel();
  ScrollTo("test:TestBuyPlus");
  game().Tap("test:TestBuyPlus");
  game().Wait(1);
  ASSERT_TRUE(Core().hasPlusMembershipExpirationTime());
  EXPECT_NEAR(Core().plusMembershipExpirationTime().ExpirationDate.Subtract(QnDateTime::Now()).AsHours(), 30 * 24, 1);
  EXPECT_TRUE(Core().isPlusAccount());
}

TEST_F(TestPanel, SlidersSetTheComputersSecondsAndSwitchesTheTestSwitches) {
  OpenFilledPanel();
  ScrollTo("test:BotMoveTime_Max");
  const Vec2 centre = *Probe::Locate("test:BotMoveTime_Max");
  // The groove is 628 wide and reaches 5 s: 1.5 s lies 0.3 along it, and stands for half the time between moves.
  const Vec2 spot = centre + Vec2{(0.3f - 0.5f) * 628, 0};
  game().Drag(spot, spot);
  EXPECT_NEAR(BotMoveTimerService::instance->MaxTimeForNextOnlineMove, 3, 0.02);

  ScrollTo("test:NoOnlineBot");
  for (const bool on : {true, false}) {
    game().Tap("test:BotOnPlayer1");
    game().Tap("test:NoOnlineBot");
    EXPECT_EQ(BackgammonSerivce::instance->AutoPlay, on);
    EXPECT_EQ(GameController::instance->NoOnlineBot, on);
  }
}

TEST_F(TestPanel, APickedCheckerSetIsTheOnlyChosenOneAndClosesThePanel) {
  OpenFilledPanel();
  game().Tap("test:checkers");
  game().Wait(0.5);
  game().Tap("testPanel:checkers:2");
  game().Wait(1);
  EXPECT_EQ(Core().GetGroup(CoreMatcher::MyCheckerSet).Count(), 1);
  EXPECT_TRUE(CheckerSetService::instance->CheckerSetViews[2]->LinkedEntity->isMyCheckerSet());
  EXPECT_FALSE(game().CanTap("test:checkers"));
}

// The room's properties in a match of a debug run, a line each, and the rows left over hidden.
TEST_F(TestPanel, TheMatchListsTheRoomsPropertiesInADebugRun) {
  SitDownAs(Seat::One);
  Tap("match:roomProperties");
  const PropertyTable& room = DizozezaMirror::RoomProperties();
  ASSERT_LE(room.size(), 24);
  for (const auto& [key, value] : room) EXPECT_TRUE(game().Shows(key) && (value.empty() || game().Shows(value))) << key;
  EXPECT_FALSE(game().Shows("Z"));
}

// Each writes the room's "Joinable"; the one that removes it from a table of nothing leaves the room's as it is.
TEST_F(TestPanel, TheRoomsJoinableIsWrittenAsARowSays) {
  SitDownAs(Seat::One);
  const auto joinable = [this] {
    game().Wait(0.5);
    return DizozezaMirror::RoomProperties().Get(RoomKeys::kJoinable);
  };
  GameControllerTests::TestMakeRoomNotJoinable();
  EXPECT_EQ(joinable(), "2");
  GameControllerTests::TestMakeRoomJoinableByRemoving();
  EXPECT_EQ(joinable(), "2");
  GameControllerTests::TestMakeRoomJoinable();
  EXPECT_EQ(joinable(), "1");
  GameControllerTests::TestCleanWin();
  game().Wait(0.5);
  EXPECT_TRUE(Game().player1Entity()->isWinner());
}

TEST_F(TestPanel, OutsideADebugRunTheMatchShowsNoProperties) {
  options.settings.debug = false;
  SitDownAs(Seat::One);
  EXPECT_FALSE(game().CanTap("match:roomProperties"));
}

TEST_F(TestPanel, AMatchThatPlaysItselfRollsMovesAndStartsAgainUnattended) {
  SitDownAs(Seat::One);
  BackgammonSerivce::instance->AutoPlay = true;
  MatchProbe::ForceDice(2, 1);
  PassTurnTo(Seat::Two);
  PassTurnTo(Seat::One);
  EXPECT_TRUE(game().WaitUntil([] { return BackgammonSerivce::instance->board != Board::Opening(); }, 3));

  GameControllerTests::TestWin();
  game().WaitFor("score:next");
  EXPECT_TRUE(game().WaitUntil([] { return !Game().isWinner() && BackgammonSerivce::instance->roll.IsMade(); }, 8));
}

// The game on a server of its own.
class TestPanelOnAServer : public TestPanel {
 protected:
  TestPanelOnAServer() { Use(server); }
  ~TestPanelOnAServer() override { Quit(); }

  void Use(const TestServer& rooms) {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = rooms.room_port();
  }

  std::string OpenPanelLoggedIn() {
    LaunchToMenu();
    EXPECT_TRUE(game().WaitUntil([] { return IsBackendLoggedIn(Core()) && DizozezaMirror::IsConnected(); }, 30));
    OpenPanel();
    game().Wait(1.5);
    return Core().backendEntity()->backendId().value;
  }

  // The last answer to a stranger's try to join a room.
  int JoinFrom(const TestServer& rooms, std::string_view stranger) const {
    BareRoomClient client(rooms.room_port(), BareHttpClient(server.backend_port()).LogIn(stranger));
    client.Request(QnmKeyCodes::JoinRoom, "nowhere");
    return client.Drain().back().keyCode;
  }

  TestServer server;
};

TEST_F(TestPanelOnAServer, DeletePlayfabEmptiesWhatTheGameHasReadOfTheAccountAtOnePress) {
  const std::string id = OpenPanelLoggedIn();
  server.Admin({"stat", "set", id, "Estate", "7"});
  // The next start reads the records that the first has written.
  OpenPanelLoggedIn();
  ASSERT_TRUE(game().WaitUntil([] { return Core().backendEntity()->playfabUserData().value.contains("Flag"); }, 10));
  ASSERT_THAT(server.Admin({"data", "get", id}), HasSubstr("Flag="));

  game().Tap("test:delete playfab");
  game().Wait(2);
  EXPECT_THAT(server.Admin({"data", "get", id}), Not(HasSubstr("Flag=")));
  EXPECT_THAT(server.Admin({"stat", "get", id}), HasSubstr("Estate=0"));
}

// The same wipe asked first: the first press only asks, the second wipes.
TEST_F(TestPanelOnAServer, ClearPlayfabWipesTheAccountAtTheSecondPress) {
  const std::string id = OpenPanelLoggedIn();
  OpenPanelLoggedIn();
  ASSERT_TRUE(game().WaitUntil([] { return Core().backendEntity()->playfabUserData().value.contains("Flag"); }, 10));
  ScrollTo("test:clear playfab");
  game().Tap("test:clear playfab");
  game().Wait(2);
  EXPECT_TRUE(game().Shows("Press 1 more time to clear playfab"));
  EXPECT_THAT(server.Admin({"data", "get", id}), HasSubstr("Flag="));
  game().Tap("test:clear playfab");
  game().Wait(2);
  EXPECT_THAT(server.Admin({"data", "get", id}), Not(HasSubstr("Flag=")));
}

TEST_F(TestPanelOnAServer, RoomListLogsWhatTheLobbyCounts) {
  OpenPanelLoggedIn();
  std::vector<std::string> lines;
  const LogHandler before = Log::SetHandler([&](LogLevel, std::string_view line) {
    if (line.starts_with("players: ")) lines.emplace_back(line);
  });
  const bool was_enabled = Log::IsEnabled();
  Log::SetEnabled(true);
  ScrollTo("test:Room List");
  game().Tap("test:Room List");
  game().Wait(0.5);
  Log::SetHandler(before);
  Log::SetEnabled(was_enabled);
  EXPECT_THAT(lines, testing::ElementsAre(fmt::format("players: {}, rooms: {}", DizozezaMirror::CountOfPlayers(),
                                                      DizozezaMirror::CountOfRooms())));
}

TEST_F(TestPanelOnAServer, OnlyAPlayerTheServerListsPausesIt) {
  const std::string id = OpenPanelLoggedIn();
  game().Tap("test:pause server");
  game().Wait(1);
  EXPECT_NE(JoinFrom(server, "eve"), QnmKeyCodes::ServerIsPaused);

  TestServer listing({"--backend", server.backend_url(), "--may-pause", id});
  Use(listing);
  OpenPanelLoggedIn();
  game().Tap("test:pause server");
  game().Wait(1);
  EXPECT_EQ(JoinFrom(listing, "eve"), QnmKeyCodes::ServerIsPaused);
}

}  // namespace test_panel_test
}  // namespace dicehaven
