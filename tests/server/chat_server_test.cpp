#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "protocol/public_chat_record.h"
#include "server/chat/kept_gifts.h"
#include "server/json.h"

#include "support/bare_clients.h"
#include "support/small_disk.h"
#include "support/test_server.h"

namespace dicehaven {
namespace chat_server_test {

using Keys = QnmKeyCodes;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;
using Texts = std::vector<std::string>;
using server::Json;

constexpr char kRoom[] = "publicChatRoom_Dicehaven";

// A player on the chat's side of a connection.
struct Chatter : BareRoomClient {
  Chatter(const TestServer& server, std::string_view name)
      : BareRoomClient(server.room_port()), player(BareHttpClient(server.backend_port()).LogIn(name)) {
    ShowCredential("nakama:" + player.token);
    Request(Keys::StorePlayfabId, player.id);
    Request(Keys::UnSubscription, "none");
    Await(Keys::UnSubscriptionDelivery);
  }

  void Say(std::string text, const std::string& channel = kRoom) {
    Send({std::move(text), "Global", "somebody else", channel, Keys::Global});
  }

  // A record of the room as a game writes it for this player.
  std::string Record(std::string body, std::string_view kind = PublicChatRecord::kText) const {
    return PublicChatRecord{.kind = std::string(kind),
                            .sender = PublicChatRecord::SenderWithLooks(player.id, 3, "Gold"),
                            .name = player.username,
                            .badges = "2,1,0,0",
                            .time = "9:5:7",
                            .body = std::move(body)}
        .ToText();
  }

  // The contents of the messages of one kind since the last look.
  Texts Heard(int key_code) {
    Texts contents;
    for (const QnmNetworkMessage& message : Drain()) {
      if (message.keyCode == key_code) contents.push_back(message.content);
    }
    return contents;
  }

  std::vector<QnmNetworkMessage> ReplayOf(const std::string& channel, size_t count) {
    Request(Keys::Subscription, channel);
    std::vector<QnmNetworkMessage> texts;
    while (texts.size() < count) texts.push_back(Await(Keys::Global));
    return texts;
  }

  Texts Replay(size_t count) {
    Texts contents;
    for (const QnmNetworkMessage& text : ReplayOf(kRoom, count)) contents.push_back(text.content);
    return contents;
  }

  BarePlayer player;
};

class ChatServerTest : public testing::Test {
 protected:
  // The private texts that a new connection of the player hears before its first request is served.
  std::vector<QnmNetworkMessage> WhispersAtANewConnectionOf(std::string_view name, int key_code = Keys::Whisper) {
    const BarePlayer player = BareHttpClient(server.backend_port()).LogIn(name);
    BareRoomClient client(server.room_port());
    client.ShowCredential("nakama:" + player.token);
    client.Request(Keys::StorePlayfabId, player.id);
    // Served once the connection is the player's.
    client.Request(Keys::UnSubscription, "none");
    std::vector<QnmNetworkMessage> whispers;
    bool served = false;
    for (int drains = 0; !served && drains < 500; ++drains) {
      for (const QnmNetworkMessage& message : client.Drain()) {
        if (message.keyCode == key_code) whispers.push_back(message);
        served = served || message.keyCode == Keys::UnSubscriptionDelivery;
      }
    }
    return whispers;
  }

  // Starts the server again with its store of gifts, begun anew, on the disk.
  void KeepTheGiftsOn(const SmallDisk& disk) {
    server.Stop();
    disk.HoldStore(server.data_folder() + "/gifts.sqlite");
    server.Start();
  }

  TestServer server;
  Chatter ann{server, "ann"};
  Chatter bob{server, "bob"};
};

// Anyone may name any id in a list, so a player hears of another only while each lists the other, as friends do; the
// one listed back hears of the other at once too.
TEST_F(ChatServerTest, FriendsHearOfEachOthersPresence) {
  bob.Request(Keys::StatusToServer, "2");
  bob.Drain();
  ann.Request(Keys::StatusToServer, "3");
  ann.Request(Keys::FriendList, "," + bob.player.id + ",stranger,");
  Texts heard = ann.Heard(Keys::StatusFromServer);
  bob.Request(Keys::StatusToServer, "4");
  bob.Drain();
  for (std::string& status : ann.Heard(Keys::StatusFromServer)) heard.push_back(std::move(status));
  EXPECT_THAT(heard, IsEmpty()) << "bob does not list ann";

  bob.Request(Keys::FriendList, ann.player.id);
  EXPECT_EQ(bob.Await(Keys::StatusFromServer), (QnmNetworkMessage{"3", "", ann.player.id, "", 205}));
  EXPECT_EQ(ann.Await(Keys::StatusFromServer), (QnmNetworkMessage{"4", "", bob.player.id, "", 205}));
  EXPECT_EQ(ann.Await(Keys::StatusFromServer).content, "4") << "it is repeated every few seconds";

  bob.Request(Keys::StatusToServer, "busy");
  bob.Request(Keys::StatusToServer, "6");
  bob.Drain();
  EXPECT_THAT(ann.Heard(Keys::StatusFromServer), AllOf(Contains("6"), Not(Contains("busy"))));

  Chatter bob_again(server, "bob");
  bob_again.Request(Keys::FriendList, ann.player.id);
  bob.AwaitClose();
  EXPECT_THAT(ann.Heard(Keys::StatusFromServer), Not(Contains("0")));
  bob_again.connection().Close();
  EXPECT_EQ(ann.Await(Keys::StatusFromServer), (QnmNetworkMessage{"0", "", bob.player.id, "", 205}));
}

TEST_F(ChatServerTest, AnUploadReplacesTheFriendList) {
  ann.Request(Keys::FriendList, bob.player.id);
  ann.Request(Keys::FriendList, "");
  ann.Drain();
  bob.Request(Keys::StatusToServer, "2");
  bob.Drain();
  EXPECT_THAT(ann.Drain(), IsEmpty());
}

TEST_F(ChatServerTest, SubscriptionsAreDeliveredAndAnnounced) {
  for (const char* channel : {"P", "C", "C"}) ann.Request(Keys::Subscription, channel);
  EXPECT_THAT(ann.Heard(Keys::SubscriptionDelivery), ElementsAre("P", "PôC", "PôCôC"));
  ann.Request(Keys::UnSubscription, "C");
  EXPECT_EQ(ann.Await(Keys::UnSubscriptionDelivery).content, "PôC");
  EXPECT_EQ(ann.Await(Keys::AnotherUserUnSubscribedToChannel).content, ann.player.id);

  bob.Request(Keys::Subscription, "C");
  const QnmNetworkMessage notice{bob.player.id, "", "", "C", Keys::AnotherUserSubscribedToChannel};
  EXPECT_EQ(ann.Await(notice.keyCode), notice);
  EXPECT_EQ(bob.Await(notice.keyCode), notice);
}

TEST_F(ChatServerTest, TextsReachTheirAudienceUnderTheProvenSender) {
  Chatter eve(server, "eve");
  for (Chatter* subscriber : {&ann, &bob}) {
    subscriber->Request(Keys::Subscription, kRoom);
    subscriber->Drain();
  }
  ann.Say(ann.Record("hello"));
  const QnmNetworkMessage text{ann.Record("hello"), "", ann.player.id, kRoom, Keys::Global};
  EXPECT_EQ(ann.Await(Keys::Global), text);
  EXPECT_EQ(bob.Await(Keys::Global), text);

  ann.Send({"psst", "aæroomætext", eve.player.id, bob.player.id, Keys::Whisper});
  EXPECT_EQ(bob.Await(Keys::Whisper), (QnmNetworkMessage{"psst", "", ann.player.id, bob.player.id, Keys::Whisper}));
  EXPECT_THAT(ann.Drain(), IsEmpty());
  EXPECT_THAT(eve.Drain(), IsEmpty());
}

// Its giver has paid a gift, so one whispered to a player who is away waits for that player's next connection, and
// comes once, even when the server is killed in between. Any other private text goes nowhere.
TEST_F(ChatServerTest, AGiftForAPlayerWhoIsAwayWaitsForTheNextConnection) {
  const std::string gift = "SentActualGift|" + ann.player.id;
  const auto whispers_at_a_connection = [&] { return WhispersAtANewConnectionOf("carl"); };
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed between the gift and the return" : "running all the while");
    Chatter giver(server, "ann");
    const std::string carl = BareHttpClient(server.backend_port()).LogIn("carl").id;
    for (const std::string& text : {"hello|" + ann.player.id, gift, "GiftRequestAccepted|" + ann.player.id}) {
      giver.Send({text, "", "", carl, Keys::Whisper});
    }
    // Served after the whispers, so the gift is kept by then.
    giver.Request(Keys::UnSubscription, "none");
    giver.Await(Keys::UnSubscriptionDelivery);
    if (killed) {
      server.Kill();
      server.Start();
    }
    EXPECT_THAT(whispers_at_a_connection(),
                ElementsAre(QnmNetworkMessage{gift, "", ann.player.id, carl, Keys::Whisper}));
    EXPECT_THAT(whispers_at_a_connection(), IsEmpty());
    server.Kill();
    server.Start();
    EXPECT_THAT(whispers_at_a_connection(), IsEmpty()) << "a gift delivered is forgotten on the disk too";
  }
}

// A gift passed on to a connection stands until the connection answers the ping sent after it: one that closed first,
// as a game killed before reading does, has it again at the next connection. A game takes a gift only once, for the
// request that it accepted, so a gift read and sent again counts once.
TEST_F(ChatServerTest, AGiftThatAConnectionClosedWithoutReadingComesAtTheNext) {
  const std::string gift = "SentActualGift|" + ann.player.id;
  for (const bool read : {false, true}) {
    SCOPED_TRACE(read ? "read" : "unread");
    auto carl = std::make_unique<Chatter>(server, "carl");
    ann.Send({gift, "", "", carl->player.id, Keys::Whisper});
    ann.Request(Keys::UnSubscription, "none");
    ann.Await(Keys::UnSubscriptionDelivery);
    // Reading answers the ping that follows the gift, before the connection closes.
    if (read) {
      EXPECT_THAT(carl->Heard(Keys::Whisper), ElementsAre(gift));
    }
    const std::string id = carl->player.id;
    carl.reset();
    for (int looks = 0; looks < 500 && server.Admin({"chatters"}).find(id) != std::string::npos; ++looks) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::vector<QnmNetworkMessage> again = WhispersAtANewConnectionOf("carl");
    if (read) {
      EXPECT_THAT(again, IsEmpty());
    } else {
      EXPECT_THAT(again, ElementsAre(Field(&QnmNetworkMessage::content, gift)));
    }
  }
}

// A gift on its way to a player who is here stands on the disk until the player's game has read it, and its giver
// hears nothing more until then: a server killed in between has it for the player's next connection.
TEST_F(ChatServerTest, AGiftOnItsWayWhenTheServerIsKilledComesAtTheNextConnection) {
  const std::string gift = "SentActualGift|" + ann.player.id;
  Chatter carl(server, "carl");
  ann.Send({gift, "", "", carl.player.id, Keys::Whisper});
  ann.Drain();
  server.Kill();
  server.Start();
  EXPECT_THAT(WhispersAtANewConnectionOf("carl"), ElementsAre(Field(&QnmNetworkMessage::content, gift)));
  EXPECT_THAT(WhispersAtANewConnectionOf("carl"), IsEmpty());
}

// A ping answered tells a game that what it sent before was taken, so one that follows requests held for the check of
// the credential is answered only after them: never, when the credential is refused, and a gift among them is kept by
// then when it is proven.
TEST_F(ChatServerTest, APingAfterAGiftHeldForTheCheckOfTheCredentialIsAnsweredOnlyAfterIt) {
  const std::string carl = BareHttpClient(server.backend_port()).LogIn("carl").id;
  const std::string gift = "SentActualGift|" + ann.player.id;
  for (const bool proven : {false, true}) {
    SCOPED_TRACE(proven ? "proven" : "refused");
    BareRoomClient giver(server.room_port());
    giver.ShowCredential(proven ? "nakama:" + ann.player.token : "nakama:forged");
    giver.Send({gift, "", "", carl, Keys::Whisper});
    if (!proven) {
      EXPECT_THROW(giver.Drain(), std::runtime_error) << "closed unanswered";
      continue;
    }
    giver.Drain();
    server.Kill();
    server.Start();
    EXPECT_THAT(WhispersAtANewConnectionOf("carl"), ElementsAre(Field(&QnmNetworkMessage::content, gift)));
  }
}

// Gifts that come together are written to the disk together, before their givers hear anything more. A player who is
// away can have accepted one request of each giver, so one gift of each waits: the rest are refused to their givers
// at once, whose games give back what they took, and none pushes out another's. What waits stands across a kill in the
// moment after the last answer, and comes once.
// One gift of each giver waits for a player who is away; the rest are that gift again, neither kept nor given back,
// even past the chat's rate of requests.
TEST_F(ChatServerTest, AFloodOfGiftsForAPlayerWhoIsAwayKeepsOneOfEachGiverAcrossAKill) {
  const std::string carl = BareHttpClient(server.backend_port()).LogIn("carl").id;
  Texts kept;
  for (const char* name : {"giver1", "giver2", "giver3"}) {
    Chatter giver(server, name);
    Texts given;
    for (int i = 0; i < 40; ++i) {
      giver.Send(
          {given.emplace_back(std::to_string(i) + "|SentActualGift|" + giver.player.id), "", "", carl, Keys::Whisper});
    }
    EXPECT_THAT(giver.Heard(Keys::GiftRefused), IsEmpty()) << name;
    kept.push_back(given.front());
  }
  server.Kill();
  server.Start();
  Texts arrived;
  for (const QnmNetworkMessage& whisper : WhispersAtANewConnectionOf("carl")) arrived.push_back(whisper.content);
  EXPECT_EQ(arrived, kept);
  EXPECT_THAT(WhispersAtANewConnectionOf("carl"), IsEmpty());
}

// A giver has only so many gifts waiting in all, and a gift waits a day: then it goes back to its giver, at the giver's
// next connection, and its room is free again, across a restart too.
TEST_F(ChatServerTest, AGiverKeepsSoManyGiftsInAllAndAGiftThatWaitedADayGoesBackToItsGiver) {
  const std::string carl = BareHttpClient(server.backend_port()).LogIn("carl").id;
  Texts addressees{carl};
  for (size_t i = 1; i < server::KeptGiftBounds::kPerGiver + 5; ++i) addressees.push_back("away-" + std::to_string(i));
  const std::string gift = "SentActualGift|" + ann.player.id;
  for (const std::string& addressee : addressees) ann.Send({gift, "", "", addressee, Keys::Whisper});
  EXPECT_EQ(ann.Heard(Keys::GiftRefused), Texts(addressees.end() - 5, addressees.end()));

  server.Stop();
  server.Start({"--clock-offset", std::to_string(2 * server::KeptGiftBounds::kSeconds)});
  EXPECT_THAT(server.LogText(), HasSubstr("gifts that waited a day for players who stayed away go back"));
  EXPECT_THAT(WhispersAtANewConnectionOf("carl"), IsEmpty());
  const auto refusals_at_a_connection = [&] {
    Texts refused;
    for (const QnmNetworkMessage& refusal : WhispersAtANewConnectionOf("ann", Keys::GiftRefused)) {
      refused.push_back(refusal.content);
    }
    return refused;
  };
  EXPECT_THAT(refusals_at_a_connection(), UnorderedElementsAreArray(addressees.begin(), addressees.end() - 5));
  server.Kill();
  server.Start();
  EXPECT_THAT(refusals_at_a_connection(), IsEmpty()) << "what went back goes back once";
  Chatter giver(server, "ann");
  for (const std::string& addressee : addressees) giver.Send({gift, "", "", addressee, Keys::Whisper});
  EXPECT_EQ(giver.Heard(Keys::GiftRefused), Texts(addressees.end() - 5, addressees.end()));
}

// Requests past the server's rate are dropped, but a gift has been paid for: one past it is refused to its giver,
// whose game gives it back. The sends may straddle one of the server's seconds, so more go than one second takes. The
// log has a line of the first refusal, and counts the others.
TEST_F(ChatServerTest, AGiftPastTheRateOfRequestsIsRefusedToItsGiver) {
  constexpr int kGifts = 70;
  const std::string gift = "|SentActualGift|" + ann.player.id;
  for (int i = 0; i < kGifts; ++i) ann.Send({gift, "", "", bob.player.id, Keys::Whisper});
  const size_t refused = ann.Heard(Keys::GiftRefused).size();
  EXPECT_GE(refused, 10u);
  EXPECT_EQ(bob.Heard(Keys::Whisper).size() + refused, size_t{kGifts});
  EXPECT_EQ(Split(server.LogText(), "is refused to its giver").size(), 2u) << server.LogText();
}

// A gift that the store cannot write for want of room is refused to its giver before the giver hears anything more,
// and the giver's game gives it back: none is answered as taken and then lost. One for a player who is away is refused
// at once; one on its way to a player who is here stands until that player's game has read it, and is refused if the
// connection closes first. Once the room comes back, gifts wait on the disk again.
TEST_F(ChatServerTest, AGiftThatCannotBeWrittenIsRefusedToItsGiver) {
  constexpr int kGivers = 3;
  constexpr int kGiftsOfAGiver = 5;
  SmallDisk disk(2 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  KeepTheGiftsOn(disk);
  disk.Fill();

  BareHttpClient backend(server.backend_port());
  const auto name_of = [](int giver, int gift) { return fmt::format("away-{}-{}", giver, gift); };
  std::vector<std::unique_ptr<Chatter>> givers;
  std::vector<Texts> addressees(kGivers);
  for (int giver = 0; giver < kGivers; ++giver) {
    givers.push_back(std::make_unique<Chatter>(server, "giver-" + std::to_string(giver)));
    for (int gift = 0; gift < kGiftsOfAGiver; ++gift) {
      addressees[giver].push_back(backend.LogIn(name_of(giver, gift)).id);
    }
  }
  for (int giver = 0; giver < kGivers; ++giver) {
    for (const std::string& addressee : addressees[giver]) {
      givers[giver]->Send({"SentActualGift|" + givers[giver]->player.id, "", "", addressee, Keys::Whisper});
    }
  }
  for (int giver = 0; giver < kGivers; ++giver) {
    EXPECT_EQ(givers[giver]->Heard(Keys::GiftRefused), addressees[giver]) << "giver " << giver;
  }
  EXPECT_THAT(server.LogText(), HasSubstr("disk is full"));

  Chatter& giver = *givers.front();
  const std::string gift = "SentActualGift|" + giver.player.id;
  {
    Chatter reader(server, "reader");
    giver.Send({gift, "", "", reader.player.id, Keys::Whisper});
    EXPECT_THAT(reader.Heard(Keys::Whisper), ElementsAre(gift));
    EXPECT_THAT(giver.Heard(Keys::GiftRefused), IsEmpty()) << "read, the gift has arrived";
  }
  const std::string leaver_id = [&] {
    Chatter leaver(server, "leaver");
    giver.Send({gift, "", "", leaver.player.id, Keys::Whisper});
    leaver.Await(Keys::Whisper);
    return leaver.player.id;
  }();
  EXPECT_THAT(giver.Heard(Keys::GiftRefused), ElementsAre(leaver_id)) << "closed before reading, it may be lost";

  disk.Free();
  giver.Send({gift, "", "", addressees.front().front(), Keys::Whisper});
  EXPECT_THAT(giver.Heard(Keys::GiftRefused), IsEmpty());
  givers.clear();
  server.Stop();
  server.Start();
  for (int giver = 0; giver < kGivers; ++giver) {
    for (int gift = 0; gift < kGiftsOfAGiver; ++gift) {
      SCOPED_TRACE(name_of(giver, gift));
      EXPECT_EQ(WhispersAtANewConnectionOf(name_of(giver, gift)).size(), giver == 0 && gift == 0 ? 1u : 0u);
    }
  }
  EXPECT_THAT(WhispersAtANewConnectionOf("leaver"), IsEmpty());
  EXPECT_THAT(WhispersAtANewConnectionOf("giver-0", Keys::GiftRefused), IsEmpty()) << "each went back once";
}

// A gift that has waited a day goes back to its giver only once the disk has taken its going back: until then it waits
// on, and goes back once, where a refusal from memory would give it back again after a restart.
TEST_F(ChatServerTest, AGiftThatWaitedADayWaitsOnWhileTheDiskCannotTakeItsGoingBack) {
  SmallDisk disk(2 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  KeepTheGiftsOn(disk);
  const std::string carl = BareHttpClient(server.backend_port()).LogIn("carl").id;
  {
    Chatter giver(server, "ann");
    giver.Send({"SentActualGift|" + giver.player.id, "", "", carl, Keys::Whisper});
    ASSERT_THAT(giver.Heard(Keys::GiftRefused), IsEmpty());
  }
  // Killed, the store keeps its log, so that it opens on a full disk.
  server.Kill();
  disk.Fill();
  // Kept with the other options.
  server.Start({"--clock-offset", std::to_string(2 * server::KeptGiftBounds::kSeconds)});
  Texts refused;
  const auto refusals_at_a_connection = [&] {
    for (const QnmNetworkMessage& refusal : WhispersAtANewConnectionOf("ann", Keys::GiftRefused)) {
      refused.push_back(refusal.content);
    }
  };
  EXPECT_THAT(server.LogText(), HasSubstr("wait on, since the disk cannot take their going back"));
  disk.Free();
  refusals_at_a_connection();
  server.Stop();
  server.Start();
  refusals_at_a_connection();
  refusals_at_a_connection();
  EXPECT_THAT(refused, ElementsAre(carl));
  EXPECT_THAT(WhispersAtANewConnectionOf("carl"), IsEmpty());
}

TEST(KeptGiftBoundsTest, AGiftIsRefusedAtTheFirstBoundItWouldPass) {
  using Bounds = server::KeptGiftBounds;
  const server::KeptGiftCounts none;
  const struct Case {
    std::string addressee;
    server::KeptGiftCounts counts;
    const char* refusal;
  } cases[] = {
      {"p", none, nullptr},
      {"", none, "it names no player"},
      {std::string(Bounds::kAddresseeBytes + 1, 'p'), none, "it names no player"},
      {"p", {.for_the_player = Bounds::kPerPlayer - 1}, nullptr},
      {"p", {.for_the_player = Bounds::kPerPlayer}, "as many wait for the player as may"},
      {"p", {.of_the_giver = Bounds::kPerGiver}, "as many of the giver's wait as may"},
      {"p", {.from_the_address = Bounds::kPerAddress}, "as many from the giver's address wait as may"},
      {"p", {.in_all = Bounds::kInAll - 1}, nullptr},
      {"p", {.in_all = Bounds::kInAll}, "the store of gifts is full"},
  };
  for (const Case& c : cases) {
    const char* refusal = server::RefusalOfGift(c.addressee, c.counts);
    EXPECT_EQ(refusal ? std::string(refusal) : "kept", c.refusal ? std::string(c.refusal) : "kept") << c.addressee;
  }
}

TEST_F(ChatServerTest, TheLastHundredTextsAreReplayedAcrossARestart) {
  Texts expected;
  for (int batch = 0; batch < 6; ++batch) {
    Chatter talker(server, "talker");
    for (int i = 0; i < 20; ++i) talker.Say(expected.emplace_back(talker.Record(std::to_string(expected.size()))));
    talker.Drain();
  }
  expected.erase(expected.begin(), expected.end() - 100);
  server.Restart();
  EXPECT_EQ(Chatter(server, "late").Replay(100), expected);
}

TEST_F(ChatServerTest, OnlyTheRoomsChannelCarriesPublicTextsWithTheirSendersAcrossARestart) {
  ann.Say(ann.Record("public"));
  bob.Say(bob.Record("clan"), "Clan_7");
  ann.Say(ann.Record("public again"));
  ann.Drain();
  bob.Drain();
  server.Restart();

  Chatter late(server, "late");
  EXPECT_THAT(late.ReplayOf(kRoom, 2),
              ElementsAre(QnmNetworkMessage{ann.Record("public"), "", ann.player.id, kRoom, Keys::Global},
                          Field(&QnmNetworkMessage::content, ann.Record("public again"))));
  late.Request(Keys::Subscription, "Clan_7");
  EXPECT_THAT(late.Heard(Keys::Global), IsEmpty());
  EXPECT_THAT(server.LogText(), HasSubstr("it is not for the public room"));
}

// Receivers believe what a record says of its sender and of the house, so the server lets through only the truth.
TEST_F(ChatServerTest, ARecordSpeaksOnlyForItsOwnSenderAndOnlyAModeratorForTheHouse) {
  // A player's own copy of the key moderates nothing; only the operator's does.
  const std::string own_data = Json{
      {"objects",
       {{{"collection", "UserData"},
         {"key", kGameName},
         {"value", R"({"Moderator":"1"})"},
         {"permission_read", 2}}}}}.dump();
  const auto written =
      BareHttpClient(server.backend_port()).Ask("PUT", "/v2/storage", "Bearer " + bob.player.token, own_data);
  ASSERT_EQ(written.status, 200) << written.body;
  Chatter bob_again(server, "bob");
  const BarePlayer moderator = BareHttpClient(server.backend_port()).LogIn("mod");
  server.Admin({"data", "set", moderator.id, "Moderator", "1"});
  Chatter mod(server, "mod");
  for (Chatter* listener : {&ann, &mod}) {
    listener->Request(Keys::Subscription, kRoom);
    listener->Drain();
  }

  const ForceMuteNotice mute{.target = ann.player.id, .days = 3};
  const std::string gift = GiftNoticeText(bob.player.username, "ann", 3);
  PublicChatRecord forged = *PublicChatRecord::Parse(bob_again.Record("hi"));
  forged.sender = PublicChatRecord::SenderWithLooks(ann.player.id, 3, "Gold");
  struct Case {
    Chatter* speaker;
    std::string text;
    bool heard;
  };
  for (const auto& [speaker, text, heard] : {
           Case{&bob_again, bob_again.Record("hi"), true},
           Case{&bob_again, bob_again.Record("<b>x</b>"), true},
           Case{&bob_again, bob_again.Record("x", PublicChatRecord::kSticker), true},
           Case{&bob_again, forged.ToText(), false},
           Case{&bob_again, "R%NO ID%bob%0,0,0,0%9:5:7%hi", false},
           Case{&bob_again, "R%" + bob.player.id + "%bob", false},
           Case{&bob_again, bob_again.Record("out", PublicChatRecord::kBan), false},
           Case{&bob_again, mute.ToText(), false},
           Case{&bob_again, bob_again.Record(gift, PublicChatRecord::kGift), true},
           Case{&bob_again, bob_again.Record("bob gave everyone 100 coins", PublicChatRecord::kGift), false},
           Case{&bob_again, bob_again.Record(GiftNoticeText("someone else", "ann", 3), PublicChatRecord::kGift), false},
           Case{&mod, mod.Record("ann is out", PublicChatRecord::kBan), true},
           Case{&mod, mute.ToText(), true},
           Case{&mod, "F%ServerMute" + ann.player.id + "%three", false},
       }) {
    SCOPED_TRACE(text);
    speaker->Say(text);
    speaker->Drain();
    EXPECT_EQ(ann.Heard(Keys::Global), heard ? Texts{text} : Texts{});
  }
  EXPECT_THAT(Chatter(server, "late").Replay(5), Each(Not(HasSubstr("ServerMute"))));
}

// An older file has no senders or channels; a damaged one is set aside and what is readable of it kept.
TEST_F(ChatServerTest, AnOldOrDamagedFileLoadsWhatItCan) {
  const std::string file = server.data_folder() + "/chat.json";
  const std::string old = R"({"Bans":"_abcdefgh","storedMsg0":"R%one","storedMsg1":"R%two"})";
  struct Case {
    std::string text;
    Texts replayed;
    bool damaged;
  };
  for (const auto& [text, replayed, damaged] :
       {Case{old, {"R%one", "R%two"}, false}, Case{old.substr(0, old.size() - 5), {"R%one"}, true},
        Case{"\0\xff[", {}, true}}) {
    SCOPED_TRACE(text);
    server.Kill();
    std::filesystem::remove(file + ".damaged");
    WritePrivateFile(file, text);
    server.Start();
    Chatter late(server, "late");
    const auto texts = late.ReplayOf(kRoom, replayed.size());
    EXPECT_THAT(texts, Each(AllOf(Field(&QnmNetworkMessage::sender, ""), Field(&QnmNetworkMessage::channel, kRoom))));
    Texts contents;
    for (const QnmNetworkMessage& message : texts) contents.push_back(message.content);
    EXPECT_EQ(contents, replayed);
    EXPECT_EQ(std::filesystem::exists(file + ".damaged"), damaged);
    EXPECT_EQ(server.LogText().find("chat.json is damaged") != std::string::npos, damaged);
    server.Kill();
    server.Start();
    EXPECT_EQ(Chatter(server, "later").ReplayOf(kRoom, replayed.size()), texts) << "what was read is kept";
  }
}

TEST_F(ChatServerTest, AFloodIsCutShort) {
  ann.Request(Keys::Subscription, kRoom);
  ann.Drain();
  for (int i = 0; i < 3000; ++i) bob.Say(bob.Record("spam"));
  bob.Drain();
  EXPECT_LT(ann.Heard(Keys::Global).size(), 1000u);
}

TEST_F(ChatServerTest, BansAndDeletionsLast) {
  ann.Say(ann.Record("kind"));
  ann.Drain();
  for (const char* word : {"rude", "ruder"}) bob.Say(bob.Record(word));
  bob.Drain();
  EXPECT_THAT(server.Admin({"chatters"}), HasSubstr(bob.player.id));
  server.Admin({"chat", "ban", bob.player.id});
  EXPECT_THROW(server.Admin({"chat", "ban", bob.player.id}), std::runtime_error);
  EXPECT_THROW(server.Admin({"chat", "ban", "short"}), std::runtime_error);
  server.Kill();
  server.Admin({"chat", "delete", bob.player.id});
  server.Start();

  Chatter reader(server, "ann");
  Chatter banned(server, "bob");
  EXPECT_THAT(reader.Replay(1), Each(HasSubstr("kind")));
  banned.Say(banned.Record("again"));
  banned.Send({"psst", "", "", ann.player.id, Keys::Whisper});
  banned.Drain();
  EXPECT_THAT(reader.Drain(), Each(Field(&QnmNetworkMessage::keyCode, Keys::AnotherUserSubscribedToChannel)));
  EXPECT_THAT(server.Admin({"chat", "messages"}), Not(HasSubstr("rude")));

  server.Admin({"chat", "unban", bob.player.id});
  banned.Say(banned.Record("sorry"));
  EXPECT_EQ(reader.Await(Keys::Global).content, banned.Record("sorry"));
}

}  // namespace chat_server_test
}  // namespace dicehaven
