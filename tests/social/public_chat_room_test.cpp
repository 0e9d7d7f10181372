/*
 * Tests a game's public chat room by driving its screens, by handing records straight to its
 * entities, and by letting other players talk to it over a server. The fixture starts a server,
 * points the game at it and waits until the room is joined before a test body runs. Records then
 * arrive either through Receive, which passes by the server and lets a test choose the stamped
 * sender, or from a Chatter, whose texts the server has to let through. Results are read back from
 * the message entities, the texts on screen and the data the server stores. Most steps are
 * followed by a wait, because the game handles them in later frames.
 */
#include <nlohmann/json.hpp>

#include <tuple>

#include "base/arabic_script.h"
#include "base/enum_names.h"
#include "driver/game_test.h"
#include "engine/device.h"
#include "engine/probe.h"
#include "kit/language/language_service.h"
#include "match/match_room.h"
#include "net/client/chat_client.h"
#include "protocol/public_chat_record.h"
#include "social/friends/friends_views.h"
#include "social/publicroom/public_chat_room.h"
#include "social/publicroom/public_chat_room_service.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace public_chat_room_test {

using Keys = QnmKeyCodes;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Chatter subscribes to this name and Receive stamps it on its records, so both ways in lead to
// the same room.
constexpr char kRoom[] = "publicChatRoom_Dicehaven";

std::string Text(const std::string& sender, const std::string& time, const std::string& body,
                 const std::string& name = "Sara") {
  return "R%" + sender + "\u06517\u0651Gold%" + name + "%2,1,0,0%" + time + "%" + body;
}

// Another player in the room.
struct Chatter : BareChatter {
  // Awaits the delivery of the subscription before returning, so that a test can count on this
  // player hearing what is said next. Records the room already keeps may have come along with it,
  // which is why some tests call Drain first.
  Chatter(const TestServer& server, std::string_view name)
      : BareChatter(server.backend_port(), server.room_port(), name) {
    Request(Keys::Subscription, kRoom);
    Await(Keys::SubscriptionDelivery);
  }

  // Sends the text as it stands under this player's own id. Nothing compares it with the sender
  // named inside the record, so a test can also send a record that speaks for somebody else.
  void Say(std::string text) { Send({std::move(text), "Global", player.id, kRoom, Keys::Global}); }

  // Into its own data, where a player may write anything.
  void Store(const Json& values, uint16_t backend_port) const {
    // The value is JSON inside JSON: the inner object is dumped to a string first. {"Moderator":
    // "1"} thus travels as one string holding that text, not as a nested object.
    const Json object = {
        {"collection", "UserData"}, {"key", "Dicehaven"}, {"value", values.dump()}, {"permission_read", 2}};
    // The player's own token goes along, so the write is made as this player and not through the
    // server's Admin.
    BareHttpClient(backend_port)
        .Ask("PUT", "/v2/storage", "Bearer " + player.token, Json{{"objects", Json::array({object})}}.dump());
  }
};

// The game on a server of its own, in the room before the player has looked at it.
class PublicChatRoomTest : public GameTest {
 protected:
  // The ports have to be in the options before SetUp launches the game. The server member is
  // already constructed when this body runs, so its ports can be asked for.
  PublicChatRoomTest() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  // Quits here because members are destroyed after this body: the game stops while its server
  // still exists.
  ~PublicChatRoomTest() override { Quit(); }

  void SetUp() override {
    LaunchToMenu();
    // The notification component serves as the sign that the room is joined. A fatal failure in
    // SetUp keeps the test body from running, so the tests may take the join for granted.
    ASSERT_TRUE(game().WaitUntil([] { return Core().hasChatRoomNotification(); }, 30)) << "the join comes through";
  }

  // Hands a record to the game as if the chat client had just received it. The stamped sender is
  // separate from the one written in the record, so the two can be made to differ.
  void Receive(const std::string& sender, const std::string& record) {
    Core().CreateEntity().AddOnPhotonChatGetPublicMessages(kRoom, sender, record);
    game().Wait(0.1);
  }

  // Gives the bodies in the order of their message index, whatever order the group yields. Each
  // index is paired with its text, so sorting the pairs puts index 0 before index 1, and so on.
  static std::vector<std::string> Bodies() {
    std::vector<std::pair<int, std::string>> shown;
    for (const CoreEntity& message : Core().GetGroup(CoreMatcher::PublicChatMessageReceived)) {
      // A message marked as destroyed no longer counts, as when a newer one has taken its place.
      if (!message.isCoreDestroyed())
        shown.emplace_back(message.index().value, message.publicChatMessageReceived().msg);
    }
    std::ranges::sort(shown);
    std::vector<std::string> bodies;
    for (auto& [index, body] : shown) bodies.push_back(std::move(body));
    return bodies;
  }

  // Gives 0 both when the notification is absent and when nothing is new. Tests that need to know
  // of the join itself ask for the component instead.
  static int Unread() {
    return Core().hasChatRoomNotification() ? Core().chatRoomNotification().NumberOfNewMessages : 0;
  }

  // Taps and waits without checking that the panel came up, so tests in which the room refuses to
  // open can use it too.
  void OpenRoom() {
    game().Tap("chatroom");
    game().Wait(1);
  }

  // Needs the room open, since it taps the room's own input. To send a refused text again, tests
  // tap the send button alone, because the input still holds it.
  void Write(const std::string& text) {
    game().Tap("chatroom:input");
    game().Type(text);
    game().Tap("chatroom:send");
    game().Wait(0.1);
  }

  void OpenAndWrite(const std::string& text) {
    if (!Core().isOnPublicChatRoomPanel()) OpenRoom();
    Write(text);
  }

  // Empty when there is none.
  std::string StoredMute() const {
    // Admin throws a runtime_error when it can't deliver the value, and that reads as no mute
    // here. Callers can then compare with an empty string.
    try {
      return server.Admin({"data", "get", OwnBackendId(), "Mute"});
    } catch (const std::runtime_error&) {
      return "";
    }
  }

  TestServer server;
};

TEST(PublicChatRoomSettings, ReadSixNumbersOrNothing) {
  // The numbers are taken by position, in the order of the fields below: 1 is allowed, 100 entry,
  // and so on to 5 for minimum_level.
  const auto settings = PublicRoomSettings::Parse("1-100-30-10-3-5");
  ASSERT_TRUE(settings);
  EXPECT_EQ(*settings, (PublicRoomSettings{.allowed = 1,
                                           .entry = 100,
                                           .stored_messages = 30,
                                           .spam_delay = 10,
                                           .spam_attempts = 3,
                                           .minimum_level = 5}));
  EXPECT_EQ(settings->ToText(), "1-100-30-10-3-5");
  // The last text does split into six pieces, but the second is empty, so the right count alone is
  // not enough. The others are empty, one number short, or hold a word where a number belongs.
  for (const char* bad : {"", "1-100-30-10-3", "1-100-30-ten-3-5", "1--30-10-3-5"}) {
    EXPECT_FALSE(PublicRoomSettings::Parse(bad)) << bad;
  }
}

TEST(PublicChatRoomFigures, AreGammonsBackgammonsAndLeague) {
  EXPECT_EQ((PublicChatFigures{.gammons = 3, .backgammons = 1, .league = "Gold"}.ToText()), "3-1-Gold");
  const auto figures = PublicChatFigures::Parse("3-1-Gold");
  ASSERT_TRUE(figures);
  EXPECT_EQ(figures->gammons, 3);
  EXPECT_EQ(figures->backgammons, 1);
  EXPECT_EQ(figures->league, "Gold");
  // The last text shows that the league ends at a dash: "3-1-Gold-4" is refused rather than read
  // as a league named "Gold-4".
  for (const char* bad : {"", "3-1", "x-1-Gold", "3-1-Gold-4"}) EXPECT_FALSE(PublicChatFigures::Parse(bad)) << bad;
}

TEST(PublicChatRoomLinks, AreExactPiecesOfAddresses) {
  // A piece counts wherever it stands, even within a word, as in "chatwwwroom".
  for (const char* link : {"www", "see x.com", "http", "a.org", "x://y", "c:/d", "dicehaven.net", "chatwwwroom"}) {
    EXPECT_TRUE(PublicChatRoomService::DoesContainLinks(link)) << link;
  }
  // Case matters, so "WWW" and "a.Com" pass although "www" and "x.com" do not. The slash in "</b>"
  // is no link by itself, while the one in "c:/d" above follows a colon.
  for (const char* text : {"WWW", "hello", "dot com", "a.Com", "<b>x</b>"}) {
    EXPECT_FALSE(PublicChatRoomService::DoesContainLinks(text)) << text;
  }
}

TEST_F(PublicChatRoomTest, ARecordIsShownOnceAndCountsAsUnreadWhileTheRoomIsClosed) {
  EXPECT_TRUE(Core().isSubscribedToPublicChatRoom());
  EXPECT_FALSE(Core().isOnPublicChatRoomPanel()) << "joining by itself opens nothing";

  // The second record repeats the first in full and is dropped. The third differs only in its
  // second, 8 instead of 7, and that makes it a new message, hence two bodies and two unread.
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
  // A later time and another body make this a new record, so the count stays at 0 because the room
  // is open and not because the record was dropped as a repeat.
  Receive("a1", Text("a1", "9:6:0", "hi"));
  EXPECT_EQ(Unread(), 0) << "what comes while the room is open is read";
}

TEST_F(PublicChatRoomTest, TheThirtyFirstMessageTakesThePlaceOfTheFirst) {
  // Each body is its own number, so the bodies tell which message went. Of 0 to 30 the message 0
  // gives way, which leaves 30 messages running from 1 to 30.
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
  // All are stamped c3, so only the first fails for its sender; the rest fail for their form. A
  // skipped record must leave neither a message nor an unread count.
  for (const std::string& record : cases) Receive("c3", record);
  EXPECT_TRUE(Bodies().empty());
  EXPECT_EQ(Unread(), 0);

  // The control for the cases above: the same stamp gets through once the record is well formed,
  // even with a bare id in the sender field and two flags instead of four.
  Receive("c3", "R%c3%Cyrus%1,0%9:5:7%short flags");
  ASSERT_THAT(Bodies(), ElementsAre("short flags"));
  // The predicate accepts every entity, and front() has something to give because the assertion
  // above found exactly one message.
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
  // The first try of the window. An accepted text counts as much as a refused one, which the
  // number of tries below depends on.
  Write("hello");
  EXPECT_FALSE(game().Shows("Links are not allowed"));
  Write("www.example");
  EXPECT_TRUE(game().Shows("Links are not allowed"));
  game().Tap("chatroom:send");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("Links are not allowed")) << "the link is still there";
  // The fourth try: "hello" and the link sent twice have used up the three. The answer is now the
  // wait and not the refusal of links. A few tenths of a second of the 10 have passed by then,
  // which fits the 9 shown.
  game().Tap("chatroom:send");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("Please wait: 9 seconds"));
  // Outlasts the rest of the window, so the next tap is judged as a first try.
  game().Wait(10);
  game().Tap("chatroom:send");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("can not send empty messages")) << "a new window, and the wait emptied the input";
}

TEST_F(PublicChatRoomTest, ATextMayHave299Units) {
  OpenRoom();
  // Plain ASCII letters, so that the length of the string is also its number of units. The two
  // sends stay below the limit of tries, and the wait message can't stand in for the one about
  // length.
  Write(std::string(299, 'a'));
  EXPECT_FALSE(game().Shows("the message is too long!"));
  Write(std::string(300, 'a'));
  EXPECT_TRUE(game().Shows("the message is too long!"));
}

TEST_F(PublicChatRoomTest, MyIdGoesOutWithACopyButtonAndStickersAreForPlus) {
  OpenRoom();
  game().Tap("chatroom:myId");
  // The body has to equal the id exactly, with no words around it, as the copy button below is
  // expected to yield the same id.
  ASSERT_TRUE(game().WaitUntil([] { return Bodies() == std::vector<std::string>{OwnBackendId()}; }, 10));
  game().Wait(0.5);
  // The copy button stands clear of the id, whichever side its line begins on.
  for (const GameLanguage language : {GameLanguage::Farsi, GameLanguage::English}) {
    LanguageService::Pick(language);
    game().Wait(0.5);
    const auto copy = Probe::Bounds("chatroom:copy");
    const std::vector<Probe::Box> id = Probe::TextBounds(OwnBackendId());
    // The id must be on screen exactly once; with a second text holding it, front() might measure
    // the wrong one.
    ASSERT_TRUE(copy && id.size() == 1) << NameOf(language);
    EXPECT_FALSE(copy->Overlaps(id.front())) << NameOf(language);
  }
  game().Tap("chatroom:copy");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("Copied"));
  EXPECT_EQ(Device::Clipboard(), OwnBackendId());
  game().Wait(3.5);
  EXPECT_FALSE(game().Shows("Copied"));

  // Without a plus account the tap gives only the message, and the absent first sticker proves
  // that the picker stayed shut.
  game().Tap("chatroom:stickers");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("Only plus users can use stickers in chat room!"));
  EXPECT_FALSE(game().CanTap("sticker:0"));
  // Set straight on the entity, so that the next tap takes the other branch without a purchase.
  Core().isPlusAccount(true);
  game().Tap("chatroom:stickers");
  game().Wait(0.5);
  game().Tap("sticker:0");
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 2; }, 10));
  // The sticker travels as an ordinary body. Here too the escape ends after four digits: the text
  // is 0, the character U+00B5, and 0.
  EXPECT_EQ(Bodies().back(), "0\u00b50");
  EXPECT_FALSE(game().CanTap("sticker:0")) << "the picker closes once a sticker is sent";
}

TEST_F(PublicChatRoomTest, TheRoomClosedBySettingsSaysSo) {
  // Only the first number differs from the open room's settings: 0 for allowed. It arrives after
  // the join, so a room already joined is refused as well.
  Core().backendEntity()->ReplacePlayfabTitleData({{"ChatRoomDataNew", "0-100-30-10-3-5"}});
  game().Wait(0.1);
  OpenRoom();
  EXPECT_TRUE(game().Shows("Chat room is temporary closed!"));
  EXPECT_FALSE(Core().isOnPublicChatRoomPanel());
}

using PublicChatRoomOffline = GameTest;

// With no server in reach the game knows nothing of the room's settings, and that is no closing of the room.
TEST_F(PublicChatRoomOffline, TheRoomsButtonTellsOfTheInternet) {
  LaunchToMenu().Tap("chatroom");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Internet is not connected."));
  // Both texts are checked because absent settings must not be taken for settings whose first
  // number is 0.
  EXPECT_FALSE(game().Shows("Chat room is temporary closed!"));
  EXPECT_FALSE(Core().isOnPublicChatRoomPanel());
}

// The rules over the side panel read the player's language, whichever is chosen after the login.
TEST_F(PublicChatRoomTest, TheRulesReadThePlayersLanguage) {
  ASSERT_TRUE(Core().hasChatRoomServerMessage());
  // A copy, so the expected words stay the same while the loop changes the language and reopens
  // the room.
  const LocalizedText rules = Core().chatRoomServerMessage().Rules;
  for (const GameLanguage language : kGameLanguages) {
    const std::string& words = rules.In(language);
    ASSERT_FALSE(words.empty()) << NameOf(language);
    LanguageService::Pick(language);
    OpenRoom();
    // Right-to-left words are on screen already shaped and reversed, so the expected text goes
    // through the same two steps; other languages are compared as they are.
    EXPECT_TRUE(game().Shows(IsRightToLeft(language) ? ReverseText(Fix(words, language)) : words)) << NameOf(language);
    // Leaves the room, so that the next round opens it anew under the next language.
    game().Back();
    game().Wait(1);
  }
}

// A language that the title data gives no rules in reads the English ones; Arabic, with no English either, the
// Persian ones in its own letters.
TEST_F(PublicChatRoomTest, ALanguageWithoutRulesOfItsOwnFallsBack) {
  const std::string english = "Be kind.";
  // The escaped letter is U+06CC, the Persian yeh. The Arabic case below expects U+064A in its
  // place, which shows that the fallback changes letters and does not merely borrow the text.
  const std::string persian = "مهربان باش\u06CCد.";
  const std::string settings = "1-100-30-10-3-5";
  // Each case holds the title data, the language picked and the text expected. English comes
  // before Persian even for Arabic, and Farsi itself reads English when only English is given.
  const std::tuple<std::map<std::string, std::string>, GameLanguage, std::string> cases[] = {
      {{{"ChatRoomServerMessage", persian}, {"ChatRoomServerMessageEnglish", english}}, GameLanguage::Turkish, english},
      {{{"ChatRoomServerMessage", persian}, {"ChatRoomServerMessageEnglish", english}}, GameLanguage::Arabic, english},
      {{{"ChatRoomServerMessage", persian}},
       GameLanguage::Arabic,
       ReverseText(Fix("مهربان باش\u064Aد.", GameLanguage::Arabic))},
      {{{"ChatRoomServerMessageEnglish", english}}, GameLanguage::Farsi, english},
  };
  // Taken by value because the array is const and the map gains an entry below.
  for (auto [title_data, language, shown] : cases) {
    // The data is replaced as a whole, so the room's settings have to travel with the rules in
    // each case.
    title_data["ChatRoomDataNew"] = settings;
    Core().backendEntity()->ReplacePlayfabTitleData(title_data);
    LanguageService::Pick(language);
    game().Wait(0.1);
    OpenRoom();
    EXPECT_TRUE(game().Shows(shown)) << NameOf(language) << ": " << shown;
    game().Back();
    game().Wait(1);
  }
}

// A server whose title data says nothing of the room.
class PublicChatRoomLateTest : public PublicChatRoomTest {
 protected:
  void SetUp() override {
    // Has to come before the launch, or the game could fetch the settings at login. The base SetUp
    // is not called, since it waits for a join that can't happen yet; the chat connection is
    // awaited instead.
    server.Admin({"title", "delete", "ChatRoomDataNew"});
    LaunchToMenu();
    ASSERT_TRUE(game().WaitUntil([] { return Core().isPhotonChatConnected(); }, 30));
  }
};

// Settings that come after the chat connected still open the room.
TEST_F(PublicChatRoomLateTest, SettingsThatComeLateJoinTheRoom) {
  // Gives a mistaken join the time to show itself before its absence is checked.
  game().Wait(1);
  EXPECT_FALSE(Core().isSubscribedToPublicChatRoom());
  Core().backendEntity()->ReplacePlayfabTitleData({{"ChatRoomDataNew", "1-100-30-10-3-5"}});
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasChatRoomNotification(); }, 10));
  EXPECT_TRUE(Core().isSubscribedToPublicChatRoom());
}

TEST_F(PublicChatRoomTest, ATextGoesOutAsOneRecordAndIsShownOnceFromTheEcho) {
  Chatter listener(server, "cyrus");
  // Clears what came with the subscription, so that the next Global message awaited is the one the
  // game sends.
  listener.Drain();
  OpenAndWrite("hi");
  const QnmNetworkMessage heard = listener.Await(Keys::Global);

  const auto record = PublicChatRecord::Parse(heard.content);
  ASSERT_TRUE(record) << heard.content;
  const std::string rank(EnumName(Core().myRankMode().Mode));
  EXPECT_EQ(record->kind, "R");
  // The expected sender is built from the player's present id, avatar and rank, the same looks the
  // outgoing record should carry.
  EXPECT_EQ(record->sender, PublicChatRecord::SenderWithLooks(OwnBackendId(), Core().myAvatar().Index, rank));
  EXPECT_EQ(record->name, Core().myName().Value);
  EXPECT_EQ(record->badges, "0,0,0,0");
  EXPECT_TRUE(PublicChatRecord::ParseTime(record->time)) << record->time;
  EXPECT_EQ(record->body, "hi");
  // This is the sender on the network message, not the one inside the record checked above; the
  // two have to agree.
  EXPECT_EQ(heard.sender, OwnBackendId()) << "stamped by the server";

  // The message must have come back before the new subscription, otherwise the replay could not be
  // told from the first echo.
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 1; }, 10));
  // Each subscription replays what the room keeps.
  DizozezaMirrorClientManager_CHAT::instance->SendPublicChatRoomSubscriptionToUpdateOnServer();
  // Time for the replay to arrive. The replayed record equals the one already shown, so a single
  // "hi" has to remain.
  game().Wait(3);
  EXPECT_EQ(Bodies(), std::vector<std::string>{"hi"});
  EXPECT_TRUE(game().Shows("hi"));
}

// The friends page and the chat room show their signs from the request of a subscription until its delivery, or until
// a disconnection, whichever comes first.
TEST_F(PublicChatRoomTest, TheLoadingSignsShowWhileASubscriptionIsUnderWay) {
  // Reads both signs in one fixed order, friends first, so one comparison shows that they change
  // together.
  const auto signs = [] {
    return std::vector{FriendsService::instance->MenuLoading.IsActive(),
                       PublicChatRoomService::instance->MenuLoading.IsActive()};
  };
  const std::vector shown{true, true};
  const std::vector hidden{false, false};
  EXPECT_EQ(signs(), hidden);
  DizozezaMirrorClientManager_CHAT::instance->SendPublicChatRoomSubscriptionToUpdateOnServer();
  // Checked with no frame in between: the request itself raises the flag, and only the delivery
  // below is waited for.
  EXPECT_TRUE(Core().isChatSubscriptionUnderWay());
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isChatSubscriptionUnderWay(); }, 10)) << "the delivery ends it";
  EXPECT_EQ(signs(), hidden);

  // Without a server the request waits for a connection, and the next try's failure ends the wait for the signs.
  server.Stop();
  // The game must have noticed the loss first, so that the request below is made while
  // disconnected.
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isPhotonChatConnected(); }, 10));
  DizozezaMirrorClientManager_CHAT::instance->SendPublicChatRoomSubscriptionToUpdateOnServer();
  // One frame lets the signs follow the request; a longer wait might already reach the failure
  // that hides them.
  game().Frame();
  EXPECT_EQ(signs(), shown);
  EXPECT_TRUE(game().WaitUntil([&] { return signs() == hidden; }, 60)) << "a disconnection takes them down";
}

// A record in another's name, and a mute from one who only wrote "Moderator" into their own data, reach nobody: the
// server refuses both, and the game would not obey the mute either.
TEST_F(PublicChatRoomTest, ForgedRecordsAndMutesComeToNothing) {
  Chatter forger(server, "cyrus");
  forger.Store({{"Moderator", "1"}}, server.backend_port());
  const std::string victim = OwnBackendId();
  // The record names the victim while the message goes out under the forger's id, and this
  // mismatch is what has to be refused.
  forger.Say(PublicChatRecord{.kind = "R",
                              .sender = PublicChatRecord::SenderWithLooks(victim, 1, "Gold"),
                              .name = "Sara",
                              .badges = "0,0,0,0",
                              .time = "9:5:7",
                              .body = "I said this"}
                 .ToText());
  forger.Say(ForceMuteNotice{.target = victim, .days = 30}.ToText());
  // What must not happen can't be waited for, so the test allows a fixed time before it looks.
  game().Wait(3);
  EXPECT_THAT(Bodies(), IsEmpty());

  // The same mute once more, now past the server and into the game, so that the game's own check
  // of the sender is what stops it.
  Core().CreateEntity().AddOnPhotonChatGetPublicMessages(kRoom, forger.player.id,
                                                         ForceMuteNotice{.target = victim, .days = 30}.ToText());
  game().Wait(3);
  // Both places are looked at: the mute in force in the game and the one kept on the server.
  EXPECT_FALSE(Core().hasForceMute());
  EXPECT_EQ(StoredMute(), "");
}

TEST_F(PublicChatRoomTest, ASendersCardShowsTheirPublicFiguresAndOneWithoutThemIsAnError) {
  Chatter babak(server, "babak");
  // "3-1-Gold" is where the card's 3 gammons, 1 backgammon and league come from. Cyrus stores
  // nothing, which makes his card the failing one later.
  babak.Store({{"Defaults", "3-2-1-0"}, {"PublicDataForChatRoom", "3-1-Gold"}}, server.backend_port());
  Chatter cyrus(server, "cyrus");
  OpenRoom();
  babak.Say(Text(babak.player.id, "9:5:7", "salaam", babak.player.username));
  // Waits for the first line before the second is said, so that message 0 is surely babak's and
  // message 1 cyrus's.
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 1; }, 10));
  cyrus.Say(Text(cyrus.player.id, "9:5:8", "hello", cyrus.player.username));
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 2; }, 10));

  game().Tap("chatroom:message:0");
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasShowPublicChatRoomProfile(); }, 10));
  const auto& card = Core().showPublicChatRoomProfile();
  EXPECT_EQ(card.playfabId, babak.player.id);
  EXPECT_EQ(card.name, babak.player.username) << "no online win yet, so the record's name";
  EXPECT_EQ(card.wins, 0);
  EXPECT_EQ(card.gammons, 3);
  EXPECT_EQ(card.backGammons, 1);
  EXPECT_EQ(card.league, "Gold");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Gold"));
  EXPECT_FALSE(Core().isGlobalLoading());

  // A gift to the sender, once it has gone, may be told to the room, in the words that the server lets through.
  EXPECT_FALSE(game().CanTap("chatroomcard:giftNotice"));
  // Cyrus has heard the chat lines too; without this, the Await below could return one of them
  // instead of the notice.
  cyrus.Drain();
  // Stands for a gift that has gone out, so no purchase is needed to bring up the notice button.
  Core().CreateEntity().AddSendActualGift(babak.player.id);
  game().Wait(0.5);
  game().Tap("chatroomcard:giftNotice");
  const auto notice = PublicChatRecord::Parse(cyrus.Await(Keys::Global).content);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, "CRG");
  EXPECT_TRUE(IsGiftNoticeText(notice->body, Core().myName().Value)) << notice->body;

  game().Tap("chatroomcard:close");
  game().Wait(1);
  // The sender without figures. Besides the error, the loading sign must be gone, or it would stay
  // up after the failed request.
  game().Tap("chatroom:message:1");
  game().Wait(2);
  EXPECT_TRUE(game().Shows("Error!"));
  EXPECT_FALSE(Core().isGlobalLoading());
}

// The card offers friendship to a stranger only: a friend's card has nothing to ask.
TEST_F(PublicChatRoomTest, ASendersCardOffersFriendshipOnlyToOneWhoIsNotAFriendYet) {
  Chatter friendly(server, "friendly");
  Chatter stranger(server, "stranger");
  for (const Chatter* sender : {&friendly, &stranger}) {
    sender->Store({{"Defaults", "3-2-1-0"}, {"PublicDataForChatRoom", "3-1-Gold"}}, server.backend_port());
  }
  // The list is put in place directly and names only one of the two, which makes the other a
  // stranger.
  Core().ReplaceOnlineFriendsListInfo({{.FriendPlayFabId = friendly.player.id}});
  OpenRoom();
  friendly.Say(Text(friendly.player.id, "9:5:7", "salaam", friendly.player.username));
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 1; }, 10));
  stranger.Say(Text(stranger.player.id, "9:5:8", "hello", stranger.player.username));
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 2; }, 10));

  // The friend's card comes up again after the stranger's, so a button left over from the card
  // before would be caught.
  for (const auto& [message, offers] :
       {std::pair{"chatroom:message:0", false}, {"chatroom:message:1", true}, {"chatroom:message:0", false}}) {
    game().Tap(message);
    game().Wait(1);
    EXPECT_EQ(game().CanTap("chatroomcard:addFriend"), offers) << message;
    EXPECT_TRUE(game().CanTap("chatroomcard:gift")) << message;
    game().Tap("chatroomcard:close");
    game().Wait(1);
  }
}

// A moderator's card is the tallest; the answer to a tap on it comes above its frame and leaves its title in sight.
TEST_F(PublicChatRoomTest, AnAnswerToATapOnAModeratorsCardLeavesItsTitleInSight) {
  // The chat server learns who moderates as a player connects.
  server.Admin({"data", "set", OwnBackendId(), "Moderator", "1"});
  LaunchToMenu();
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasChatRoomNotification(); }, 30));
  game().Wait(3);
  OpenRoom();
  game().WaitFor("chatroom:input");
  Write("hello");
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 1; }, 10));
  game().Tap("chatroom:message:0");
  game().Wait(1);
  // The mute button shows that the game treats the player as a moderator; without it the card
  // would not be the tall one this test is about.
  ASSERT_TRUE(game().CanTap("chatroomcard:mute30"));
  // The line tapped is the player's own, so the request is answered with a message at once.
  game().Tap("chatroomcard:addFriend");
  game().Wait(0.5);

  const std::vector<Probe::Box> answer = Probe::TextBounds("You can't add yourself!");
  const std::vector<Probe::Box> title = Probe::TextBounds("Player");
  // Exactly one box each, so that index 0 below is surely the text meant.
  ASSERT_EQ(answer.size(), 1u);
  ASSERT_EQ(title.size(), 1u);
  EXPECT_FALSE(answer[0].Overlaps(title[0]));
}

// The house's words come in Persian; each receiver reads them in its own language, the names with the digits they were
// written with and the days and gifts in the language's own.
TEST_F(PublicChatRoomTest, AHouseNoticeIsReadInTheLanguageWithItsNumbersInTheLanguagesDigits) {
  OpenRoom();
  // shown_number has to occur as a whole, whereas unshown_digits is a set of which nothing may
  // occur.
  struct Case {
    GameLanguage language;
    std::string_view kind;
    std::string body;
    const char* shown_number;
    const char* unshown_digits;
  };
  // The names hold 5 and 7 and the counts are 3 and 4, so a digit in the notice tells whether it
  // belongs to a name or to the count.
  const Case cases[] = {
      {GameLanguage::Farsi, PublicChatRecord::kBan, BanNoticeText("Sara5", "Mina7", 3), "۳", "3"},
      {GameLanguage::Arabic, PublicChatRecord::kBan, BanNoticeText("Sara5", "Mina7", 3), "٣", "3"},
      {GameLanguage::Farsi, PublicChatRecord::kGift, GiftNoticeText("Mina7", "Sara5", 4), "۴", "41"},
      {GameLanguage::English, PublicChatRecord::kGift, GiftNoticeText("Mina7", "Sara5", 4), "4 Plus memberships", "٤۴"},
  };
  int second = 0;
  for (const auto& [language, kind, body, shown_number, unshown_digits] : cases) {
    LanguageService::Pick(language);
    // A new second for each case keeps one record from being taken for a repeat of another.
    const std::string time = "9:5:" + std::to_string(second++);
    Receive("mina", PublicChatRecord{.kind = std::string(kind),
                                     .sender = "mina",
                                     .name = "Mina7",
                                     .badges = "0,0,0,0",
                                     .time = time,
                                     .body = body}
                        .ToText());
    game().Wait(0.5);
    const std::vector<std::string> texts = game().Texts();
    // The line that names both players and holds the number; the own guest name holds digits too.
    const auto notice = std::ranges::find_if(texts, [&](const std::string& text) {
      return text.find(shown_number) != text.npos && text.find('5') != text.npos && text.find('7') != text.npos;
    });
    ASSERT_NE(notice, texts.end()) << kind << " in " << NameOf(language) << ": " << testing::PrintToString(texts);
    // find_first_of compares single bytes. For the Latin digits that means characters; for the
    // English case it rules out every byte of the two local digits, and none of those occurs in
    // ASCII text.
    EXPECT_EQ(notice->find_first_of(unshown_digits), std::string::npos) << *notice;
  }
}

// Over a line, the sender's name keeps its digits and the time of day takes the language's, whichever script the name
// is in. A line heard before the player changes language takes the new one's digits.
TEST_F(PublicChatRoomTest, ALinesNameKeepsItsDigitsAndItsTimeTakesTheLanguages) {
  OpenRoom();
  const std::tuple<GameLanguage, const char*, char, bool> cases[] = {{GameLanguage::Arabic, "Sara5", '5', false},
                                                                     {GameLanguage::Farsi, "سارا6", '6', false},
                                                                     {GameLanguage::Arabic, "Sara7", '7', true}};
  int second = 0;
  for (const auto& [language, name, digit, heard_before] : cases) {
    // The third case is received in English and switched afterwards, so it checks that a line
    // already on screen is written anew. In the others the second Pick names the same language
    // again.
    LanguageService::Pick(heard_before ? GameLanguage::English : language);
    Receive("sara", Text("sara", "9:5:" + std::to_string(second++), "salaam", name));
    game().Wait(0.5);
    LanguageService::Pick(language);
    game().Wait(0.5);
    const std::vector<std::string> texts = game().Texts();
    // The line is found by a parenthesis together with the digit in the name, which differs in
    // each case, so lines of earlier rounds don't match.
    const auto line = std::ranges::find_if(texts, [digit](const std::string& text) {
      return text.find('(') != text.npos && text.find(digit) != text.npos;
    });
    ASSERT_NE(line, texts.end()) << name << ": " << testing::PrintToString(texts);
    const std::string latin = "0123456789";
    // The single Latin digit allowed is the one in the name; a time left in Latin digits would
    // raise the count.
    EXPECT_EQ(std::ranges::count_if(*line, [&](char c) { return latin.find(c) != latin.npos; }), 1) << *line;
    // One digit of the chosen language is enough. The count above can't show this alone, since a
    // line with no time at all would pass it.
    EXPECT_TRUE(std::ranges::any_of(latin, [&](char c) {
      return line->find(LocalDigits(std::string(1, c), language)) != std::string::npos;
    })) << *line;
  }
}

TEST_F(PublicChatRoomTest, AModeratorsBanMutesForItsDaysAndClosesTheRoom) {
  // The chat server learns who moderates as a player connects.
  const BarePlayer mina = BareHttpClient(server.backend_port()).LogIn("mina");
  server.Admin({"data", "set", mina.id, "Moderator", "1"});
  Chatter moderator(server, "mina");
  OpenAndWrite("rude words");
  ASSERT_TRUE(Core().isOnPublicChatRoomPanel());

  moderator.Say(ForceMuteNotice{.target = OwnBackendId(), .days = 3}.ToText());
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasForceMute(); }, 10));
  EXPECT_EQ(Core().forceMute().ExpirationTime.DaysBetween(QnDateTime::Now()), 3);
  EXPECT_FALSE(Core().isOnPublicChatRoomPanel());
  // The first ten characters are compared, which leaves the time of day out, so the seconds
  // between the mute and this check don't matter.
  EXPECT_THAT(StoredMute(), StartsWith(QnDateTime::Now().AddDays(3).ToNewString().substr(0, 10)));
  // Put out of the room, the player is told why at once, at the menu, and again at a tap on the room once that has
  // gone.
  for (const double seconds : {0.5, 2.0}) {
    // The waits add up, so the looks fall at about 0.5 and 2.5 seconds after the checks above.
    game().Wait(seconds);
    EXPECT_TRUE(game().Shows("You chat ability  has been muted by the server!")) << seconds;
  }

  // The message has to be gone first; only then does its return below prove that the tap brought
  // it.
  game().Wait(6);
  ASSERT_FALSE(game().Shows("You chat ability  has been muted by the server!"));
  game().Tap("chatroom");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("You chat ability  has been muted by the server!"));
}

// A mute closes the moderator's card, and the ban notice that follows names the player of that card, though another's
// is open by then.
TEST_F(PublicChatRoomTest, AMuteClosesTheCardAndItsNoticeNamesThePlayerMuted) {
  // As the flag is read on connecting, the game is launched again after it is set.
  server.Admin({"data", "set", OwnBackendId(), "Moderator", "1"});
  LaunchToMenu();
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasChatRoomNotification(); }, 30));
  Chatter kaveh(server, "kaveh");
  Chatter shirin(server, "shirin");
  for (const Chatter* sender : {&kaveh, &shirin}) {
    sender->Store({{"Defaults", "3-2-1-0"}, {"PublicDataForChatRoom", "3-1-Gold"}}, server.backend_port());
  }
  game().Wait(3);
  OpenRoom();
  game().WaitFor("chatroom:input");
  kaveh.Say(Text(kaveh.player.id, "9:5:7", "rude words", kaveh.player.username));
  // One line at a time, so that index 0 is kaveh's and index 1 shirin's when their cards are
  // tapped.
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 1; }, 10));
  shirin.Say(Text(shirin.player.id, "9:5:8", "hello", shirin.player.username));
  ASSERT_TRUE(game().WaitUntil([] { return Bodies().size() == 2; }, 10));
  game().Tap("chatroom:message:0");
  ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("chatroomcard:mute1"); }, 10));
  // Shirin serves as the listener. Dropping the chat lines here leaves only what the mute sends
  // for the count of two below.
  shirin.Drain();

  game().Tap("chatroomcard:mute1");
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("chatroomcard:mute3")) << "the card is closed";
  // Opens the other player's card before the notice has been checked. A notice that took its name
  // from the card now open would name shirin instead of kaveh.
  game().Tap("chatroom:message:1");
  ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("chatroomcard:mute1"); }, 10));
  game().Wait(3);

  std::vector<std::string> heard;
  for (const QnmNetworkMessage& message : shirin.Drain()) heard.push_back(message.content);
  // The order matters as well as the number: the mute comes first and the notice second.
  ASSERT_EQ(heard.size(), 2u) << testing::PrintToString(heard);
  const auto mute = ForceMuteNotice::Parse(heard[0]);
  ASSERT_TRUE(mute) << heard[0];
  EXPECT_EQ(mute->target, kaveh.player.id);
  const auto notice = PublicChatRecord::Parse(heard[1]);
  ASSERT_TRUE(notice) << heard[1];
  EXPECT_EQ(notice->kind, "B");
  // The moderator's name is handed in to part the notice's words, which leaves the muted player as
  // the other name and the days as the count: 1, from the mute1 button.
  const auto banned = ParseBanNoticeText(notice->body, Core().myName().Value);
  ASSERT_TRUE(banned) << notice->body;
  EXPECT_EQ(banned->other, kaveh.player.username);
  EXPECT_EQ(banned->count, 1);
}

}  // namespace public_chat_room_test
}  // namespace dicehaven
