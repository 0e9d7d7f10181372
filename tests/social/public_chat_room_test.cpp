#include "social/publicroom/public_chat_room.h"

#include "driver/game_test.h"
#include "social/publicroom/public_chat_room_service.h"

namespace dicehaven {
namespace {

using testing::ElementsAre;

constexpr char kRoom[] = "publicChatRoom_Dicehaven";

std::string Text(const std::string& sender, const std::string& time, const std::string& body,
                 const std::string& name = "Sara") {
  return "R%" + sender + "\u06517\u0651Gold%" + name + "%2,1,0,0%" + time + "%" + body;
}

// The room open on a chat connection of its own, before the player has looked at it.
class PublicChatRoomTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchToMenu().Wait(1);
    Core().backendEntity()->ReplaceBackendId("me");
    Core().backendEntity()->ReplacePlayfabTitleData({{"ChatRoomDataNew", "1-100-30-10-3-5"}});
    Core().isPhotonChatConnected(true);
    game().Wait(0.1);
    Core().CreateEntity().AddOnPhotonSubscribed(std::vector<std::string>{kRoom});
    game().Wait(0.1);
  }

  void Receive(const std::string& sender, const std::string& record) {
    Core().CreateEntity().AddOnPhotonChatGetPublicMessages(kRoom, sender, record);
    game().Wait(0.1);
  }

  static std::vector<std::string> Bodies() {
    std::vector<std::pair<int, std::string>> shown;
    for (const CoreEntity& message : Core().GetGroup(CoreMatcher::PublicChatMessageReceived)) {
      if (!message.isCoreDestroyed())
        shown.emplace_back(message.index().value, message.publicChatMessageReceived().msg);
    }
    std::ranges::sort(shown);
    std::vector<std::string> bodies;
    for (auto& [index, body] : shown) bodies.push_back(std::move(body));
    return bodies;
  }

  static int Unread() {
    return Core().hasChatRoomNotification() ? Core().chatRoomNotification().NumberOfNewMessages : 0;
  }

  void OpenRoom() {
    game().Tap("chatroom");
    game().Wait(1);
  }

  void Write(const std::string& text) {
    game().Tap("chatroom:input");
    game().Type(text);
    game().Tap("chatroom:send");
    game().Wait(0.1);
  }
};

TEST(PublicChatRoomSettings, ReadSixNumbersOrNothing) {
  const auto settings = ParseChatRoomSettings("1-100-30-10-3-5");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Allowed, 1);
  EXPECT_EQ(settings->Entry, 100);
  EXPECT_EQ(settings->StoredMessages, 30);
  EXPECT_EQ(settings->SpamDelay, 10);
  EXPECT_EQ(settings->SpamNumberAllowed, 3);
  EXPECT_EQ(settings->MinumumLevel, 5);
  for (const char* bad : {"", "1-100-30-10-3", "1-100-30-ten-3-5", "1--30-10-3-5"}) {
    EXPECT_FALSE(ParseChatRoomSettings(bad)) << bad;
  }
}

TEST(PublicChatRoomFigures, AreGammonsBackgammonsAndLeague) {
  EXPECT_EQ((PublicChatFigures{.gammons = 3, .backgammons = 1, .league = "Gold"}.ToText()), "3-1-Gold");
  const auto figures = PublicChatFigures::Parse("3-1-Gold");
  ASSERT_TRUE(figures);
  EXPECT_EQ(figures->gammons, 3);
  EXPECT_EQ(figures->backgammons, 1);
  EXPECT_EQ(figures->league, "Gold");
  for (const char* bad : {"", "3-1", "x-1-Gold", "3-1-Gold-4"}) EXPECT_FALSE(PublicChatFigures::Parse(bad)) << bad;
}

TEST(PublicChatRoomLinks, AreExactPiecesOfAddresses) {
  for (const char* link : {"www", "see x.com", "http", "a.org", "x://y", "c:/d", "dicehaven.net", "chatwwwroom"}) {
    EXPECT_TRUE(PublicChatRoomService::DoesContainLinks(link)) << link;
  }
  for (const char* text : {"WWW", "hello", "dot com", "a.Com", "<b>x</b>"}) {
    EXPECT_FALSE(PublicChatRoomService::DoesContainLinks(text)) << text;
  }
}

TEST_F(PublicChatRoomTest, ARecordIsShownOnceAndCountsAsUnreadWhileTheRoomIsClosed) {
  EXPECT_TRUE(Core().isSubscribedToPublicChatRoom());
  EXPECT_FALSE(Core().isOnPublicChatRoomPanel()) << "joining by itself opens nothing";

  Receive("a1", Text("a1", "9:5:7", "<b>x</b>"));
  Receive("a1", Text("a1", "9:5:7", "<b>x</b>"));
  Receive("a1", Text("a1", "9:5:8", "<b>x</b>"));
  EXPECT_THAT(Bodies(), ElementsAre("<b>x</b>", "<b>x</b>"));
  EXPECT_EQ(Unread(), 2);
  EXPECT_TRUE(game().Shows("2"));

  OpenRoom();
  EXPECT_TRUE(Core().isOnPublicChatRoomPanel());
  EXPECT_EQ(Unread(), 0);
  EXPECT_TRUE(game().Shows("<b>x</b>")) << "peer text is plain text";
  Receive("a1", Text("a1", "9:6:0", "hi"));
  EXPECT_EQ(Unread(), 0) << "what comes while the room is open is read";
}

TEST_F(PublicChatRoomTest, TheThirtyFirstMessageTakesThePlaceOfTheFirst) {
  for (int second = 0; second < 31; ++second)
    Receive("a1", Text("a1", "9:5:" + std::to_string(second), std::to_string(second)));
  const std::vector<std::string> bodies = Bodies();
  ASSERT_EQ(bodies.size(), 30u);
  EXPECT_EQ(bodies.front(), "1");
  EXPECT_EQ(bodies.back(), "30");
}

TEST_F(PublicChatRoomTest, RecordsThatSpeakForAnotherOrCannotBeReadAreSkipped) {
  const std::string cases[] = {
      Text("a1", "9:5:7", "I am a1"),   // stamped c3
      "R%c3%Cyrus%0,0,0,0%9:5:7",       // too few fields
      Text("c3", "9:5:77", "late"),     // no time of day
      "Q%c3%Cyrus%0,0,0,0%9:5:7%what",  // no kind of the room's
      "F%ServerMuteme%soon",            // days that are no number
  };
  for (const std::string& record : cases) Receive("c3", record);
  EXPECT_TRUE(Bodies().empty());
  EXPECT_EQ(Unread(), 0);

  Receive("c3", "R%c3%Cyrus%1,0%9:5:7%short flags");
  ASSERT_THAT(Bodies(), ElementsAre("short flags"));
  const auto& message = Core()
                            .GetGroup(CoreMatcher::PublicChatMessageReceived)
                            .Where([](const CoreEntity&) { return true; })
                            .front()
                            ->publicChatMessageReceived();
  EXPECT_EQ(message.badges, "1,0,0,0") << "the missing flags read as none";
}

// A refused text keeps the input, and counts among the three tries of a window of 10 s.
TEST_F(PublicChatRoomTest, LinksAreRefusedAndCountAndTheFourthTryInAWindowWaits) {
  OpenRoom();
  Write("hello");
  EXPECT_FALSE(game().Shows("Links are not allowed"));
  Write("www.example");
  EXPECT_TRUE(game().Shows("Links are not allowed"));
  game().Tap("chatroom:send");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("Links are not allowed")) << "the link is still there";
  game().Tap("chatroom:send");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("Please wait: 9 seconds"));
  game().Wait(10);
  game().Tap("chatroom:send");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("can not send empty messages")) << "a new window, and the wait emptied the input";
}

TEST_F(PublicChatRoomTest, ATextMayHave299Units) {
  OpenRoom();
  Write(std::string(299, 'a'));
  EXPECT_FALSE(game().Shows("the message is too long!"));
  Write(std::string(300, 'a'));
  EXPECT_TRUE(game().Shows("the message is too long!"));
}

TEST_F(PublicChatRoomTest, TheRoomClosedBySettingsSaysSo) {
  Core().backendEntity()->ReplacePlayfabTitleData({{"ChatRoomDataNew", "0-100-30-10-3-5"}});
  game().Wait(0.1);
  OpenRoom();
  EXPECT_TRUE(game().Shows("Chat room is temporary closed!"));
  EXPECT_FALSE(Core().isOnPublicChatRoomPanel());
}

// Settings that come after the chat connected still open the room.
TEST_F(PublicChatRoomTest, LateSettingsJoinTheRoom) {
  Core().isPhotonChatConnected(false);
  Core().RemovePublicChatRoomTitleData();
  game().Wait(0.1);
  EXPECT_FALSE(Core().isSubscribedToPublicChatRoom());
  Core().isPhotonChatConnected(true);
  game().Wait(0.1);
  EXPECT_FALSE(Core().isSubscribedToPublicChatRoom());
  Core().backendEntity()->ReplacePlayfabTitleData({{"ChatRoomDataNew", "1-100-30-10-3-5"}});
  game().Wait(0.1);
  EXPECT_TRUE(Core().isSubscribedToPublicChatRoom());
}

}  // namespace
}  // namespace dicehaven
