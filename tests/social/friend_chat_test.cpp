// Friend chat and presence against the real server, with a bare chat client as the friend on the other side.

#include "driver/game_test.h"
#include "match/match_room.h"
#include "net/client/room_client.h"
#include "social/chat/private_messages.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

using Keys = QnmKeyCodes;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;

// Another player, as the server knows it, with no game behind it.
struct BareFriend : BareRoomClient {
  BareFriend(const TestServer& server, std::string_view name)
      : BareRoomClient(server.room_port()), player(BareHttpClient(server.backend_port()).LogIn(name)) {
    ShowCredential("nakama:" + player.token);
    Request(Keys::StorePlayfabId, player.id);
    Request(Keys::UnSubscription, "none");
    Await(Keys::UnSubscriptionDelivery);
  }

  // The text as it is, whatever a game would add.
  void Whisper(std::string text, const std::string& to) { Send({std::move(text), "", "anybody", to, Keys::Whisper}); }

  // The statuses of `id` heard since the last look.
  std::vector<std::string> StatusesOf(const std::string& id) {
    std::vector<std::string> statuses;
    for (const QnmNetworkMessage& message : Drain()) {
      if (message.keyCode == Keys::StatusFromServer && message.sender == id) statuses.push_back(message.content);
    }
    return statuses;
  }

  BarePlayer player;
};

struct StatusesHeard final : IFriendStatusListener {
  void OnFriendStatus(CoreEntity&, int status) override { heard.push_back(status); }
  std::vector<int> heard;
};

class FriendChatTest : public GameTest {
 protected:
  FriendChatTest() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }

  // At the main menu with the chat connected, and a friend to talk to.
  void Arrive() {
    LaunchToMenu();
    ASSERT_TRUE(game().WaitUntil([] { return Core().isPhotonChatConnected(); }));
    me = OwnBackendId();
    pal.emplace(server, "pal");
  }

  // Waits long enough for the server's answer.
  void Settle(double seconds = 0.5) { game().Wait(seconds); }

  static CoreEntity& AddFriend(const std::string& id) {
    CoreEntity& entity = Core().CreateEntity();
    entity.AddOnlineFriend(id);
    entity.AddFriendStatus(0);
    return entity;
  }

  TestServer server;
  std::string me;
  std::optional<BareFriend> pal;
};

TEST_F(FriendChatTest, FriendsHearThePlayersPageAtOnceAndWhenItChanges) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  pal->Request(Keys::FriendList, me);
  Settle();
  EXPECT_THAT(pal->StatusesOf(me), Contains("1000"));

  Core().ReplaceWhatIsPlayerDoing(GamePagesToBrows::Shop);
  Settle();
  EXPECT_THAT(pal->StatusesOf(me), Contains("1003"));
  // Again every 10 s, whether or not the page changes.
  game().Wait(10.5);
  EXPECT_THAT(pal->StatusesOf(me), Contains("1003"));
}

TEST_F(FriendChatTest, EveryConnectionUploadsTheFriendsAndTheirStatusesComeOnlyAsTheyChange) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  CoreEntity& pal_row = AddFriend(pal->player.id);
  StatusesHeard statuses;
  pal_row.Listen(statuses);
  // The first upload has waited for a friend.
  game().Wait(2);
  pal->Request(Keys::StatusToServer, "1006");
  ASSERT_TRUE(game().WaitUntil([&] { return pal_row.friendStatus().status == 1006; }, 5));
  // The server repeats it every 5 s.
  game().Wait(11);
  EXPECT_THAT(statuses.heard, ElementsAre(0, 1006));

  // The server forgets the friends with the connection; the next one tells it again.
  DizozezaMirror::Disconnect();
  Settle();
  EXPECT_FALSE(Core().isPhotonChatConnected());
  DizozezaMirror::ConnectToNetwork("a test");
  ASSERT_TRUE(game().WaitUntil([] { return Core().isPhotonChatConnected(); }));
  Settle(1);
  pal->Request(Keys::StatusToServer, "1003");
  EXPECT_TRUE(game().WaitUntil([&] { return pal_row.friendStatus().status == 1003; }, 5));
}

// The sender is the one that the server stamped, never an id that the text names.
TEST_F(FriendChatTest, CommandsObeyTheStampedSender) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  pal->Whisper("GameInvitation|someone-else", me);
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasReceivedGameRequestFromFriend(); }, 5));
  EXPECT_EQ(Core().receivedGameRequestFromFriend().FriendsPlayfabId, pal->player.id);
  EXPECT_THAT(Core().receivedGameRequestFromFriendEntity()->decreasingTimerCore().Value, FloatNear(25, 0.5));

  // A room for an invitation that the player never accepted moves nothing.
  pal->Whisper("123|ICreatedFriendGameRoom|" + pal->player.id, me);
  Settle(1);
  EXPECT_FALSE(Core().hasJoiningGameFromFriendsSection());

  pal->Whisper("SpectateRequest|" + pal->player.id, me);
  Settle(1);
  const QnmNetworkMessage answer = pal->Await(Keys::Whisper);
  EXPECT_EQ(answer.content, "Null|SpectateAnswer|" + me);
  EXPECT_EQ(answer.sender, me);
}

TEST(PrivateMessagesTest, CommandsAreKnownByTheirLastWord) {
  using namespace private_messages;
  for (const char* text : {"GameInvitation", "123|ICreatedFriendGameRoom", "x|SentActualGift", "|SpectateAnswer"}) {
    EXPECT_TRUE(IsSystemMessage(text)) << text;
  }
  for (const char* text : {"", "hi", "GameInvitation|x", "gameinvitation", "GameInvitation "}) {
    EXPECT_FALSE(IsSystemMessage(text)) << text;
  }

  EXPECT_FALSE(PrivateMessage::Parse("no bar"));
  const PrivateMessage line = PrivateMessage::Parse("a|b|A").value();
  EXPECT_EQ(line.Word(), "b");
  EXPECT_EQ(line.Payload(), "a|b");
  const PrivateMessage room = PrivateMessage::Parse("123|ICreatedFriendGameRoom|A").value();
  EXPECT_EQ(room.Word(), "ICreatedFriendGameRoom");
  EXPECT_EQ(room.Argument(), "123");
  EXPECT_EQ(PrivateMessage::Parse("|A")->Payload(), "");
  EXPECT_EQ(PrivateMessage::Parse("GameInvitation|A")->Argument(), "");
}

}  // namespace
}  // namespace dicehaven
