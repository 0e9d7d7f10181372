#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"

#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

using Keys = QnmKeyCodes;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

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
  TestServer server;
  Chatter ann{server, "ann"};
  Chatter bob{server, "bob"};
};

TEST_F(ChatServerTest, FriendsHearOfEachOthersPresence) {
  bob.Request(Keys::StatusToServer, "2");
  bob.Drain();
  ann.Request(Keys::FriendList, "," + bob.player.id + ",stranger,");
  EXPECT_EQ(ann.Await(Keys::StatusFromServer), (QnmNetworkMessage{"2", "", bob.player.id, "", 205}));
  EXPECT_EQ(ann.Await(Keys::StatusFromServer).content, "2") << "it is repeated every few seconds";

  bob.Request(Keys::StatusToServer, "busy");
  bob.Request(Keys::StatusToServer, "6");
  bob.Drain();
  EXPECT_THAT(ann.Heard(Keys::StatusFromServer), AllOf(Contains("6"), Not(Contains("busy"))));

  Chatter bob_again(server, "bob");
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
  ann.Say("R%hello");
  const QnmNetworkMessage text{"R%hello", "", ann.player.id, kRoom, Keys::Global};
  EXPECT_EQ(ann.Await(Keys::Global), text);
  EXPECT_EQ(bob.Await(Keys::Global), text);

  ann.Send({"psst", "aæroomætext", eve.player.id, bob.player.id, Keys::Whisper});
  EXPECT_EQ(bob.Await(Keys::Whisper), (QnmNetworkMessage{"psst", "", ann.player.id, bob.player.id, Keys::Whisper}));
  EXPECT_THAT(ann.Drain(), IsEmpty());
  EXPECT_THAT(eve.Drain(), IsEmpty());
}

TEST_F(ChatServerTest, TheLastHundredTextsAreReplayedAcrossARestartButNoMuteNotice) {
  Texts expected;
  for (int batch = 0; batch < 6; ++batch) {
    Chatter talker(server, "talker");
    for (int i = 0; i < 20; ++i) talker.Say(expected.emplace_back("R%" + std::to_string(expected.size())));
    talker.Say("F%ServerMute" + bob.player.id + "%3");
    talker.Drain();
  }
  expected.erase(expected.begin(), expected.end() - 100);
  server.Restart();
  EXPECT_EQ(Chatter(server, "late").Replay(100), expected);
}

TEST_F(ChatServerTest, EachChannelReplaysItsOwnTextsWithTheirSendersAcrossARestart) {
  ann.Say("R%public");
  bob.Say("R%clan", "Clan_7");
  ann.Say("R%public again");
  ann.Drain();
  bob.Drain();
  server.Restart();

  Chatter late(server, "late");
  EXPECT_THAT(late.ReplayOf("Clan_7", 1),
              ElementsAre(QnmNetworkMessage{"R%clan", "", bob.player.id, "Clan_7", Keys::Global}));
  EXPECT_THAT(late.ReplayOf(kRoom, 2), ElementsAre(Field(&QnmNetworkMessage::content, "R%public"),
                                                   Field(&QnmNetworkMessage::content, "R%public again")));
  late.Request(Keys::Subscription, "Clan_8");
  EXPECT_THAT(late.Heard(Keys::Global), IsEmpty());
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
  for (int i = 0; i < 3000; ++i) bob.Say("R%spam");
  bob.Drain();
  EXPECT_LT(ann.Heard(Keys::Global).size(), 1000u);
}

TEST_F(ChatServerTest, BansAndDeletionsLast) {
  ann.Say("R%" + ann.player.id + "%kind");
  ann.Drain();
  for (const char* word : {"rude", "ruder"}) bob.Say("R%" + bob.player.id + '%' + word);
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
  banned.Say("R%again");
  banned.Send({"psst", "", "", ann.player.id, Keys::Whisper});
  banned.Drain();
  EXPECT_THAT(reader.Drain(), Each(Field(&QnmNetworkMessage::keyCode, Keys::AnotherUserSubscribedToChannel)));
  EXPECT_THAT(server.Admin({"chat", "messages"}), Not(HasSubstr("rude")));

  server.Admin({"chat", "unban", bob.player.id});
  banned.Say("R%sorry");
  EXPECT_EQ(reader.Await(Keys::Global).content, "R%sorry");
}

}  // namespace
}  // namespace dicehaven
