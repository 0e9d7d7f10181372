/*
 * Seats the player at a table of a local test server, breaks the connection, and checks what the
 * reconnect panel offers. Each test first brings the match to NormalGame with SitDown, then either
 * kills the server, so that no retry can succeed, or drops the client's own connection, so that
 * one can. A listener that disconnects inside the rejoin callback makes the narrow case between
 * the two.
 */
#include "driver/game_test.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "net/client/callbacks.h"
#include "net/client/dizozeza_mirror.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

constexpr int kOpenTable = 1;
constexpr char kLost[] = "The match goes on, and so does the clock. Come back before your time runs out.";
constexpr char kStillLost[] =
    "The game could not reach the table. Check the connection and try again: the clock is still running.";

// Against the fake player that the server seats, with a server that can go away.
class Reconnect : public GameTest {
 protected:
  // Members are constructed before this body runs, so the server already has its ports here, and
  // they must be in the options before the launch.
  Reconnect() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
    LaunchToMenu().Wait(1);
  }
  // The members are destroyed after this body, so the game quits while its server still exists.
  ~Reconnect() override { Quit(); }

  // A choice that has not led into a room within 2 seconds is made once more. An ASSERT here only
  // leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
  void SitDown() {
    for (int choice = 0; choice < 2 && !DizozezaMirror::InRoom(); ++choice) {
      BoardDataConfigService::instance->Find(kOpenTable)->ChoseMe();
      std::ignore = game().WaitUntil(DizozezaMirror::InRoom, 2);
    }
    ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::NormalGame; }, 30));
  }

  TestServer server;
};

TEST_F(Reconnect, ATryThatFailsSaysSoAndOffersAnother) {
  ASSERT_NO_FATAL_FAILURE(SitDown());
  server.Kill();
  game().WaitFor("reconnect:accept");
  EXPECT_TRUE(game().Shows(kLost));

  game().Tap("reconnect:accept");
  game().WaitFor("reconnect:accept");
  EXPECT_TRUE(game().Shows(kStillLost));
  EXPECT_FALSE(game().Shows(kLost));
}

// Drops the connection as soon as the room has taken the player back, before the event that names them in it.
class CutAtTheRejoin final : public IQnmCallbacks {
 public:
  void Arm() {
    armed_ = true;
    DizozezaMirror::AddListener(*this);
  }

 private:
  void OnQnJoinedRoom() override {
    // Clearing the flag on the first call gives one disconnect for each Arm, so the second Tap on
    // accept in the test can get through.
    if (std::exchange(armed_, false)) DizozezaMirror::Disconnect();
  }
  void OnQnConnectedToMaster() override {}
  void OnQnDisconnected(const std::string&) override {}
  void OnQnCreatedRoom() override {}
  void OnQnCreateRoomFailed(const std::string&) override {}
  void OnQnJoinRandomFailed(const std::string&) override {}
  void OnQnJoinRoomFailed(const std::string&) override {}
  void OnQnLeftRoom() override {}
  void OnQnPlayerEnteredRoom(const std::shared_ptr<QnmPlayer>&) override {}
  void OnQnPlayerLeftRoom(const std::shared_ptr<QnmPlayer>&) override {}
  void OnQnRoomPropertiesUpdate(const PropertyTable&) override {}
  void OnQnMasterClientSwitched(const std::shared_ptr<QnmPlayer>&) override {}
  void OnQnJoinedLobby() override {}
  void OnQnRoomListUpdate(const std::vector<std::shared_ptr<QnmRoom>>&) override {}
  void OnQnMessageReceived(const QnmNetworkMessage&) override {}

  bool armed_ = false;
};

TEST_F(Reconnect, ACutBetweenTheRejoinAndTheOwnSeatLeavesBothWaysOut) {
  // The room client keeps its listeners as long as the game runs.
  static CutAtTheRejoin cut;
  ASSERT_NO_FATAL_FAILURE(SitDown());
  // The first drop is an ordinary loss that brings up the panel. Arming comes before the tap,
  // since the callback fires during the rejoin that the tap starts, and the second wait is for the
  // panel to come back after the cut.
  const auto cut_at_the_rejoin = [this] {
    DizozezaMirror::Disconnect();
    game().WaitFor("reconnect:accept");
    cut.Arm();
    game().Tap("reconnect:accept");
    game().WaitFor("reconnect:accept", 5);
    // Giving up needs it.
    EXPECT_TRUE(Game().isSelf());
  };

  ASSERT_NO_FATAL_FAILURE(cut_at_the_rejoin());
  game().Tap("reconnect:accept");
  EXPECT_TRUE(game().WaitUntil([] { return DizozezaMirror::InRoom() && Game().isSelf(); }, 10));

  // The same cut is made again because accepting has used up the first one; this time the player
  // gives up and must reach the score screen.
  ASSERT_NO_FATAL_FAILURE(cut_at_the_rejoin());
  game().Tap("reconnect:decline");
  game().WaitFor("score:menu");
}

}  // namespace
}  // namespace dicehaven
