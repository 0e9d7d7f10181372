/*
 * Drives the room client in three ways: through the offline server inside the process, with
 * messages handed straight to OnOfflineMessageReceived, and over a real connection to a scripted
 * peer. The offline server answers after about 0.15 seconds of the game's clock, so tests wait
 * before they look at results. RoomClient holds the steps for offline rooms and title data, and
 * NetworkClient adds the peer, a chat listener and the login data. The peer runs beside the game,
 * so what it hears is shared under a mutex.
 */
#include <cstring>
#include <mutex>

#include "app/game_controller.h"
#include "app/version.h"
#include "driver/game_test.h"
#include "engine/clock.h"
#include "engine/net/network.h"
#include "engine/net/scripted_peer.h"
#include "engine/prefs.h"
#include "net/client/chat_client.h"
#include "net/client/in_room_messages.h"
#include "net/client/room_client.h"
#include "net/client/server_settings.h"
#include "net/server/offline_room_server.h"
#include "protocol/key_codes.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace room_client_test {

using Keys = QnmKeyCodes;
using Mirror = DizozezaMirror;
using testing::ElementsAre;

class RoomClient : public GameTest {
 protected:
  // Offline mode is chosen before connecting, so that the connection goes to the server in the
  // process. Each wait of 0.5 seconds leaves room for answers that take about 0.15.
  void EnterOfflineRoom() {
    Mirror::SetOfflineMode(true);
    Mirror::ConnectToTheMaster("a test", false);
    game().Wait(0.5);
    // Any state but the menu, where a joined room is left again.
    Game().ReplaceGameState(GameState::NormalGame);
    RoomOptions room = RoomOptions::WithRandomName();
    // This property shows up again as "Start*3" in the log test.
    room.CustomRoomProperties.Set(RoomKeys::kStart, "3");
    Mirror::CreateRoom(room);
    game().Wait(0.5);
    ASSERT_TRUE(Mirror::InRoom());
  }

  // The map takes the place of the whole title data, so a key left out of it counts as withdrawn.
  // The frame lets the game react before the caller checks.
  void SetTitleData(std::map<std::string, std::string> data) {
    Core().isBackend(true);
    Core().backendEntity()->ReplacePlayfabTitleData(std::move(data));
    game().Frame();
  }
};

TEST_F(RoomClient, TheOfflineServerAnswersASearchInOrderAndInTime) {
  LaunchToMenu();
  std::vector<int> heard;
  QnmOfflineServer server([&](const QnmNetworkMessage& event) { heard.push_back(event.keyCode); });
  const auto ask = [&](int key_code, std::string content, std::string content2 = "") {
    const double asked_at = Clock::Now();
    server.ProcessOfflineMessage({.content = content, .content2 = content2, .keyCode = key_code});
    // The count is taken after the request was handed over, so an answer given inside that call
    // would not be counted and the wait would fail. That holds the server to answering later,
    // between 0.13 and 0.17 seconds after the request.
    EXPECT_TRUE(game().WaitUntil([&, before = heard.size()] { return heard.size() > before; }, 1));
    EXPECT_NEAR(Clock::Now() - asked_at, 0.15, 0.02);
  };
  server.OnConnectedEvent();
  game().Wait(0.2);
  ask(Keys::UniqueId, kGameName);
  // No room exists yet, so the random join is answered with OnJoinedRoomFailed.
  ask(Keys::JoinRandomRoom, "", "test¶test");
  ask(Keys::CreateRoom, RoomOptions().GetRawString());
  ask(Keys::LeaveRoom, "");
  // One connection and four requests bring eight events, so a request may be answered by more than
  // one, and their order counts.
  EXPECT_THAT(heard, ElementsAre(Keys::OnConnectedToServer, Keys::CountOfPlayersInRoom, Keys::OnJoinedRoomFailed,
                                 Keys::OnPlayerPropertiesUpdated, Keys::CountOfRooms, Keys::OnCreatedRoomSuccess,
                                 Keys::OnMasterClientSwitched, Keys::OnLeftRoom));
  // Its only player has left, so the room must be gone too.
  EXPECT_EQ(server.Rooms().size(), 0u);
}

// The log follows a room's making from the options the client writes to the properties the server of this process
// reads, each request on its way, and each write of the room's properties.
TEST_F(RoomClient, TheRoomsMakingAndEachRequestAreLogged) {
  LaunchToMenu();
  Log::SetEnabled(true);
  const LogLines log;
  EnterOfflineRoom();
  Mirror::WriteRoomProperties({{"Pay", "100"}});
  game().Wait(0.5);
  const std::vector<std::string> options = log.Starting("room opt data: ");
  ASSERT_THAT(options, testing::SizeIs(1));
  // The options text is taken from the client's own line and looked for in the server's, which
  // shows that it arrived unchanged. Other lines may stand between these, in any order.
  EXPECT_THAT(log(), testing::IsSupersetOf({
                         InfoLine("SetRoomOptionData: " + options[0].substr(std::strlen("room opt data: "))),
                         InfoLine("Reading props: Start*3"),
                         InfoLine(fmt::format("1key code: {}", Keys::CreateRoom)),
                         InfoLine(fmt::format("1key code: {}", Keys::UpdateRoomProperties)),
                         InfoLine("setting room props:"),
                         InfoLine("Pay 100"),
                     }));
  EXPECT_THAT(log.Starting("1sending message: "), testing::Contains(testing::HasSubstr("Pay¶100")));
}

TEST_F(RoomClient, AWriteCountsOnlyOnceItIsEchoed) {
  LaunchToMenu();
  EnterOfflineRoom();
  EXPECT_TRUE(Mirror::LocalPlayer().isMaster);
  EXPECT_TRUE(Mirror::LocalPlayer().isLocal);
  EXPECT_EQ(Mirror::LocalPlayer().CustomProperties().Get(PlayerKeys::kUniqueId), "OfflineMainPlayer");

  Mirror::WriteRoomProperties({{"Note", "tea"}});
  // The two waits lie on either side of the 0.15 second delay: at 0.1 the write is still on its
  // way, at 0.2 its echo has arrived.
  game().Wait(0.1);
  EXPECT_FALSE(Mirror::RoomProperties().Has("Note"));
  game().Wait(0.1);
  EXPECT_EQ(Mirror::RoomProperties().Get("Note"), "tea");

  // The controller, on a floor below, writes through what the client handed it.
  GameController::UpdateTestProp(7);
  game().Wait(0.2);
  EXPECT_EQ(Mirror::RoomProperties().Get("num7"), "7");
}

TEST_F(RoomClient, RoomTextsReplacePropertiesButKeepMembers) {
  LaunchToMenu();
  EnterOfflineRoom();
  const auto hear = [](const std::string& room_text) {
    Mirror::OnOfflineMessageReceived({.content2 = room_text, .keyCode = Keys::OnPlayerPropertiesUpdated});
  };
  // The seat has connection id 7 before the text is heard, so the member with that id in the text
  // can be matched to it.
  GameEntity& seat = Game().CreateEntity();
  seat.isPlayer(true);
  seat.AddConnectionId(7);

  hear("NæTrueæTrueæ4æp2∩7∩False∩False∩Name*Saraæx¶1æx");
  // The room was made with a Start property, so an exact match with x alone shows that the text
  // replaces the properties and does not merge into them.
  EXPECT_EQ(Mirror::RoomProperties(), (PropertyTable{{"x", "1"}}));
  ASSERT_EQ(Mirror::CurrentRoom()->PlayerCount(), 2);
  // Both sides are pointers: the seat shares the member's table and holds no copy of its own.
  EXPECT_EQ(seat.customProperties().hash, Mirror::CurrentRoom()->playersInRoom[1]->customProperties);

  // This text gives the room another name and member 7 other properties. Afterwards the room is
  // still "N" and the member still "Sara", both from the first text.
  hear("MæFalseæTrueæ4æp2∩7∩False∩False∩Name*Mallory{brokenæx¶2æx");
  EXPECT_EQ(Mirror::CurrentRoom()->Name, "N");
  EXPECT_EQ(seat.customProperties().hash->Get("Name"), "Sara");
  seat.Destroy();
}

TEST_F(RoomClient, AnInRoomMessageLastsOneFrame) {
  LaunchToMenu();
  EnterOfflineRoom();
  // The first text is cut at its first Σ only: 9 becomes the op code and "aΣb" stays whole as the
  // message. The second has no op code and leaves no entity, hence the count of one.
  for (const char* content : {"9ΣaΣb", "no op code"}) {
    Mirror::OnOfflineMessageReceived({.content = content, .keyCode = Keys::InRoomMessage});
  }
  const CoreGroup messages = Core().GetGroup(CoreMatcher::OnlineMessageReceived);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.First()->onlineMessageReceived().OpCode, 9);
  EXPECT_EQ(messages.First()->onlineMessageReceived().Message, "aΣb");
  game().Frame();
  EXPECT_TRUE(messages.IsEmpty());
}

TEST_F(RoomClient, TheNewestKeyNamesTheServerAndIsKeptForTheNextStart) {
  LaunchToMenu();
  EXPECT_EQ(RoomServerAddress(), options.settings.server_host);
  // The host has a hyphen of its own, so the address cannot simply end at the first one: only the
  // port and what follows it are cut off.
  SetTitleData({{"Dorrik_Photon_Realtime", "rooms-eu.example-5055-T"}, {"Mirror", "no port"}});
  EXPECT_EQ(RoomServerAddress(), "rooms-eu.example");
  // With three usable keys present, TransferToMirror decides, ahead of both Mirror and ServerData.
  SetTitleData({{"Mirror", "old.example_1"}, {"TransferToMirror", "new.example_2_Udp"}, {"ServerData", "x_3_Udp"}});
  EXPECT_EQ(RoomServerAddress(), "new.example");

  // This start has been given no title data yet, so the address can only come from what the last
  // run stored.
  LaunchToMenu();
  EXPECT_EQ(RoomServerAddress(), "new.example");
  SetTitleData({{"Mirror", "old.example_1"}});
  EXPECT_EQ(RoomServerAddress(), "old.example");
  // A key that the title data no longer has must leave the store as well, or the next start would
  // go back to its old address.
  EXPECT_FALSE(Prefs::HasKey("TransferToMirror"));
}

TEST_F(RoomClient, TitleDataSetsThePvpModeAndTheVariantOfThisVersion) {
  LaunchToMenu();
  // The mode is matched by its exact spelling, so "playeronly" falls back to PlayerAndBot. In the
  // variant list, 9.9.9 is passed over and the entry for 0.0.0 gives A.
  SetTitleData({{"OnlinePvpMode", "playeronly"}, {"GameVariant", "0.0.0-A|9.9.9-B"}});
  EXPECT_EQ(Core().onlinePvpMode().Mode, OnlinePvpModes::PlayerAndBot);
  EXPECT_THAT(Mirror::AppSettings().AppVersion, testing::StartsWith("A+"));
  // An entry for exactly the running version already counts, and it wins over the lower 0.0.0,
  // which gives B.
  SetTitleData({{"OnlinePvpMode", "PlayerOnly"}, {"GameVariant", fmt::format("0.0.0-A|{}-B", kGameVersion)}});
  EXPECT_EQ(Core().onlinePvpMode().Mode, OnlinePvpModes::PlayerOnly);
  EXPECT_THAT(Mirror::AppSettings().AppVersion, testing::StartsWith("B+"));
}

// A server that greets, answers the identity and pings, and notes what it hears. A whisper is sent back; one that says
// "garbage" is answered with a frame over the limit.
class NetworkClient : public RoomClient, public IQNchatListener {
 protected:
  NetworkClient() { options.settings.room_port = server_.port(); }
  // The chat client holds a reference to this fixture as its listener, so the game quits here,
  // while the fixture's callbacks and the peer still exist.
  ~NetworkClient() override { Quit(); }

  // Opens no connection by itself: it sets what one needs, and the test then calls
  // ConnectToTheMaster or JoinServer. The listener comes first so that it hears the first
  // "connected".
  void LogIn() {
    chat().AddListener(*this);
    Mirror::SetCredentialSource([](auto answer) { answer(Credential{Credential::Issuer::Nakama, "token"}); });
    Mirror::SetUniqueId("sara");
  }
  // For what the virtual clock does not wait for by itself.
  bool Eventually(const std::function<bool()>& condition) {
    // The condition is tried before each round and once more after the last, so one that comes
    // true in the final round still counts.
    for (int i = 0; i < 3000 && !condition(); ++i) {
      Network::Pump(std::chrono::milliseconds(10));
      game().Frame();
    }
    return condition();
  }
  // Returns a copy made under the lock, since the peer may add to the list while a test reads it.
  std::vector<std::string> ServerHeard() {
    const std::lock_guard lock(mutex_);
    return heard_;
  }
  static DizozezaMirrorClientManager_CHAT& chat() { return *DizozezaMirrorClientManager_CHAT::instance; }

  std::vector<std::string> chat_log;

 private:
  void OnQnConnected() override { chat_log.push_back("connected"); }
  void OnQnDisconnected() override { chat_log.push_back("disconnected"); }
  void OnQnPrivateMessage(const std::string&, const std::string& text, const std::string&) override {
    chat_log.push_back(text);
  }

  void Serve(ScriptedPeer::Caller& caller) {
    std::string answers;
    // The greeting carries the connection id, which the client takes for its local player: 42.
    AppendFrame(answers, {.content = "42", .keyCode = Keys::OnConnectedToServer});
    caller.Write(std::exchange(answers, {}));
    FrameReader reader;
    // An empty read ends the conversation. The answers to one read are written together in the
    // loop's last step, and the exchange empties the buffer so that nothing is sent twice. One
    // read may bring several frames, so the inner loop takes them until none is left.
    for (std::string bytes; !(bytes = caller.Read()).empty(); caller.Write(std::exchange(answers, {}))) {
      reader.Feed(bytes);
      while (const auto frame = reader.Next()) Answer(*frame, answers);
    }
  }

  void Answer(const Frame& frame, std::string& answers) {
    // Pings are answered with their own body but not noted, so their timing cannot upset the exact
    // lists that tests compare.
    if (frame.kind == FrameKind::Ping) return void(AppendFrame(answers, FrameKind::Pong, frame.body));
    const QnmNetworkMessage& request = frame.message;
    const std::lock_guard lock(mutex_);
    // A message is noted as its key code and sender, such as "202 sara". A frame with no key code
    // is noted by its body, which is how the credential appears as "nakama:token".
    heard_.push_back(request.keyCode ? fmt::format("{} {}", request.keyCode, request.sender) : frame.body);
    // The whisper itself is still appended behind these bytes, but the client ends the connection
    // at them, so "garbage" never reaches chat_log.
    if (request.content == "garbage") answers += "\xff\xff\xff\xff";
    if (request.keyCode == Keys::Whisper) AppendFrame(answers, MessageView::Of(request));
    // The client reads this as the count of players, which the login test expects to be 12.
    if (request.keyCode == Keys::UniqueId) AppendFrame(answers, {.content = "12", .keyCode = 118});
    if (request.keyCode == Keys::UpdatePlayerProperties) AppendFrame(answers, {.keyCode = 122});
  }

  std::mutex mutex_;
  std::vector<std::string> heard_;
  // Declared last, so that it is made after the mutex and the list that its handler uses, and
  // destroyed before them.
  ScriptedPeer server_{[this](ScriptedPeer::Caller& caller) { Serve(caller); }};
};

TEST_F(NetworkClient, ProvesItsIdBeforeItNamesIt) {
  LaunchToMenu();
  LogIn();
  Mirror::ConnectToTheMaster("a test", false);
  game().Wait(0.2);
  const std::vector<std::string> heard = ServerHeard();
  ASSERT_GE(heard.size(), 2u);
  // Only the first two have a fixed place: the credential must come before the id it proves. The
  // rest are compared in any order, but nothing more may be sent.
  EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 2), ElementsAre("nakama:token", "202 sara"));
  // Then the page for friends, and the game and the card for rooms.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("nakama:token", "202 sara", "204 sara", "4 sara", "10 sara"));
  EXPECT_TRUE(Game().isOnQnConnectedToMaster());
  EXPECT_EQ(Mirror::LocalPlayer().connectionId, 42);
  EXPECT_EQ(Mirror::CountOfPlayers(), 12);

  // Pausing closes the connection, and coming back does not open it.
  game().SetPaused(true);
  game().SetPaused(false);
  game().Frame();
  EXPECT_FALSE(Mirror::IsConnected());
  // Longer than the 3.5 seconds within which a lost connection returns in the next test, so a
  // reconnect would have shown by now.
  game().Wait(5);
  EXPECT_FALSE(Mirror::IsConnected()) << "closed on purpose, it stays closed";
  EXPECT_THAT(chat_log, ElementsAre("connected", "disconnected"));
}

TEST_F(NetworkClient, ChatComesAndGoesWithoutDisturbingAnOfflineMatch) {
  LaunchToMenu();
  LogIn();
  EnterOfflineRoom();
  // The address and the report are kept to show at the end that the chat's connection replaced
  // neither the offline player nor the entity that reported the offline connection.
  const QnmPlayer* player = &Mirror::LocalPlayer();
  const GameEntityRef last_report = Game().onQnConnectedToMasterEntity();

  chat().JoinServer();
  game().Wait(0.2);
  // The greeting goes first so that its echo is in before the second whisper breaks the
  // connection.
  chat().SendPrivateMessage("hello", "sara");
  chat().SendPrivateMessage("garbage", "sara");
  ASSERT_TRUE(Eventually([] { return !Mirror::IsConnected(); }));
  game().Wait(0.2);
  EXPECT_THAT(chat_log, ElementsAre("connected", "hello", "disconnected"));
  // A lost connection comes back by itself, with a fresh credential.
  game().Wait(3.5);

  EXPECT_THAT(chat_log, ElementsAre("connected", "hello", "disconnected", "connected"));
  // One credential for each of the two connections: the source is asked again and the first answer
  // is not reused.
  EXPECT_EQ(std::ranges::count(ServerHeard(), "nakama:token"), 2);
  EXPECT_THAT(ServerHeard(), testing::Contains("4 sara"));
  EXPECT_TRUE(Mirror::InRoom());
  EXPECT_EQ(&Mirror::LocalPlayer(), player);
  // The peer greets with 42, so an id of 1 shows that its greeting did not touch the player of the
  // offline match.
  EXPECT_EQ(player->connectionId, 1);
  EXPECT_TRUE(last_report);
}

}  // namespace room_client_test
}  // namespace dicehaven
