#include "base/log.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "engine/probe.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "net/client/callbacks.h"
#include "net/client/room_client.h"
#include "protocol/key_codes.h"
#include "support/log_lines.h"
#include "support/test_server.h"

namespace dicehaven {
namespace reconnect_test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kOpenTable = 1;
constexpr char kLost[] = "The match goes on, and so does the clock. Come back before your time runs out.";
constexpr char kStillLost[] =
    "The game could not reach the table. Check the connection and try again: the clock is still running.";

// Hears the room client's events and does nothing, but where a test says.
class Listener : public IQnmCallbacks {
  void OnQnJoinedRoom() override {}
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
};

// Acts as soon as the room has taken the player back, before the event that names them in it.
class AtTheRejoin final : public Listener {
 public:
  void Arm(std::function<void()> act) {
    act_ = std::move(act);
    DizozezaMirror::AddListener(*this);
  }

 private:
  void OnQnJoinedRoom() override {
    if (const auto act = std::exchange(act_, nullptr)) act();
  }

  std::function<void()> act_;
};

// Cuts the connection as the room's start arrives, and takes the start away before any system has heard it: the room
// has begun the match, and the game does not know.
class AtTheStart final : public Listener {
 public:
  void Arm() {
    armed_ = true;
    DizozezaMirror::AddListener(*this);
  }
  bool cut() const { return cut_; }

 private:
  void OnQnRoomPropertiesUpdate(const PropertyTable& changes) override {
    if (!armed_ || !changes.Has(RoomKeys::kStart)) return;
    armed_ = false;
    std::vector<GameEntity*> echoes;
    for (GameEntity& echo : Game().GetGroup(GameMatcher::OnQnRoomPropertiesUpdate)) echoes.push_back(&echo);
    for (GameEntity* echo : echoes) {
      if (echo->onQnRoomPropertiesUpdate().propertiesThatChanged.Has(RoomKeys::kStart)) {
        echo->RemoveOnQnRoomPropertiesUpdate();
      }
    }
    DizozezaMirror::Disconnect();
    cut_ = true;
  }

  bool armed_ = false, cut_ = false;
};

// The room client keeps its listeners as long as the game runs.
AtTheRejoin& Rejoin() {
  static AtTheRejoin rejoin;
  return rejoin;
}
AtTheStart& LostStart() {
  static AtTheStart start;
  return start;
}

// The room names the player, but under a connection that no seat of the match has.
void LoseTheOwnSeat() {
  QnmPlayer& own = DizozezaMirror::LocalPlayer();
  own.customProperties->Remove(PlayerKeys::kSeat);
  own.connectionId += 1000;
  own.isLocal = true;
}

// Against the fake player that the server seats, with a server that can go away.
class Reconnect : public GameTest {
 protected:
  explicit Reconnect(bool debug = false) {
    options.settings.debug = debug;
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
    LaunchToMenu().Wait(1);
  }
  ~Reconnect() override { Quit(); }

  void SitDown() {
    for (int choice = 0; choice < 2 && !DizozezaMirror::InRoom(); ++choice) {
      BoardDataConfigService::instance->Find(kOpenTable)->ChoseMe();
      std::ignore = game().WaitUntil(DizozezaMirror::InRoom, 2);
    }
    ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::NormalGame; }, 30));
  }

  // Loses the connection, and takes the offer to come back with `at_the_rejoin` armed; returns at the next offer.
  void RejoinAfterALoss(void (*at_the_rejoin)()) {
    DizozezaMirror::Disconnect();
    game().WaitFor("reconnect:accept");
    Rejoin().Arm(at_the_rejoin);
    game().Tap("reconnect:accept");
    game().WaitFor("reconnect:accept", 5);
  }

  TestServer server;
};

// Which logs its tries.
class ReconnectWithLog : public Reconnect {
 protected:
  ReconnectWithLog() : Reconnect(true) {}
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

// Dropped by a server that went away, the player gives up the match; in the menu the connection is tried again by
// itself, each time with a fresh token and less often, until the server is back.
TEST_F(ReconnectWithLog, GivenUpTheConnectionComesBackInTheMenuByItself) {
  ASSERT_NO_FATAL_FAILURE(SitDown());
  std::vector<std::string> tries;
  const LogHandler outer = Log::SetHandler([&](LogLevel, std::string_view line) {
    if (Contains(line, "is tried again in")) tries.emplace_back(line);
  });
  server.Stop();
  game().WaitFor("reconnect:decline");
  game().Tap("reconnect:decline");
  game().WaitFor("score:menu");
  EXPECT_THAT(tries, IsEmpty()) << "lost in the match, it waited for the player";
  game().Tap("score:menu");
  game().WaitFor("shop");
  game().Wait(10);
  EXPECT_THAT(tries, ElementsAre(HasSubstr(" 3 s"), HasSubstr(" 6 s"), HasSubstr(" 12 s")));

  server.Start();
  EXPECT_TRUE(game().WaitUntil(DizozezaMirror::IsConnected, 13));
  EXPECT_TRUE(game().WaitUntil([&] { return Contains(server.Admin({"chatters"}), DizozezaMirror::MyUniqueId()); }, 5));
  EXPECT_EQ(tries.size(), 3);
  Log::SetHandler(outer);
}

// The link's cut and its return are logged, and so is the rejoin of the room that was left.
TEST_F(ReconnectWithLog, TheCutTheNewLinkAndTheRejoinAreLogged) {
  ASSERT_NO_FATAL_FAILURE(SitDown());
  const std::string room = DizozezaMirror::CurrentRoom()->Name;
  const LogLines log;
  DizozezaMirror::Disconnect();
  game().WaitFor("reconnect:accept");
  game().Tap("reconnect:accept");
  ASSERT_TRUE(game().WaitUntil(DizozezaMirror::InRoom));
  EXPECT_THAT(log(), testing::IsSupersetOf({InfoLine("OnClientDisConnected"),
                                            InfoLine("<color=green>OnClientConnected</color>"),
                                            InfoLine("Reconnect JoinSpecificRoom: " + room)}));
  EXPECT_THAT(log.Starting("2key code: "), testing::Contains(fmt::format("2key code: {}", QnmKeyCodes::JoinRoom)));
}

// The room's start opens the round and the board; the game's own start, which pays the fee, comes three seconds later,
// and the room's word of the opening after that.
class ReconnectAsTheMatchOpens : public Reconnect {
 protected:
  // Cut once `moment` has come, while the search still stands; then back to the match, as the offer allows.
  void CutAndComeBackAt(const std::function<bool()>& moment) {
    coins_before_ = Core().credit().Value;
    BoardDataConfigService::instance->Find(kOpenTable)->ChoseMe();
    ASSERT_TRUE(game().WaitUntil(moment, 30));
    ASSERT_EQ(Game().gameState().State, GameState::RandomMatchMaking) << "the room's word came with it";
    DizozezaMirror::Disconnect();
    game().WaitFor("reconnect:accept", 4);
    game().Tap("reconnect:accept");
    ExpectTheMatchPaidOnce();
  }

  void ExpectTheMatchPaidOnce() {
    ASSERT_TRUE(game().WaitUntil(
        [] { return Game().isSelf() && DizozezaMirror::RoomProperties().Get(RoomKeys::kGameState) == "NormalGame"; },
        10));
    EXPECT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::NormalGame; }, 5));
    EXPECT_TRUE(game().WaitUntil([] { return DizozezaMirror::RoomProperties().Has(RoomKeys::kTurn); }, 10))
        << "the match goes on from its opening";
    EXPECT_GT(CurrentTable().EntryFee, 0);
    EXPECT_EQ(Core().credit().Value, coins_before_ - CurrentTable().EntryFee) << "paid once";
  }

  int coins_before_ = 0;
};

// Cut as the board opens, before the game's own start: that start is still made, and paid.
TEST_F(ReconnectAsTheMatchOpens, ACutBeforeTheGamesStartComesBackToTheMatchPaidOnce) {
  // The board is shown, under the loading sign of the countdown.
  ASSERT_NO_FATAL_FAILURE(CutAndComeBackAt([] { return Probe::Locate("match:exit") && !Game().hasTurnNum(); }));
}

// Cut after the start, whose opening the room may not have had: the master lays it out on the way back.
TEST_F(ReconnectAsTheMatchOpens, ACutAfterTheGamesStartComesBackToTheMatchLaidOut) {
  ASSERT_NO_FATAL_FAILURE(CutAndComeBackAt([] { return Game().hasTurnNum(); }));
}

// Cut as the room's start was on its way: only the room knows that the match has begun, so the search asks for its room
// again under the next connection, finds its seat kept, and makes the start that it never heard, paid once.
TEST_F(ReconnectAsTheMatchOpens, AStartLostWithTheConnectionIsLearntFromTheRoom) {
  coins_before_ = Core().credit().Value;
  LostStart().Arm();
  BoardDataConfigService::instance->Find(kOpenTable)->ChoseMe();
  ASSERT_TRUE(game().WaitUntil([] { return LostStart().cut(); }, 30));
  ExpectTheMatchPaidOnce();
  EXPECT_FALSE(game().CanTap("reconnect:accept"));
}

// Cut off in a room that the menu has left already, before the room's word of the leave has come: there is no match
// to offer a way back to, so the connection comes back by itself, as any other that the menu loses.
TEST_F(Reconnect, ALossInARoomThatTheMenuLeftComesBackByItself) {
  ASSERT_TRUE(game().WaitUntil(DizozezaMirror::IsConnected, 10));
  Rejoin().Arm([this] { server.Kill(); });
  DizozezaMirror::CreateRoom({});
  ASSERT_TRUE(game().WaitUntil([] { return !DizozezaMirror::IsConnectingOrConnected(); }, 5));
  EXPECT_EQ(Game().gameState().State, GameState::OnMenu);

  server.Start();
  EXPECT_TRUE(game().WaitUntil(DizozezaMirror::IsConnected, 15));
  EXPECT_FALSE(DizozezaMirror::InRoom());
}

TEST_F(Reconnect, ACutBetweenTheRejoinAndTheOwnSeatLeavesBothWaysOut) {
  ASSERT_NO_FATAL_FAILURE(SitDown());
  const auto cut_at_the_rejoin = [this] {
    RejoinAfterALoss(DizozezaMirror::Disconnect);
    // Giving up needs it.
    EXPECT_TRUE(Game().isSelf());
  };

  ASSERT_NO_FATAL_FAILURE(cut_at_the_rejoin());
  game().Tap("reconnect:accept");
  EXPECT_TRUE(game().WaitUntil([] { return DizozezaMirror::InRoom() && Game().isSelf(); }, 10));

  ASSERT_NO_FATAL_FAILURE(cut_at_the_rejoin());
  game().Tap("reconnect:decline");
  game().WaitFor("score:menu");
}

TEST_F(Reconnect, ARejoinThatFindsNoOwnSeatFailsAndLeavesBothWaysOut) {
  ASSERT_NO_FATAL_FAILURE(SitDown());
  ASSERT_NO_FATAL_FAILURE(RejoinAfterALoss(LoseTheOwnSeat));
  game().Tap("reconnect:accept");
  EXPECT_TRUE(game().WaitUntil([] { return DizozezaMirror::InRoom() && Game().isSelf(); }, 10));

  ASSERT_NO_FATAL_FAILURE(RejoinAfterALoss(LoseTheOwnSeat));
  game().Tap("reconnect:decline");
  game().WaitFor("shop");
  EXPECT_FALSE(DizozezaMirror::InRoom());
  EXPECT_EQ(Game().gameState().State, GameState::OnMenu);
  EXPECT_TRUE(game().WaitUntil(DizozezaMirror::IsConnected, 5)) << "the game closed it, and the menu opens it again";
}

}  // namespace reconnect_test
}  // namespace dicehaven
