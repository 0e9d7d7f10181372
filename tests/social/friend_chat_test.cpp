// Friend chat and presence against the real server, with a bare chat client as the friend on the other side.

#include "driver/game_test.h"
#include "engine/prefs.h"
#include "match/match_room.h"
#include "net/client/room_client.h"
#include "social/chat/private_messages.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace friend_chat_test {

using Keys = QnmKeyCodes;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// Another player, as the server knows it, with no game behind it.
struct BareFriend : BareChatter {
  BareFriend(const TestServer& server, std::string_view name)
      : BareChatter(server.backend_port(), server.room_port(), name) {}

  std::vector<std::string> StatusesOf(const std::string& id) { return Heard(Keys::StatusFromServer, id); }
  std::vector<std::string> WhispersOf(const std::string& id) { return Heard(Keys::Whisper, id); }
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

  // The server tells a status only between players who list each other.
  CoreEntity& Befriend() {
    CoreEntity& row = AddFriend(pal->player.id);
    pal->Request(Keys::FriendList, me);
    return row;
  }

  // Waits long enough for the server's answer.
  void Settle(double seconds = 0.5) { game().Wait(seconds); }

  static CoreEntity& AddFriend(const std::string& id) {
    CoreEntity& entity = Core().CreateEntity();
    entity.AddOnlineFriend(id);
    entity.AddOnlineFriendName("Pal");
    entity.AddFriendStatus(0);
    return entity;
  }
  static CoreEntity& FriendRow(const std::string& id) {
    for (CoreEntity& entity : Core().GetGroup(CoreMatcher::OnlineFriend)) {
      if (entity.onlineFriend().FriendPlayfabId == id) return entity;
    }
    throw std::runtime_error("no row of " + id);
  }

  // As the friend's row does.
  void OpenChatWith(const std::string& id) {
    Core().CreateEntity().AddOnFriendClickedForChat(id);
    Settle();
  }
  void Write(const std::string& line) {
    game().Tap("friendChat:text");
    game().Type(line + "\n");
    Settle(0.2);
  }

  // Each kept line with its person, by spot.
  static std::vector<std::pair<std::string, std::string>> Lines() {
    std::vector<const CoreEntity*> messages;
    for (const CoreEntity& message : Core().GetGroup(CoreMatcher::ChatMessage)) messages.push_back(&message);
    std::ranges::stable_sort(messages, {},
                             [](const CoreEntity* message) { return message->chatMessage().MySpotOnChatFrame; });
    std::vector<std::pair<std::string, std::string>> lines;
    for (const CoreEntity* message : messages) {
      lines.emplace_back(message->chatMessage().Msg, message->chatMessage().BelongsToFriendPlayfabId);
    }
    return lines;
  }

  TestServer server;
  std::string me;
  std::optional<BareFriend> pal;
};

TEST_F(FriendChatTest, FriendsHearThePlayersPageAtOnceAndWhenItChanges) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  Befriend();
  // The first upload has waited for a friend.
  game().Wait(2);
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
  CoreEntity& pal_row = Befriend();
  StatusesHeard statuses;
  pal_row.Listen(statuses);
  // The first upload has waited for a friend.
  game().Wait(2);
  pal->Request(Keys::StatusToServer, "1006");
  ASSERT_TRUE(game().WaitUntilInRealTime([&] { return pal_row.friendStatus().status == 1006; }, 6));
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
  EXPECT_TRUE(game().WaitUntilInRealTime([&] { return pal_row.friendStatus().status == 1003; }, 6));
}

// A player who comes back is present again to the friends who watch at once, not at the next repeat.
TEST_F(FriendChatTest, APlayerWhoComesBackIsHeardAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  Befriend();
  game().Wait(2);
  ASSERT_THAT(pal->StatusesOf(me), Contains("1000"));
  DizozezaMirror::Disconnect();
  // The server tells of the leave once it has seen the connection close, in its own time.
  std::vector<std::string> heard;
  EXPECT_TRUE(game().WaitUntilInRealTime(
      [&] {
        std::ranges::move(pal->StatusesOf(me), std::back_inserter(heard));
        return std::ranges::count(heard, "0") > 0;
      },
      3))
      << testing::PrintToString(heard);

  DizozezaMirror::ConnectToNetwork("a test");
  heard.clear();
  EXPECT_TRUE(game().WaitUntilInRealTime(
      [&] {
        std::ranges::move(pal->StatusesOf(me), std::back_inserter(heard));
        return std::ranges::count(heard, "1000") > 0;
      },
      3))
      << testing::PrintToString(heard);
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

  // The game answers in a frame of its own, which a busy machine may reach late: the friend looks as the game runs,
  // for the answer that the server stamped with the player's id.
  pal->Whisper("SpectateRequest|" + pal->player.id, me);
  std::vector<std::string> answers;
  ASSERT_TRUE(game().WaitUntil([&] { return !(answers = pal->WhispersOf(me)).empty(); }, 10));
  EXPECT_THAT(answers, ElementsAre("Null|SpectateAnswer|" + me));
}

TEST_F(FriendChatTest, ALineArrivesWholeUnderTheSenderThatTheServerStamped) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  BareFriend stranger(server, "stranger");
  CoreEntity& pal_row = AddFriend(pal->player.id);
  pal->Whisper("a|b|" + pal->player.id, me);
  // Whatever id the text ends with.
  stranger.Whisper("hi|" + pal->player.id, me);
  stranger.Whisper("no sender at all", me);
  ASSERT_TRUE(game().WaitUntil([] { return Lines().size() == 2; }, 10));
  Settle(1);
  EXPECT_THAT(Lines(), UnorderedElementsAre(Pair("a|b", pal->player.id), Pair("hi", stranger.player.id)));
  EXPECT_TRUE(pal_row.isFriendNewMessageNotification());
  EXPECT_TRUE(Core().isGotNewMessage());
  EXPECT_EQ(Core().gotNewChatMessageFromANoneFriend().SenderPlayfabId, stranger.player.id);

  OpenChatWith(pal->player.id);
  EXPECT_TRUE(game().Shows("a|b"));
  EXPECT_FALSE(game().Shows("hi"));
  EXPECT_FALSE(pal_row.isFriendNewMessageNotification());
  EXPECT_FALSE(Core().isGotNewMessage());
  EXPECT_TRUE(game().CanTap("friendChat:befriend"));
}

TEST_F(FriendChatTest, AChatKeepsTenLinesCommandsFirstToGoAndATypedCommandIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  AddFriend(pal->player.id);
  Core().CreateEntity().AddChatMessage("GiftRequestSent", ChatMessageType::Sent, pal->player.id, 0);
  OpenChatWith(pal->player.id);
  for (int line = 1; line <= 10; ++line) Write("line " + std::to_string(line));
  Write("x|GameInvitation");
  Write("GameInvitation");
  Settle(1);

  std::vector<std::string> expected{"GiftRequestSent|" + me};
  for (int line = 1; line <= 10; ++line) expected.push_back(fmt::format("line {}|{}", line, me));
  EXPECT_THAT(pal->WhispersOf(me), ElementsAreArray(expected));
  EXPECT_EQ(Lines().size(), 10u);
  EXPECT_EQ(Lines().front().first, "line 1");
  pal->Whisper("line 11|" + pal->player.id, me);
  ASSERT_TRUE(game().WaitUntil([this] { return game().Shows("line 11"); }, 10));
  Settle();
  EXPECT_EQ(Lines().size(), 10u);
  EXPECT_EQ(Lines().front().first, "line 2");
  EXPECT_FALSE(game().Shows("line 1"));
  EXPECT_TRUE(game().Shows("line 11"));

  // Shown again from the kept lines, and not sent again.
  game().Tap("friendChat:close");
  Settle(1);
  OpenChatWith(pal->player.id);
  EXPECT_THAT(game().Texts(), Contains("line 10"));
  EXPECT_EQ(std::ranges::count(game().Texts(), "line 11"), 1);
  EXPECT_THAT(pal->WhispersOf(me), IsEmpty());
}

TEST_F(FriendChatTest, AnEmptyChatSaysSoUntilItsFirstLine) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  AddFriend(pal->player.id);
  OpenChatWith(pal->player.id);
  EXPECT_TRUE(game().Shows("No messages yet"));
  Write("hello");
  Settle();
  EXPECT_TRUE(game().Shows("hello"));
  EXPECT_FALSE(game().Shows("No messages yet"));
}

// The mirrored panel of a language read from the right still lets the field be tapped and typed in.
TEST_F(FriendChatTest, ALineIsWrittenInPersianToo) {
  EditStoredSettings([] { Prefs::SetString("Lang", "Farsi"); });
  ASSERT_NO_FATAL_FAILURE(Arrive());
  AddFriend(pal->player.id);
  OpenChatWith(pal->player.id);
  Write("سلام");
  std::vector<std::string> heard;
  ASSERT_TRUE(game().WaitUntil([&] { return !(heard = pal->WhispersOf(me)).empty(); }, 10));
  EXPECT_THAT(heard, ElementsAre("سلام|" + me));
}

TEST_F(FriendChatTest, AClosedChatStaysClosedAndItsFriendsNextLineIsMarked) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  CoreEntity& pal_row = AddFriend(pal->player.id);
  game().Wait(2);
  OpenChatWith(pal->player.id);
  ASSERT_TRUE(game().CanTap("friendChat:send"));
  game().Back();
  Settle(1);
  EXPECT_FALSE(Core().selectedFriendForChatEntity());

  // The server repeats the status every 5 s.
  pal->Request(Keys::StatusToServer, "1000");
  game().Wait(11);
  pal->Whisper("are you there|" + pal->player.id, me);
  ASSERT_TRUE(game().WaitUntil([&] { return pal_row.isFriendNewMessageNotification(); }, 10));
  EXPECT_FALSE(game().CanTap("friendChat:send"));
  EXPECT_TRUE(pal_row.isFriendNewMessageNotification());
}

// The panel listens on the friend's entity for the status alone. Listening there with all of its events, it heard each
// opening of the chat once more than the last, and listened once more at each: the game stalled after a few dozen.
TEST_F(FriendChatTest, AChatOpenedAgainAndAgainListensOnItsFriendOnlyForTheStatus) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  CoreEntity& pal_row = AddFriend(pal->player.id);
  game().Wait(2);
  size_t status_listeners = 0;
  for (int opening = 0; opening < 12; ++opening) {
    OpenChatWith(pal->player.id);
    ASSERT_TRUE(game().CanTap("friendChat:send")) << opening;
    if (opening == 0) status_listeners = pal_row.Listeners(IFriendStatusListener::kHolder).entries.size();
    game().Tap("friendChat:close");
    Settle(0.2);
  }
  EXPECT_FALSE(pal_row.Holds(IAnySelectedFriendForChatListener::kHolder));
  EXPECT_FALSE(pal_row.Holds(IAnyGotNewMessageListener::kHolder));
  EXPECT_EQ(pal_row.Listeners(IFriendStatusListener::kHolder).entries.size(), status_listeners);
}

// A refetch of the friends makes their entities anew.
TEST_F(FriendChatTest, TheOpenChatAndTheUnreadMarksOutliveARefetchOfTheFriends) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  BareFriend other(server, "other");
  AddFriend(pal->player.id);
  AddFriend(other.player.id);
  OpenChatWith(pal->player.id);
  other.Whisper("psst|" + other.player.id, me);
  ASSERT_TRUE(game().WaitUntil([] { return Core().isGotNewMessage(); }, 10));

  for (CoreEntity& row : Core().GetGroup(CoreMatcher::OnlineFriend)) row.Destroy();
  AddFriend(pal->player.id);
  AddFriend(other.player.id);
  Settle();
  EXPECT_TRUE(FriendRow(pal->player.id).isSelectedFriendForChat());
  EXPECT_TRUE(FriendRow(other.player.id).isFriendNewMessageNotification());
  EXPECT_TRUE(Core().isGotNewMessage());

  pal->Whisper("after|" + pal->player.id, me);
  ASSERT_TRUE(game().WaitUntil([this] { return game().Shows("after"); }, 10));
  EXPECT_TRUE(game().Shows("after"));
  EXPECT_FALSE(FriendRow(pal->player.id).isFriendNewMessageNotification());
}

// The chat stays with its friend while the friend's entity is made anew or the friend's row is tapped again. Its
// bubbles were torn down and made again at that, and the fading ones stood beside the new: every line twice.
TEST_F(FriendChatTest, AChatThatStaysWithItsFriendShowsEachLineOnce) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  const std::string id = pal->player.id;
  const auto count = [this](const std::string& line) { return std::ranges::count(game().Texts(), line); };
  const std::pair<const char*, std::function<void()>> stays[] = {
      {"rows made anew",
       [&] {
         for (CoreEntity& row : Core().GetGroup(CoreMatcher::OnlineFriend)) row.Destroy();
         AddFriend(id);
       }},
      {"row tapped again", [&] { Core().CreateEntity().AddOnFriendClickedForChat(id); }},
  };
  AddFriend(id);
  OpenChatWith(id);
  for (const auto& [way, stay] : stays) {
    SCOPED_TRACE(way);
    const std::string before = std::string("before ") + way, after = std::string("after ") + way;
    pal->Whisper(before + "|" + id, me);
    ASSERT_TRUE(game().WaitUntil([&] { return count(before) > 0; }, 10));
    stay();
    Settle(0.2);
    EXPECT_TRUE(FriendRow(id).isSelectedFriendForChat());
    EXPECT_EQ(count(before), 1);
    pal->Whisper(after + "|" + id, me);
    ASSERT_TRUE(game().WaitUntil([&] { return count(after) > 0; }, 10));
    EXPECT_EQ(count(before), 1);
    EXPECT_EQ(count(after), 1);
  }

  // Closed in the frame in which its last line showed, and opened again, the chat shows each line once: the bubble of
  // a line of that frame took the teardown for one meant for bubbles before it, and stayed.
  game().Tap("friendChat:close");
  Settle(1);
  OpenChatWith(id);
  for (const char* line : {"before rows made anew", "after row tapped again"}) EXPECT_EQ(count(line), 1) << line;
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

}  // namespace friend_chat_test
}  // namespace dicehaven
