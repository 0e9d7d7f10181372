#include <gmock/gmock.h>

#include <thread>

#include "match/rules/result.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

using Keys = QnmKeyCodes;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<int> KeysOf(const std::vector<QnmNetworkMessage>& messages) {
  std::vector<int> keys;
  for (const QnmNetworkMessage& message : messages) keys.push_back(message.keyCode);
  return keys;
}

RoomText RoomIn(const QnmNetworkMessage& event) { return RoomText::Parse(event.content2).value(); }

// "1* 2": the members' seats in order, the master's with a star.
std::string Seats(const QnmNetworkMessage& event) {
  std::string seats;
  for (const PlayerText& member : RoomIn(event).members) {
    seats += (seats.empty() ? "" : " ") + member.properties.Get("id") + (member.isMaster ? "*" : "");
  }
  return seats;
}

// Seat 1 has borne off all but `left` checkers, which wait on its last point; seat 2 has not left its home.
std::string BoardNearTheEnd(int left) {
  std::string text;
  for (int i = 0; i < 15; ++i) {
    text += std::to_string(i) + (i < left ? "|1|24|" + std::to_string(i) : "|1|26|" + std::to_string(i - left)) + '_';
    text += std::to_string(i) + "|2|3|" + std::to_string(i) + (i < 14 ? "_" : "");
  }
  return text;
}

class RoomServerTest : public testing::Test {
 protected:
  explicit RoomServerTest(TestServer::Words options = {}) : server(std::move(options)) {}

  BarePlayer Player(std::string_view name) { return BareHttpClient(server.backend_port()).LogIn(name); }
  BareRoomClient Connect(std::string_view name) { return {server.room_port(), Player(name)}; }

  static void Create(BareRoomClient& client, std::string name = "room") {
    RoomOptions options;
    options.Name = std::move(name);
    options.MaxPlayer = 4;
    options.CustomRoomProperties = {{"MainGame", kGameName}, {"GameVariant", "A+1"}, {"Joinable", "1"}};
    options.CustomPropertiesForLobby = {"MainGame", "GameVariant", "Joinable"};
    client.Request(Keys::CreateRoom, options.GetRawString());
    client.Await(Keys::OnMasterClientSwitched);
  }

  static std::vector<QnmNetworkMessage> Search(BareRoomClient& client, const PropertyTable& expected) {
    client.Send({RoomOptions().GetRawString(), kRoomProperties.ToText(expected), "", "Global", Keys::JoinRandomRoom});
    return client.Drain();
  }

  // The last event of the answer.
  static QnmNetworkMessage Join(BareRoomClient& client, std::string name = "room") {
    client.Request(Keys::JoinRoom, std::move(name));
    return client.Drain().back();
  }

  void Meet() {
    Create(ann);
    Join(bob);
    ann.Drain();
  }

  // Returns once both have heard the first turn.
  void BeginRound() {
    ann.Write({{"Start", "3"}, {"Joinable", "0"}});
    ann.Write({{"BoardData", Board::Opening().ToString()}, {"GameState", "NormalGame"}});
    for (BareRoomClient* client : {&ann, &bob}) {
      PropertyTable changes;
      while (!changes.Has("Turn")) changes = client->AwaitWrite();
      EXPECT_THAT(changes.Get("Turn"), AnyOf("1", "2"));
    }
  }

  // The results that the server has declared to a client since it was last read.
  static std::vector<std::string> Results(BareRoomClient& client) {
    std::vector<std::string> results;
    for (const QnmNetworkMessage& event : client.Drain()) {
      if (event.keyCode != Keys::OnRoomPropertiesUpdate) continue;
      const PropertyTable changes = kRoomProperties.Parse(event.content).value();
      if (changes.Has("ServerSideWinner")) results.push_back(changes.Get("ServerSideWinner"));
    }
    return results;
  }

  void AwaitStatus(const std::string& line) {
    while (server.Admin({"status"}).find(line) == std::string::npos)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  TestServer server;
  BareRoomClient ann = Connect("ann");
  BareRoomClient bob = Connect("bob");
};

TEST_F(RoomServerTest, PlayersMeetAndEachEventGoesOnlyToThoseItConcerns) {
  BareRoomClient eve = Connect("eve");
  Create(ann);
  EXPECT_THAT(KeysOf(Search(eve, {{"GameVariant", "B+1"}})), ElementsAre(Keys::OnJoinedRoomFailed));

  const auto joined = Search(bob, {{"GameVariant", "A+1"}, {"Joinable", "1"}, {"MainGame", kGameName}});
  ASSERT_THAT(KeysOf(joined),
              ElementsAre(Keys::OnPlayerPropertiesUpdated, Keys::OnJoinedRoomSuccess, Keys::OnMasterClientSwitched));
  EXPECT_EQ(Seats(joined.back()), "1* 2");
  EXPECT_THAT(KeysOf(ann.Drain()),
              ElementsAre(Keys::OnPlayerPropertiesUpdated, Keys::OnPlayerEnteredRoom, Keys::OnMasterClientSwitched));

  bob.Write({{"Joinable", "1"}, {"Dice1", "3_True_False"}});
  bob.Request(Keys::InRoomMessage, "25Σ40");
  EXPECT_THAT(KeysOf(bob.Drain()), ElementsAre(Keys::OnRoomPropertiesUpdate));
  EXPECT_EQ(ann.AwaitWrite(), (PropertyTable{{"Joinable", "1"}, {"Dice1", "3_True_False"}}));
  EXPECT_EQ(ann.Await(Keys::InRoomMessage).content, "25Σ40");
  EXPECT_THAT(eve.Drain(), IsEmpty());
}

TEST_F(RoomServerTest, ASeatLeftBeforeTheStartIsFreedAndAnEmptyRoomGoes) {
  Meet();
  ann.Request(Keys::LeaveRoom);
  EXPECT_EQ(ann.Await(Keys::OnLeftRoom).content2, "");
  const auto heard = bob.Drain();
  ASSERT_THAT(KeysOf(heard), ElementsAre(Keys::OnPlayerLeftRoom, Keys::OnMasterClientSwitched));
  EXPECT_EQ(Seats(heard.back()), "2*");

  BareRoomClient eve = Connect("eve");
  EXPECT_EQ(Seats(Join(eve)), "2* 1");
  eve.connection().Close();
  bob.connection().Close();
  AwaitStatus("rooms=0");
}

TEST_F(RoomServerTest, OnlyItsPlayersReturnToAStartedMatch) {
  Meet();
  BeginRound();
  ann.connection().Close();
  bob.Await(Keys::OnPlayerLeftRoom);

  BareRoomClient eve = Connect("eve");
  EXPECT_EQ(Join(eve).keyCode, Keys::OnJoinedSpecificRoomFailed);
  EXPECT_THAT(KeysOf(Search(eve, {})), ElementsAre(Keys::OnJoinedRoomFailed));

  bob.connection().Close();
  AwaitStatus("players=1");
  BareRoomClient ann_again = Connect("ann");
  const QnmNetworkMessage back = Join(ann_again);
  EXPECT_EQ(Seats(back), "1*");
  EXPECT_EQ(RoomIn(back).settings.CustomRoomProperties.Get("BoardData"), Board::Opening().ToString());
}

TEST_F(RoomServerTest, ANewConnectionTakesOverFromOneThatStillSeemsAlive) {
  Meet();
  BeginRound();
  BareRoomClient ann_again = Connect("ann");
  ann.AwaitClose();
  EXPECT_EQ(Seats(Join(ann_again)), "2* 1");
  EXPECT_THAT(KeysOf(bob.Drain()),
              ElementsAre(Keys::OnPlayerLeftRoom, Keys::OnMasterClientSwitched, Keys::OnPlayerPropertiesUpdated,
                          Keys::OnPlayerEnteredRoom, Keys::OnMasterClientSwitched));
}

TEST_F(RoomServerTest, EachRoundHasOneResult) {
  Meet();
  for (int round = 1; round <= 2; ++round) {
    BeginRound();
    ann.Write({{"BoardData", BoardNearTheEnd(1)}});
    EXPECT_THAT(Results(ann), IsEmpty());
    ann.Write({{"BoardData", BoardNearTheEnd(0)}});
    ann.Write({{"BoardData", BoardNearTheEnd(0)}});
    ann.Write({{"GameState", "GameFinished"}});
    EXPECT_THAT(Results(ann), ElementsAre("1-gammon"));
    EXPECT_THAT(Results(bob), ElementsAre("1-gammon"));
  }
  BareRoomClient bob_again = Connect("bob");
  EXPECT_EQ(RoomIn(Join(bob_again)).settings.CustomRoomProperties.Get("GameState"), "GameFinished");
}

TEST_F(RoomServerTest, AForfeitGoesAgainstWhoeverGaveUpInThisRoundElseTheSeatOnTurnWhoAloneCannotComeBack) {
  Meet();
  BeginRound();
  ann.Write({{"Turn", "2"}, {"ManualDc", Player("ann").id}});
  ann.Drain();
  bob.Write({{"GameState", "GameFinished"}});
  EXPECT_THAT(Results(bob), ElementsAre("2-normal"));
  ann.Write({{"GameState", "GameFinished"}});
  EXPECT_THAT(Results(ann), ElementsAre("2-normal"));

  BeginRound();
  ann.Write({{"Turn", "2"}, {"BoardData", BoardNearTheEnd(3)}});
  ann.Write({{"GameState", "GameFinished"}});
  EXPECT_THAT(Results(ann), ElementsAre("1-gammon"));

  BareRoomClient bob_again = Connect("bob");
  bob.AwaitClose();
  EXPECT_EQ(Join(bob_again).keyCode, Keys::OnJoinedSpecificRoomFailed);
  BareRoomClient ann_again = Connect("ann");
  ann.AwaitClose();
  const QnmNetworkMessage back = Join(ann_again);
  EXPECT_EQ(Seats(back), "1*");
  EXPECT_EQ(RoomIn(back).settings.CustomRoomProperties.Get("ServerSideWinner"), "1-gammon");
}

// Who gives up while the rival is away, and plays on elsewhere, leaves the room to the rival.
TEST_F(RoomServerTest, TheWinnerOfAForfeitFindsTheRoomAfterTheLoserHasMovedOn) {
  Meet();
  BeginRound();
  ann.connection().Close();
  bob.Await(Keys::OnPlayerLeftRoom);
  bob.Write({{"ManualDc", Player("bob").id}, {"GameState", "GameFinished"}});
  EXPECT_THAT(Results(bob), ElementsAre("1-normal"));
  bob.Request(Keys::LeaveRoom);
  bob.Await(Keys::OnLeftRoom);
  Create(bob, "alone");
  bob.Write({{"FakePlayerData", "2"}, {"Start", "3"}});
  bob.Request(Keys::LeaveRoom);
  bob.Await(Keys::OnLeftRoom);
  // Time enough for a room forsaken by its keeper to go.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  BareRoomClient ann_again = Connect("ann");
  const QnmNetworkMessage back = Join(ann_again);
  ASSERT_NE(back.keyCode, Keys::OnJoinedSpecificRoomFailed);
  EXPECT_EQ(Seats(back), "1*");
  EXPECT_EQ(RoomIn(back).settings.CustomRoomProperties.Get("ServerSideWinner"), "1-normal");
}

TEST_F(RoomServerTest, AgainstAFakePlayerItDeclaresTheWinnerButDrawsNoTurn) {
  BareRoomClient solo = Connect("solo");
  Create(solo, "solo");
  solo.Write({{"FakePlayerData", "2"}, {"Start", "3"}, {"GameState", "NormalGame"}});
  solo.Drain();
  Meet();
  BeginRound();  // Its draw was due after the other room's.
  EXPECT_THAT(solo.Drain(), IsEmpty());
  solo.Write({{"BoardData", BoardNearTheEnd(0)}});
  EXPECT_THAT(Results(solo), ElementsAre("1-gammon"));
}

TEST_F(RoomServerTest, AClientCannotSpeakForTheServerOrForAnother) {
  Meet();
  bob.Write({{"ServerSideWinner", "2-backgammon"}});
  bob.Write({{"ManualDc", Player("ann").id}, {"Turn", "1"}});
  EXPECT_EQ(ann.AwaitWrite(), (PropertyTable{{"Turn", "1"}}));

  bob.Request(Keys::UpdatePlayerProperties, "id*1|Name*Bob|UniqueId*" + Player("ann").id);
  EXPECT_EQ(RoomIn(ann.Await(Keys::OnPlayerPropertiesUpdated)).members[1].properties,
            (PropertyTable{{"id", "2"}, {"Name", "Bob"}, {"UniqueId", Player("bob").id}}));
}

TEST_F(RoomServerTest, AMisbehavingConnectionCostsOnlyItself) {
  Meet();
  const BarePlayer eve = Player("eve");
  const std::string ann_id = Player("ann").id;
  const auto as_eve = [&](QnmNetworkMessage message) {
    return [&eve, message](BareRoomClient& client) {
      client.ShowCredential("nakama:" + eve.token);
      client.Send({kGameName, "Request", eve.id, "Global", Keys::UniqueId});
      client.Send(message);
    };
  };
  const std::function<void(BareRoomClient&)> misdeeds[] = {
      [](auto& client) { client.connection().Send("GET / HTTP/1.1\r\n\r\n"); },
      [](auto& client) { client.connection().Send(std::string("\x01\x00\x01\x00", 4)); },
      [&](auto& client) {
        client.Send({kGameName, "Request", ann_id, "Global", Keys::UniqueId});
      },
      [&](auto& client) { client.ShowCredential("nakama:" + eve.token + "x"); },
      [&](auto& client) { client.ShowCredential("nakama:" + eve.refresh_token); },
      [&](auto& client) { client.ShowCredential("playfab:" + eve.token); },
      as_eve({kGameName, "Request", ann_id, "Global", Keys::UniqueId}),
      as_eve({ann_id, "", eve.id, "ServerMessage", Keys::StorePlayfabId}),
      as_eve({"Name*Eve{x∩7", "Request", "", "Global", Keys::UpdatePlayerProperties}),
      as_eve({"Name*" + std::string(5000, 'e'), "Request", "", "Global", Keys::UpdatePlayerProperties}),
  };
  for (const auto& misdeed : misdeeds) {
    BareRoomClient client(server.room_port());
    misdeed(client);
    client.AwaitClose();
  }
  EXPECT_THAT(server.LogText(), testing::Not(AnyOf(HasSubstr("has not identified"), HasSubstr(eve.token))));
  ann.Write({{"Turn", "2"}});
  EXPECT_EQ(Seats(bob.Await(Keys::OnRoomPropertiesUpdate)), "1* 2");
}

TEST_F(RoomServerTest, AClientThatNeverReadsIsClosed) {
  Meet();
  bool bob_has_left = false;
  for (int i = 0; i < 10'000 && !bob_has_left; ++i) {
    ann.Request(Keys::InRoomMessage, std::string(8000, 'x'));
    bob_has_left = !ann.Drain().empty();
  }
  EXPECT_TRUE(bob_has_left);
  EXPECT_THAT(server.LogText(), HasSubstr("does not read"));
}

TEST_F(RoomServerTest, OnlyListedPlayersPauseTheServer) {
  Create(ann);
  bob.Request(Keys::PauseServer);
  EXPECT_EQ(Join(bob).keyCode, Keys::OnMasterClientSwitched);

  const BarePlayer boss = Player("boss");
  TestServer listing({"--backend", server.backend_url(), "--may-pause", boss.id});
  BareRoomClient client(listing.room_port(), boss);
  client.Request(Keys::PauseServer);
  EXPECT_EQ(Join(client).keyCode, Keys::ServerIsPaused);
}

TEST_F(RoomServerTest, NothingIsKeptForEver) {
  TestServer hasty({"--backend", server.backend_url(), "--patience", "3", "--empty-room-life", "1"});
  BareRoomClient nameless(hasty.room_port());
  BareRoomClient silent(hasty.room_port(), Player("ann"));
  Create(silent);
  silent.Write({{"Start", "3"}});
  nameless.AwaitClose();
  silent.AwaitClose();
  EXPECT_THAT(hasty.LogText(), testing::AllOf(HasSubstr("has not identified"), HasSubstr("fallen silent")));
  while (!hasty.Admin({"status"}).ends_with("rooms=0")) std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace dicehaven
