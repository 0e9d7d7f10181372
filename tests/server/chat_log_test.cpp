#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "protocol/frames.h"
#include "server/json.h"

#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace chat_log_test {

using Keys = QnmKeyCodes;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using Texts = std::vector<std::string>;

constexpr char kRoom[] = "publicChatRoom_Dicehaven";
const Texts kStart = {"adding chat listeners", "listeners added", "CHAT SERVER CONNECTED"};

Texts LinesOf(const TestServer& server) { return SplitSkippingEmpty(server.LogText(), "\n"); }

// Whether the lines hold these in this order, with others between them.
testing::AssertionResult InOrder(const Texts& lines, const Texts& expected) {
  auto line = lines.begin();
  for (const std::string& next : expected) {
    line = std::find(line, lines.end(), next);
    if (line == lines.end())
      return testing::AssertionFailure() << "no \"" << next << "\" in its place among\n" << Join(lines, "\n");
    ++line;
  }
  return testing::AssertionSuccess();
}

Texts Concatenated(std::initializer_list<Texts> parts) {
  Texts all;
  for (const Texts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A server that starts writes a line for each step of its chat's start, and a line for its stop; what one address
// causes at each connection, its chatter and the deliveries of its channels, is written once, and those like it that
// follow are counted. The chat's own debug writes nothing at its level of none, as a server starts.
TEST(ChatLogTest, TheStartAndStopAreWrittenAndWhatAnAddressCausesAgainIsCounted) {
  TestServer server;
  EXPECT_EQ(LinesOf(server), kStart);

  for (int i = 0; i < 20; ++i) BareChatter(server.backend_port(), server.room_port(), "ann" + std::to_string(i));
  BareChatter bob(server.backend_port(), server.room_port(), "bob", "127.0.0.2");
  bob.Request(Keys::FriendList, "someone");
  bob.Request(Keys::StatusToServer, "2");
  bob.Request(Keys::Subscription, kRoom);
  bob.Await(Keys::SubscriptionDelivery);
  EXPECT_THROW(server.Admin({"chat", "ban", "short"}), std::runtime_error);
  const Texts left = {"SendSubAndUnsubDelivery1", "SendSubAndUnsubDelivery3", "SendSubAndUnsubDelivery3.1"};
  EXPECT_THAT(LinesOf(server),
              ElementsAreArray(Concatenated({kStart,
                                             {"OperateTheChatter"},
                                             left,
                                             {"OperateTheChatter"},
                                             left,
                                             {"SendSubAndUnsubDelivery2", "SendSubAndUnsubDelivery2.1"}})));

  server.Stop();
  const auto count = [](int more, std::string_view from, std::string_view line) {
    return fmt::format("The last of {} more like it from {} within a minute: {}", more, from, line);
  };
  const Texts lines = LinesOf(server);
  EXPECT_THAT(Texts(lines.end() - 6, lines.end()),
              ElementsAre("removing chat listeners", count(19, "127.0.0.1", "OperateTheChatter"),
                          count(19, "127.0.0.1", left[0]), count(19, "127.0.0.1", left[1]),
                          count(19, "127.0.0.1", left[2]), count(1, "127.0.0.2", left[0])));
}

// At the level of all, the chat's debug follows each request, each status told and each connection that closes. A
// player's lines come from its own address, so each is written the first time.
TEST(ChatLogTest, AtAllTheDebugFollowsTheRequestsThePresenceAndAConnectionThatCloses) {
  TestServer server({"--chat-debug-level", "all"});
  BareChatter ann(server.backend_port(), server.room_port(), "ann", "127.0.0.2");
  const BarePlayer carol = BareHttpClient(server.backend_port()).LogIn("carol");
  ann.Request(Keys::FriendList, carol.id);
  ann.Drain();

  // All in one write, so that the server takes them all at once with the verdict on the credential, before a pass of
  // its loop of statuses could tell carol's empty status first.
  BareRoomClient client(server.room_port(), "127.0.0.3");
  std::string bytes;
  AppendFrame(bytes, FrameKind::Credential, "nakama:" + carol.token);
  for (const auto& [key_code, content] : std::vector<std::pair<int, std::string>>{{Keys::StorePlayfabId, carol.id},
                                                                                  {Keys::FriendList, ann.player.id},
                                                                                  {Keys::StatusToServer, "2"},
                                                                                  {Keys::StatusToServer, "away\x1b"},
                                                                                  {Keys::Subscription, kRoom}}) {
    AppendFrame(bytes, MessageView{.content = content, .content2 = "Request", .keyCode = key_code});
  }
  client.connection().Send(bytes);
  client.Await(Keys::SubscriptionDelivery);
  EXPECT_THAT(ann.Heard(Keys::StatusFromServer, carol.id), ElementsAre("2"));
  client.connection().Close();
  EXPECT_EQ(ann.Await(Keys::StatusFromServer).content, "0");
  ann.Drain();

  EXPECT_EQ(LinesOf(server).front(), "Debug Level is: All");
  EXPECT_TRUE(InOrder(LinesOf(server), {
                                           "OperateTheChatter",
                                           "_UpdateChatterPlayfabIdEnumerator1",
                                           "_UpdateChatterFriendsEnumerator1",
                                           "_UpdateChatterFriendsEnumerator2",
                                           "_UpdateChatterFriendsEnumerator3",
                                           "_UpdateChatterStatusEnumerator1",
                                           "_UpdateChatterStatusEnumerator2",
                                           "_UpdateChatterStatusEnumerator3",
                                           "error: candidates Count: 1",
                                           "error: " + carol.id + " sending status: 2 to candidate: " + ann.player.id,
                                           "error: status final",
                                           "error: status failed: away<U+001B>",
                                           "_UpdateChatterSubscriptionsEnumerator1",
                                           "_UpdateChatterSubscriptionsEnumerator2",
                                           "_UpdateChatterSubscriptionsEnumerator3",
                                           "SendSubAndUnsubDelivery1",
                                           "SendSubAndUnsubDelivery2",
                                           "SendSubAndUnsubDelivery2.1",
                                           "error: OnPlayerDisconnect1",
                                           "error: status candidate: " + ann.player.id,
                                           "error: OnPlayerDisconnect2",
                                           "error: OnPlayerDisconnect chatter count: 1",
                                       }));
  // Ann's own requests: her first leaves a channel, which she never joined.
  EXPECT_TRUE(
      InOrder(LinesOf(server), {"_UpdateChatterSubscriptionsEnumerator1", "_UpdateChatterSubscriptionsEnumerator2",
                                "_UpdateChatterUnSubscriptionsEnumerator4", "SendSubAndUnsubDelivery3"}));
  server.Stop();
  EXPECT_THAT(
      LinesOf(server),
      IsSupersetOf({"The last of 1 more like it from 127.0.0.3 within a minute: _UpdateChatterStatusEnumerator3"}));
}

// The stored texts that a start reads are followed at all, each with its content as the operator's terminal may show
// it; at none, as a server starts, they are not.
TEST(ChatLogTest, AtAllTheStartFollowsTheLoadOfTheStoredTexts) {
  TestServer server;
  server.Stop();
  const server::Json stored = {{"storedMsg0", "plain"}, {"storedMsg1", "ann%hi\x1b[2J%9:5:7"}, {"Bans", ""}};
  WritePrivateFile(server.data_folder() + "/chat.json", stored.dump());
  server.Start({"--chat-debug-level", "all"});
  EXPECT_THAT(
      LinesOf(server),
      ElementsAreArray(Concatenated(
          {kStart,
           {"removing chat listeners", "Debug Level is: All", "OnMotherServerConnected1", "OnMotherServerConnected2",
            "OnMotherServerConnected3: plain", "OnMotherServerConnected3: ann%hi<U+001B>[2J%9:5:7",
            "OnMotherServerConnected4", "OnMotherServerConnected5"},
           kStart})));
}

// At the level of important, the ban list's refusals are written, and the steps of the requests are not.
TEST(ChatLogTest, AtImportantTheBanListsRefusalsAreWritten) {
  TestServer server({"--chat-debug-level", "important"});
  BareChatter ann(server.backend_port(), server.room_port(), "ann");
  for (const char* id : {"", "short"}) EXPECT_THROW(server.Admin({"chat", "ban", id}), std::runtime_error) << id;
  server.Admin({"chat", "ban", ann.player.id});
  EXPECT_THROW(server.Admin({"chat", "ban", ann.player.id}), std::runtime_error);
  EXPECT_THROW(server.Admin({"chat", "unban", "nobody-at-all"}), std::runtime_error);
  EXPECT_THAT(
      LinesOf(server),
      ElementsAreArray(Concatenated(
          {{"Debug Level is: Important"},
           kStart,
           {"OperateTheChatter", "SendSubAndUnsubDelivery1", "SendSubAndUnsubDelivery3", "SendSubAndUnsubDelivery3.1",
            "null id, returning", "short/invalid id, returning", "already banned", "not found"}})));
}

}  // namespace chat_log_test
}  // namespace dicehaven
