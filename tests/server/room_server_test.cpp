/*
 * Plays whole matches against a running server through bare clients that send the game's own
 * messages. The fixture connects ann and bob; Meet seats them in one room, and BeginRound must
 * follow before a turn can be played. A Mirror rebuilds the match from the server's echoes and
 * picks the next legal move, which PlayTurn writes and compares with what comes back. Drain
 * returns once the server has served what was sent before it, so a test can also tell that nothing
 * was heard. Refusals are checked in the server's log.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "protocol/op_codes.h"
#include "protocol/turn_clock.h"
#include "rules/moves.h"
#include "rules/result.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace room_server_test {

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

// Room events carry the whole room as text in content2; value() throws if it cannot be parsed.
RoomText RoomIn(const QnmNetworkMessage& event) { return RoomText::Parse(event.content2).value(); }

// "1* 2": the members' seats in order, the master's with a star.
std::string Seats(const QnmNetworkMessage& event) {
  std::string seats;
  for (const PlayerText& member : RoomIn(event).members) {
    seats += (seats.empty() ? "" : " ") + member.properties.Get("id") + (member.isMaster ? "*" : "");
  }
  return seats;
}

// What a write of a roll says: a double of sixes, whoever draws it.
PropertyTable RollOfSixes(const std::string& roller) {
  PropertyTable roll = {{"LastRoller", roller}};
  for (int id = 1; id <= 4; ++id) roll.Set("Dice" + std::to_string(id), "6_True_True");
  return roll;
}

// All four dice at zero with both flags down: this goes with a turn that is passed.
PropertyTable ClearedDice() {
  PropertyTable dice;
  for (int id = 1; id <= 4; ++id) dice.Set("Dice" + std::to_string(id), "0_False_False");
  return dice;
}

// The match as the echoes tell it, and the honest next move in it.
struct Mirror {
  // Takes over the keys that are present and keeps the rest, so partial changes can be fed in one
  // after another. The turn stays empty until a first turn is heard, and a result stays until the
  // whole mirror is reset.
  void Hear(const PropertyTable& changes) {
    if (const auto text = changes.Find("BoardData")) board = Board::Parse(*text).value();
    if (const auto text = changes.Find("Turn")) turn = SeatWithId(std::stoi(*text));
    for (int id = 1; id <= 4; ++id) {
      if (const auto text = changes.Find("Dice" + std::to_string(id))) roll[id] = Die::Parse(*text).value();
    }
    if (const auto text = changes.Find("ServerSideWinner")) result = *text;
  }

  // The step with the highest die from the lowest place that can move; the turn's end when there is none.
  PropertyTable NextMove() const {
    // The turn must be known by now, as it is read without a check.
    const std::vector<Place> sources = Sources(board, *turn, roll);
    if (sources.empty()) {
      PropertyTable pass = ClearedDice();
      pass.Set("Turn", std::to_string(SeatId(Rival(*turn))));
      return pass;
    }
    // A step may use up more than one die, so each die it names is written as played: its number
    // stays and its flags go down.
    const Steps steps = StepWithHighestDie(board, *turn, sources.front(), roll);
    PropertyTable move = {{"BoardData", AfterSteps(board, sources.front(), steps).ToString()}};
    for (const TempoMoveOpt& step : steps) {
      move.Set("Dice" + std::to_string(step.diceId), Die{.number = roll[step.diceId].number}.ToString());
    }
    return move;
  }

  Board board = Board::Opening();
  Roll roll;
  std::optional<Seat> turn;
  std::string result;
};

class RoomServerTest : public testing::Test {
 protected:
  // The server is declared before the two clients, since they connect to it while the fixture is
  // being built.
  explicit RoomServerTest(TestServer::Words options = {}) : server(std::move(options)) {}

  // Logging in again under the same name gives the same player, so Player("ann").id names the one
  // whom the ann client plays as. Connect relies on this to bring a player back on a new
  // connection.
  BarePlayer Player(std::string_view name) { return BareHttpClient(server.backend_port()).LogIn(name); }
  BareRoomClient Connect(std::string_view name) { return {server.room_port(), Player(name)}; }

  // The switch of the master is the last event of entering a room, so waiting for it leaves none
  // of the creation behind.
  static void Create(BareRoomClient& client, std::string name = "room") {
    RoomOptions options;
    options.Name = std::move(name);
    options.MaxPlayer = 4;
    options.CustomRoomProperties = {{"MainGame", kGameName}, {"GameVariant", "A+1"}, {"Joinable", "1"}};
    options.CustomPropertiesForLobby = {"MainGame", "GameVariant", "Joinable"};
    client.Request(Keys::CreateRoom, options.GetRawString());
    client.Await(Keys::OnMasterClientSwitched);
  }

  // Asks for any room whose listed properties match those given; an empty table asks for no
  // property in particular.
  static std::vector<QnmNetworkMessage> Search(BareRoomClient& client, const PropertyTable& expected) {
    client.Send({RoomOptions().GetRawString(), kRoomProperties.ToText(expected), "", "Global", Keys::JoinRandomRoom});
    return client.Drain();
  }

  // The last event of the answer.
  static QnmNetworkMessage Join(BareRoomClient& client, std::string name = "room") {
    // The last event is OnMasterClientSwitched when the client was seated, and
    // OnJoinedSpecificRoomFailed when it was not.
    client.Request(Keys::JoinRoom, std::move(name));
    return client.Drain().back();
  }

  // Ann creates the room, so she holds seat 1 and is the master, and Bob gets seat 2. Ann's queue
  // is emptied of his arrival, so that later checks see just what follows.
  void Meet() {
    Create(ann);
    Join(bob);
    ann.Drain();
  }

  // Returns once both have heard the first turn.
  void BeginRound(const PropertyTable& start = {{"Start", "3"}, {"Joinable", "0"}}) {
    // The mirror is reset because it would otherwise keep the last round's result, and
    // PlayToTheEnd would stop at once.
    mirror = {};
    ann.Write(start);
    // Ann writes no turn: the server draws it once the opening board and the state of the game are
    // in. The loop below skips the echoes that come before that draw.
    ann.Write({{"BoardData", Board::Opening().ToString()}, {"GameState", "NormalGame"}});
    for (BareRoomClient* client : {&ann, &bob}) {
      PropertyTable changes;
      while (!changes.Has("Turn")) changes = client->AwaitWrite();
      EXPECT_THAT(changes.Get("Turn"), AnyOf("1", "2"));
      mirror.Hear(changes);
    }
  }

  // Ann is cut off in the round, and Bob gives up and leaves the room while she is away.
  void BobGivesUpAndLeavesWhileAnnIsAway() {
    // The room ends up empty with a result in ann's favour, which tests of her return start from.
    // Bob has to hear that she is gone before he gives up, or the two events could arrive in
    // either order.
    Meet();
    BeginRound();
    ann.connection().Close();
    bob.Await(Keys::OnPlayerLeftRoom);
    bob.Write({{"ManualDc", Player("bob").id}, {"GameState", "GameFinished"}});
    EXPECT_THAT(Results(bob), ElementsAre("1-normal"));
    bob.Request(Keys::LeaveRoom);
    bob.Await(Keys::OnLeftRoom);
  }

  // Ann holds seat 1 and Bob seat 2.
  BareRoomClient& OnTurn() { return mirror.turn == Seat::One ? ann : bob; }
  BareRoomClient& OffTurn() { return mirror.turn == Seat::One ? bob : ann; }

  // Writes, and returns what all have heard of it once the server has handled it.
  PropertyTable Tell(BareRoomClient& writer, const PropertyTable& changes, BareRoomClient* other = nullptr) {
    // A refused write comes back to the writer with the values the room still holds, so the result
    // then lacks the new ones and callers see the refusal by comparing. The mirror hears the same
    // echo and stays true to the server either way.
    writer.Write(changes);
    PropertyTable heard;
    for (const QnmNetworkMessage& event : writer.Drain()) {
      if (event.keyCode == Keys::OnRoomPropertiesUpdate) heard.Merge(kRoomProperties.Parse(event.content).value());
    }
    // The other player's events are thrown away here, so a later look at that client shows nothing
    // of this write.
    if (other) other->Drain();
    mirror.Hear(heard);
    return heard;
  }

  // The seat on turn rolls and plays its roll out; for the computer's seat the master writes.
  void PlayTurn(BareRoomClient& writer, BareRoomClient* other) {
    // The roll is asked for as sixes, but the mirror plays on with the dice in the echo.
    const std::string rolled = Tell(writer, RollOfSixes("roller"), other).Get("Dice1");
    ASSERT_FALSE(rolled.empty());
    // At most four dice are played and then the turn is passed, which makes five writes.
    for (int writes = 0; writes < 5 && mirror.result.empty(); ++writes) {
      const PropertyTable move = mirror.NextMove();
      const PropertyTable heard = Tell(writer, move, other);
      ASSERT_TRUE(heard.Includes(move)) << kRoomProperties.ToText(move) << " is refused";
      if (move.Has("Turn")) return;
    }
  }

  // Returns the result.
  std::string PlayToTheEnd() {
    // The bound keeps a match that gets nowhere from running for ever; the result is then empty
    // and the caller's check fails.
    for (int turns = 0; turns < 1000 && mirror.result.empty(); ++turns) {
      PlayTurn(OnTurn(), &OffTurn());
      // A failed ASSERT leaves only the function it stands in, so the failure has to be looked for
      // here.
      if (testing::Test::HasFatalFailure()) return "";
    }
    return mirror.result;
  }

  // Nothing is stored, and the writer alone hears what the room still holds of those keys.
  void ExpectRefused(BareRoomClient& writer, const PropertyTable& changes, const std::string& reason) {
    // The other fixture client must hear nothing at all, so events from earlier steps have to be
    // drained before this is called. What the writer hears is compared with the room text in the
    // same event, which shows that the room kept its values.
    writer.Write(changes);
    for (const QnmNetworkMessage& event : writer.Drain()) {
      if (event.keyCode != Keys::OnRoomPropertiesUpdate) continue;
      const PropertyTable heard = kRoomProperties.Parse(event.content).value();
      EXPECT_TRUE(RoomIn(event).settings.CustomRoomProperties.Includes(heard)) << reason;
    }
    EXPECT_THAT((&writer == &ann ? bob : ann).Drain(), IsEmpty()) << reason;
    EXPECT_THAT(server.LogText(), HasSubstr("is refused: " + reason));
  }

  // The results that the server has declared to a client since it was last read.
  static std::vector<std::string> Results(BareRoomClient& client) {
    // This empties the client's queue: other events are dropped, and a second call reports only
    // what came since.
    std::vector<std::string> results;
    for (const QnmNetworkMessage& event : client.Drain()) {
      if (event.keyCode != Keys::OnRoomPropertiesUpdate) continue;
      const PropertyTable changes = kRoomProperties.Parse(event.content).value();
      if (changes.Has("ServerSideWinner")) results.push_back(changes.Get("ServerSideWinner"));
    }
    return results;
  }

  // A closed connection and the end of a room reach the server in their own time, so the status is
  // asked again every 50 ms for up to ten seconds.
  static void AwaitStatus(const TestServer& server, const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.Admin({"status"}).find(line) == std::string::npos) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "never: " << line;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  void AwaitStatus(const std::string& line) { AwaitStatus(server, line); }

  TestServer server;
  Mirror mirror;
  BareRoomClient ann = Connect("ann");
  BareRoomClient bob = Connect("bob");
};

// A room that no search finds, as a friend's, is known by its name alone, and a name can be guessed: it seats only the
// player whom its creator invited into it by name over the chat.
TEST_F(RoomServerTest, AHiddenFriendsRoomSeatsOnlyThePlayerItsCreatorInvited) {
  const BarePlayer ann_player = Player("ann"), bob_player = Player("bob");
  // These clients hide the fixture's ann and bob. They are connected anew as the same players
  // because the invitation needs the ids of both.
  BareRoomClient ann(server.room_port(), ann_player), bob(server.room_port(), bob_player), eve = Connect("eve");
  RoomOptions options;
  options.Name = "friends";
  options.MaxPlayer = 2;
  // The room is left out of searches, so its name is the only way in.
  options.IsVisible = false;
  options.CustomRoomProperties = {{"MainGame", kGameName}, {"GameVariant", "A+1"}, {"Joinable", "0"}};
  ann.Request(Keys::CreateRoom, options.GetRawString());
  ann.Await(Keys::OnMasterClientSwitched);
  const auto joined = [](BareRoomClient& client) { return KeysOf({Join(client, "friends")}).front(); };
  EXPECT_EQ(joined(eve), Keys::OnJoinedSpecificRoomFailed) << "nobody is invited yet";

  // The invitation is a whisper that names the room, the chat word and the creator's id, addressed
  // to bob. The drain after it makes sure that the server has handled it before eve tries again.
  ann.Send({"friends|" + std::string(kFriendRoomChatWord) + "|" + ann_player.id, "", "", bob_player.id, Keys::Whisper});
  ann.Drain();
  EXPECT_EQ(joined(eve), Keys::OnJoinedSpecificRoomFailed) << "another is invited";
  EXPECT_EQ(joined(bob), Keys::OnMasterClientSwitched) << "the one invited is seated";
  EXPECT_THAT(server.LogText(), HasSubstr("is kept out of the hidden room friends"));
}

// Eve stays outside the room throughout and must hear nothing of it. Her search asks for another
// variant than the room's and fails, while bob's search matches all three listed properties.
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

  bob.Write({{"Joinable", "1"}, {"LastRoller", "bob"}});
  bob.Request(Keys::InRoomMessage, "25Σ40");
  // A writer hears the echo of its own properties but not its own message, while ann hears both.
  EXPECT_THAT(KeysOf(bob.Drain()), ElementsAre(Keys::OnRoomPropertiesUpdate));
  EXPECT_EQ(ann.AwaitWrite(), (PropertyTable{{"Joinable", "1"}, {"LastRoller", "bob"}}));
  EXPECT_EQ(ann.Await(Keys::InRoomMessage).content, "25Σ40");
  EXPECT_THAT(eve.Drain(), IsEmpty());
}

TEST_F(RoomServerTest, ASeatLeftBeforeTheStartIsFreedAndAnEmptyRoomGoes) {
  Meet();
  ann.Request(Keys::LeaveRoom);
  // The one who left is given no room text, since there is no room for it any more.
  EXPECT_EQ(ann.Await(Keys::OnLeftRoom).content2, "");
  const auto heard = bob.Drain();
  ASSERT_THAT(KeysOf(heard), ElementsAre(Keys::OnPlayerLeftRoom, Keys::OnMasterClientSwitched));
  EXPECT_EQ(Seats(heard.back()), "2*");

  BareRoomClient eve = Connect("eve");
  // Eve takes the seat that ann freed, yet comes second in the list and does not become the
  // master.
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

  // Both players are now cut off and the one player left is eve, who is in no room. The started
  // match is kept all the same, so ann finds seat 1 and the board again, and is the master because
  // she is alone.
  bob.connection().Close();
  AwaitStatus("players=1");
  BareRoomClient ann_again = Connect("ann");
  const QnmNetworkMessage back = Join(ann_again);
  EXPECT_EQ(Seats(back), "1*");
  EXPECT_EQ(RoomIn(back).settings.CustomRoomProperties.Get("BoardData"), Board::Opening().ToString());
}

// The server closes the older connection when the same player connects again. Ann keeps seat 1,
// but her absence has made bob the master, and he stays so. To him it looks like a player leaving
// and coming back.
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

TEST_F(RoomServerTest, EachRoundIsPlayedByTheRulesAndHasOneResultAndTheNextComesOnlyAtARematchBothAccepted) {
  Meet();
  for (int round = 1; round <= 2; ++round) {
    BeginRound(round == 1 ? PropertyTable{{"Start", "3"}, {"Joinable", "0"}} : PropertyTable{{"Start", "1"}});
    const std::string result = PlayToTheEnd();
    ASSERT_THAT(result, testing::MatchesRegex("[12]-(normal|gammon|backgammon)"));
    // The board was built from the echoes alone, so this compares the server's result with the
    // rules applied to the same position.
    EXPECT_EQ(result, ResultOnBoard(mirror.board)->ToString());
    // Both games report the end of the round as well, which must not bring a second result.
    ann.Write({{"GameState", "GameFinished"}});
    bob.Write({{"GameState", "GameFinished"}});
    EXPECT_THAT(Results(ann), IsEmpty());
    EXPECT_THAT(Results(bob), IsEmpty());

    // A new start is tried before the request and again after it. Only ann's acceptance opens the
    // way, and then the next pass of the loop starts its round with this same write.
    ExpectRefused(ann, {{"Start", "1"}}, "no rematch was agreed");
    bob.Request(Keys::InRoomMessage, dicehaven::InRoomMessage{OpCodes::RequestRematch, "RematchRequest"}.ToText());
    ExpectRefused(ann, {{"Start", "1"}}, "no rematch was agreed");
    ann.Request(Keys::InRoomMessage, dicehaven::InRoomMessage{OpCodes::AcceptedRematch, "RematchAccept"}.ToText());
    ann.Write({{"Rematch", "1"}});
    EXPECT_EQ(bob.AwaitWrite(), (PropertyTable{{"Rematch", "1"}}));
  }
  BareRoomClient bob_again = Connect("bob");
  EXPECT_EQ(RoomIn(Join(bob_again)).settings.CustomRoomProperties.Get("GameState"), "GameFinished");
}

TEST_F(RoomServerTest, AForfeitGoesAgainstWhoeverGaveUpWhoAloneCannotComeBack) {
  Meet();
  BeginRound();
  ann.Write({{"Turn", "2"}, {"ManualDc", Player("ann").id}});
  // Ann's queue is emptied after she gives up, and she still hears the result further down. So the
  // result is declared when the end of the round is written, not when the player gives up.
  ann.Drain();
  bob.Write({{"GameState", "GameFinished"}});
  EXPECT_THAT(Results(bob), ElementsAre("2-normal"));
  ann.Write({{"GameState", "GameFinished"}});
  // One entry shows that ann's own report of the end did not declare the result again.
  EXPECT_THAT(Results(ann), ElementsAre("2-normal"));

  BareRoomClient ann_again = Connect("ann");
  ann.AwaitClose();
  EXPECT_EQ(Join(ann_again).keyCode, Keys::OnJoinedSpecificRoomFailed);
  BareRoomClient bob_again = Connect("bob");
  bob.AwaitClose();
  const QnmNetworkMessage back = Join(bob_again);
  EXPECT_EQ(Seats(back), "2*");
  EXPECT_EQ(RoomIn(back).settings.CustomRoomProperties.Get("ServerSideWinner"), "2-normal");
}

// Who gives up while the rival is away, and plays on elsewhere, leaves the room to the rival.
TEST_F(RoomServerTest, TheWinnerOfAForfeitFindsTheRoomAfterTheLoserHasMovedOn) {
  ASSERT_NO_FATAL_FAILURE(BobGivesUpAndLeavesWhileAnnIsAway());
  // Bob starts a second match against the computer and leaves that too. Two rooms in the status
  // show that his moving on has not removed the first one.
  Create(bob, "alone");
  bob.Write({{"FakePlayerData", "2"}, {"Start", "3"}});
  bob.Request(Keys::LeaveRoom);
  bob.Await(Keys::OnLeftRoom);
  AwaitStatus("rooms=2");

  BareRoomClient ann_again = Connect("ann");
  const QnmNetworkMessage back = Join(ann_again);
  ASSERT_NE(back.keyCode, Keys::OnJoinedSpecificRoomFailed);
  EXPECT_EQ(Seats(back), "1*");
  EXPECT_EQ(RoomIn(back).settings.CustomRoomProperties.Get("ServerSideWinner"), "1-normal");
}

// The master plays for the computer, by the same rules; only the board decides.
TEST_F(RoomServerTest, AgainstTheComputerTheMasterGivesTheFirstTurnAndOnlyTheBoardDeclaresTheWinner) {
  // Each of the two properties marks seat 2 as played by the computer, and the whole match is run
  // once with each.
  for (const char* seats : {"FakePlayerData", "BotData"}) {
    BareRoomClient solo = Connect(std::string("solo") + seats);
    Create(solo, seats);
    solo.Write({{seats, "2"}, {"Start", "3"}});
    solo.Write({{"BoardData", Board::Opening().ToString()}, {"GameState", "NormalGame"}});
    solo.Drain();
    // The other room is needed just once, as a measure of time: when its first turn has been
    // drawn, a draw in the solo room would have come too. Hearing nothing there shows that the
    // turn is left to the master.
    if (seats == std::string("FakePlayerData")) {
      Meet();
      BeginRound();  // Its draw was due after the other room's.
      EXPECT_THAT(solo.Drain(), IsEmpty());
    }

    mirror = {};
    // The computer's seat begins, so the first writes the master makes are for a seat that is not
    // its own.
    Tell(solo, {{"Turn", "2"}});
    ASSERT_EQ(mirror.turn, Seat::Two);
    ASSERT_NO_FATAL_FAILURE(PlayTurn(solo, nullptr));
    for (int turns = 0; turns < 1000 && mirror.result.empty(); ++turns) {
      ASSERT_NO_FATAL_FAILURE(PlayTurn(solo, nullptr));
    }
    EXPECT_EQ(mirror.result, ResultOnBoard(mirror.board)->ToString()) << seats;
  }
}

// Its answer to a double is the master's to give, so the master's word ends the round, and nobody is declared.
TEST_F(RoomServerTest, AgainstTheComputerTheMastersEndOfTheRoundDeclaresNoWinner) {
  BareRoomClient solo = Connect("solo");
  Create(solo, "solo");
  solo.Write({{"FakePlayerData", "2"}, {"Start", "3"}});
  solo.Write({{"BoardData", Board::Opening().ToString()}, {"GameState", "NormalGame"}});
  solo.Write({{"Turn", "1"}});
  solo.Drain();
  // The roll refused below shows that this closed the round although no winner was declared.
  solo.Write({{"GameState", "GameFinished"}});
  EXPECT_THAT(Results(solo), IsEmpty());
  ExpectRefused(solo, RollOfSixes("solo"), "\"Dice1\" is written outside a round");
}

// The master's game tells the room of its double and of the computer's answer, so the server's clock waits while the
// computer thinks and gives a whole turn again after the take, as the game does. At this turbo table the player's turn
// and reserve, had its clock run on from the turn's start, would be out after 42 s.
TEST_F(RoomServerTest, AgainstTheComputerADoubleTakenAfterItsThinkingCostsThePlayerNoTime) {
  BareRoomClient solo = Connect("solo");
  Create(solo, "solo");
  // This table plays with the turbo clock, which gives 10 seconds a turn. With 30 of reserve and 2
  // of grace that makes the 42 seconds.
  solo.Write({{"BotData", "2"}, {"SRD_TableId", "8"}, {"Start", "3"}});
  solo.Write({{"BoardData", Board::Opening().ToString()}, {"GameState", "NormalGame"}});
  mirror = {};
  Tell(solo, {{"Turn", "1"}});
  ASSERT_EQ(mirror.turn, Seat::One);
  const auto turn_start = std::chrono::steady_clock::now();

  std::vector<std::string> results;
  // Collects the results while it waits. Each look also exchanges messages with the server, so the
  // client does not fall silent in the meantime.
  const auto wait_until = [&](std::chrono::seconds since_start) {
    while (std::chrono::steady_clock::now() < turn_start + since_start) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      for (std::string& result : Results(solo)) results.push_back(std::move(result));
    }
  };
  solo.Request(Keys::InRoomMessage, dicehaven::InRoomMessage{OpCodes::Bet, "ProposingDoubleStack"}.ToText());
  wait_until(std::chrono::seconds(6));
  solo.Request(Keys::InRoomMessage, dicehaven::InRoomMessage{OpCodes::Bet, "TakeDoubleStack"}.ToText());
  // Second 44 is past the 42 at which a clock left running would have ended the round. The take at
  // 6 s starts the turn again, and that one lasts until 6 + 42 = 48 s.
  wait_until(std::chrono::seconds(44));
  EXPECT_THAT(results, IsEmpty());
  // Both halves of the double were accepted, so the quiet result is not owed to a refused message.
  EXPECT_THAT(server.LogText(), testing::Not(HasSubstr("is refused")));
  ASSERT_NO_FATAL_FAILURE(PlayTurn(solo, nullptr));
  EXPECT_EQ(mirror.turn, Seat::Two);
}

// A game back in the match asks for the clock, and hears the server's; no player tells another a clock.
TEST_F(RoomServerTest, TheServerAloneTellsTheClockOfTheTurn) {
  Meet();
  BeginRound();
  // Enough for the clock to have moved: 30 - 1.2 = 28.8 seconds are left, told as 29 at most. The
  // lower bound of 25 allows for a slow machine.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  const auto ask = [](BareRoomClient& asker) {
    asker.Request(Keys::InRoomMessage, dicehaven::InRoomMessage{OpCodes::TurnTime, "Request"}.ToText());
    const auto answer = dicehaven::InRoomMessage::Parse(asker.Await(Keys::InRoomMessage).content);
    EXPECT_EQ(answer.value().op_code, OpCodes::TurnTime);
    return TurnClock::Parse(answer.value().text).value();
  };
  const TurnClock clock = ask(OffTurn());
  EXPECT_THAT(clock.seconds, testing::AllOf(testing::Ge(25), testing::Le(29)));
  EXPECT_FALSE(clock.in_reserve);
  EXPECT_THAT(clock.reserves, ElementsAre(30, 30));
  EXPECT_THAT(OnTurn().Drain(), IsEmpty()) << "the question goes to the server alone";

  // A player on turn tries to tell the rival that no time is left. Neither client hears it, and it
  // shows only in the log.
  OnTurn().Request(Keys::InRoomMessage, dicehaven::InRoomMessage{OpCodes::TurnTime, "0_ExtraTime_0_0"}.ToText());
  EXPECT_THAT(OnTurn().Drain(), IsEmpty());
  EXPECT_THAT(OffTurn().Drain(), IsEmpty());
  EXPECT_THAT(server.LogText(), HasSubstr("a turn time from seat"));
}

// Each cheat is tried at the moment its rule applies: by the wrong seat, before the roll, after
// the roll, and after the end. The match is then played out from the same mirror, which would fail
// if a refused write had changed the room.
TEST_F(RoomServerTest, TheCheatsOfAChangedClientAreRefusedAndTheHonestPlayerPlaysOn) {
  Meet();
  BeginRound();
  BareRoomClient& rival = OffTurn();
  const Seat rival_seat = Rival(*mirror.turn);
  // A board on which the rival has no checkers left, as if it had borne them all off.
  const Board finished = rival_seat == Seat::One ? Board::WithCheckers({}, {6, 6}) : Board::WithCheckers({19, 19}, {});
  ExpectRefused(rival, {{"BoardData", finished.ToString()}},
                fmt::format("it is the turn of seat {}", SeatId(*mirror.turn)));
  // The hindmost checkers of the seat on turn stand on 1 for seat One and on 24 for seat Two.
  // Moving one of them a single place is a modest step, refused just because nothing has been
  // rolled.
  const Place back = BarOf(*mirror.turn) == 0 ? 1 : 24;
  const Board one_step = AfterSteps(mirror.board, back, {{Ahead(*mirror.turn, back, 1), 1}});
  ExpectRefused(OnTurn(), {{"BoardData", one_step.ToString()}}, "no dice are rolled");
  ExpectRefused(rival, {{"GameState", "GameFinished"}},
                fmt::format("the clock of seat {} still runs", SeatId(*mirror.turn)));
  ExpectRefused(rival, {{"FakePlayerData", std::to_string(SeatId(*mirror.turn))}},
                "\"FakePlayerData\" is written in the middle of a round");
  ExpectRefused(OnTurn(), {{"Turn", std::to_string(SeatId(rival_seat))}}, "the turn passes after the roll");

  // Sixes are asked for, and the server's dice are what is stored.
  const PropertyTable rolled = Tell(OnTurn(), RollOfSixes("roller"), &rival);
  ASSERT_TRUE(rolled.Has("Dice1"));
  ExpectRefused(OnTurn(), RollOfSixes("roller"), "a turn has one roll");
  // A copy plays the honest next move and then offers the board after one more move. The room has
  // seen neither, so that board is too far away for the dice the write claims.
  Mirror ahead = mirror;
  ahead.Hear(ahead.NextMove());
  ExpectRefused(OnTurn(), {{"BoardData", ahead.NextMove().Get("BoardData")}},
                "the board cannot be reached with these dice");
  // Claims a six as played while the board stays as it is. If die 1 really shows a six the number
  // fits and the unchanged board gives it away; otherwise the number itself is wrong.
  ExpectRefused(OnTurn(), {{"Dice1", "6_False_False"}, {"BoardData", mirror.board.ToString()}},
                rolled.Get("Dice1") == "6_True_True" ? "the board cannot be reached with these dice"
                                                     : "a die does not match the roll");

  const std::string result = PlayToTheEnd();
  EXPECT_EQ(result, ResultOnBoard(mirror.board)->ToString());
  EXPECT_THAT(Results(ann), IsEmpty());
  ExpectRefused(ann, {{"GameState", "NormalGame"}}, "\"GameState\" is written outside a round");
  ExpectRefused(ann, {{"Start", "1"}}, "no rematch was agreed");
  ExpectRefused(bob, {{"Turn", "2"}}, "only the master starts a round");
}

// In each of 20 turns a move is played, taken back and played again, and then the roll is
// finished. This shows that taking back restores the room's state exactly, since the same move
// would be refused otherwise.
TEST_F(RoomServerTest, TheServerRollsForEveryoneAndAMoveTakenBackIsNoMoveAtAll) {
  Meet();
  BeginRound();
  int sixes = 0;
  for (int turn = 0; turn < 20; ++turn) {
    BareRoomClient& writer = OnTurn();
    // Counts the turns in which die 2 came up as the six that was asked for.
    sixes += Tell(writer, RollOfSixes("roller"), &OffTurn()).Get("Dice2") == "6_True_True";
    const Mirror before = mirror;
    const PropertyTable move = mirror.NextMove();
    // The roll allows no move, so the turn is passed at once and there is nothing to take back.
    if (!move.Has("BoardData")) {
      ASSERT_TRUE(Tell(writer, move, &OffTurn()).Has("Turn"));
      continue;
    }
    ASSERT_TRUE(Tell(writer, move, &OffTurn()).Has("BoardData"));
    // Back to the turn's start, with the die free again, and then the same move once more.
    PropertyTable undo = {{"BoardData", before.board.ToString()}};
    for (const auto& [key, value] : move) {
      // The last character of the key is the number of the die, so "Dice3" reads the number of die
      // 3 from the state before the move.
      if (key.starts_with("Dice"))
        undo.Set(key, Die{.number = before.roll[key.back() - '0'].number, .available = true}.ToString());
    }
    ASSERT_TRUE(Tell(writer, undo, &OffTurn()).Includes(undo));
    ASSERT_TRUE(Tell(writer, move, &OffTurn()).Includes(move));
    for (int writes = 0; writes < 4 && !mirror.NextMove().Has("Turn"); ++writes)
      Tell(writer, mirror.NextMove(), &OffTurn());
    ASSERT_TRUE(Tell(writer, mirror.NextMove(), &OffTurn()).Has("Turn"));
  }
  // Twenty sixes in a row would mean that the written roll is stored; fair dice do that once in 6
  // to the power of 20.
  EXPECT_LT(sixes, 20);
}

TEST(RoomServerForTests, KeepsTheRollThatTheClientWrites) {
  TestServer server({"--test-moves"});
  BareHttpClient http(server.backend_port());
  BareRoomClient solo(server.room_port(), http.LogIn("solo"));
  RoomOptions options;
  options.Name = "solo";
  solo.Request(Keys::CreateRoom, options.GetRawString());
  solo.Await(Keys::OnMasterClientSwitched);
  solo.Write({{"FakePlayerData", "2"}, {"Start", "3"}});
  solo.Write({{"BoardData", Board::Opening().ToString()}, {"GameState", "NormalGame"}});
  solo.Write({{"Turn", "1"}});
  solo.Drain();
  solo.Write(RollOfSixes("solo"));
  // Die 4 is up only in a double. The server's own dice would give this double of sixes once in 36
  // rolls.
  EXPECT_EQ(solo.AwaitWrite().Get("Dice4"), "6_True_True");
}

TEST_F(RoomServerTest, AClientCannotSpeakForTheServerOrForAnother) {
  Meet();
  bob.Write({{"ServerSideWinner", "2-backgammon"}});
  bob.Write({{"ManualDc", Player("ann").id}, {"LastRoller", "bob"}});
  // This is the first write ann hears, so nothing of the claimed winner got through. From the
  // second write the forbidden key is dropped and the other one kept: refusal goes by key.
  EXPECT_EQ(ann.AwaitWrite(), (PropertyTable{{"LastRoller", "bob"}}));
  EXPECT_THAT(server.LogText(), testing::AllOf(HasSubstr("seat 2 is refused: only the server declares the winner"),
                                               HasSubstr("seat 2 is refused: a player gives up only for itself")));

  // The name is bob's to change, but his seat number and player id are put back to what the server
  // knows.
  bob.Request(Keys::UpdatePlayerProperties, "id*1|Name*Bob|UniqueId*" + Player("ann").id);
  EXPECT_EQ(RoomIn(ann.Await(Keys::OnPlayerPropertiesUpdated)).members[1].properties,
            (PropertyTable{{"id", "2"}, {"Name", "Bob"}, {"UniqueId", Player("bob").id}}));
}

// Each misdeed runs on a connection of its own, which the server must close, while the match
// between ann and bob goes on.
TEST_F(RoomServerTest, AMisbehavingConnectionCostsOnlyItself) {
  Meet();
  const BarePlayer eve = Player("eve");
  const std::string ann_id = Player("ann").id;
  // Identifies properly as eve first, so that the message after it is what the connection is
  // closed for. The message is captured by value because it is a temporary at the call.
  const auto as_eve = [&](QnmNetworkMessage message) {
    return [&eve, message](BareRoomClient& client) {
      client.ShowCredential("nakama:" + eve.token);
      client.Send({kGameName, "Request", eve.id, "Global", Keys::UniqueId});
      client.Send(message);
    };
  };
  // Some of these send bytes that are no message, some claim ann's id without a credential, and
  // some show a changed token, the refresh token or a token under the wrong service. The string of
  // raw bytes is given its length, since it would otherwise end at the first zero.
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
  // A client closed for its silence would be logged as not identified. None is, so each was closed
  // for what it did, and the log does not repeat eve's token.
  EXPECT_THAT(server.LogText(), testing::Not(AnyOf(HasSubstr("has not identified"), HasSubstr(eve.token))));
  ann.Write({{"Pay", ""}});
  EXPECT_EQ(Seats(bob.Await(Keys::OnRoomPropertiesUpdate)), "1* 2");
}

// Bob takes nothing from his connection while ann sends 8000 characters at a time. Ann does not
// hear her own messages, so the first event she gets is that bob has left. The bound stops the
// loop after 80 million characters.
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
  // Bob is not listed, so his request has no effect and he can still join.
  bob.Request(Keys::PauseServer);
  EXPECT_EQ(Join(bob).keyCode, Keys::OnMasterClientSwitched);

  const BarePlayer boss = Player("boss");
  // The second server shares the first one's backend, so the id that boss was given there is valid
  // here too.
  TestServer listing({"--backend", server.backend_url(), "--may-pause", boss.id});
  BareRoomClient client(listing.room_port(), boss);
  client.Request(Keys::PauseServer);
  EXPECT_EQ(Join(client).keyCode, Keys::ServerIsPaused);
}

// Shortens the limits to seconds. One client does not say who it is, the other starts a match and
// then says nothing more; both are closed, and the room left empty goes as well.
TEST_F(RoomServerTest, NothingIsKeptForEver) {
  TestServer hasty({"--backend", server.backend_url(), "--patience", "3", "--empty-room-life", "1"});
  BareRoomClient nameless(hasty.room_port());
  BareRoomClient silent(hasty.room_port(), Player("ann"));
  Create(silent);
  silent.Write({{"Start", "3"}});
  nameless.AwaitClose();
  silent.AwaitClose();
  EXPECT_THAT(hasty.LogText(), testing::AllOf(HasSubstr("has not identified"), HasSubstr("fallen silent")));
  AwaitStatus(hasty, "rooms=0");
}

// A player cut off in a round has two seconds to come back here.
class RejoinTest : public RoomServerTest {
 protected:
  RejoinTest() : RoomServerTest({"--rejoin-window", "2"}) {}

  BareRoomClient Rejoin(const std::string& name) {
    BareRoomClient again = Connect(name);
    EXPECT_NE(Join(again).keyCode, Keys::OnJoinedSpecificRoomFailed);
    return again;
  }
};

// Away for longer than the window, as a phone asleep is, while the rival gave up and went: the room keeps the win for
// the one away for as long as an empty room is kept, counted from the end of that one's window.
class AsleepTest : public RoomServerTest {
 protected:
  AsleepTest() : RoomServerTest({"--rejoin-window", "1", "--empty-room-life", "2"}) {}
};

TEST_F(AsleepTest, AWinnerAwayBeyondTheWindowFindsTheWinAfterTheLoserHasGone) {
  ASSERT_NO_FATAL_FAILURE(BobGivesUpAndLeavesWhileAnnIsAway());
  // Ann has been away for about 2.5 s: longer than her window of 1 s, and longer than the 2 s for
  // which an empty room is kept. The room is still there because those 2 s begin when her window
  // ends, so it lasts until about second 3.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));

  BareRoomClient ann_again = Connect("ann");
  const QnmNetworkMessage back = Join(ann_again);
  ASSERT_NE(back.keyCode, Keys::OnJoinedSpecificRoomFailed);
  EXPECT_EQ(RoomIn(back).settings.CustomRoomProperties.Get("ServerSideWinner"), "1-normal");
}

TEST_F(RejoinTest, OneCutOffPlaysOnWhenBackInTimeAndLosesWhenAwayTooLong) {
  Meet();
  BeginRound();
  // Noted now because the turn in the mirror changes once the returned player has played.
  const bool ann_on_turn = mirror.turn == Seat::One;
  const std::string name = ann_on_turn ? "ann" : "bob";
  BareRoomClient& stays = OffTurn();
  OnTurn().connection().Close();
  stays.Await(Keys::OnPlayerLeftRoom);
  // Half of the two-second window, so the player is back in time.
  std::this_thread::sleep_for(std::chrono::seconds(1));

  BareRoomClient back = Rejoin(name);
  // The same turn goes on over the new connection, so seat and turn were both kept.
  ASSERT_NO_FATAL_FAILURE(PlayTurn(back, &stays));
  EXPECT_THAT(Results(stays), IsEmpty());

  // The returned player has passed the turn, so it is now the other one's. The loss still goes to
  // the player who is away, not to the one whose clock runs.
  back.connection().Close();
  const auto cut = std::chrono::steady_clock::now();
  std::string result;
  while (result.empty()) {
    const PropertyTable changes = stays.AwaitWrite();
    result = changes.Get("ServerSideWinner");
  }
  // The window is two seconds; the tenth less allows for the moment between closing the connection
  // and reading the time.
  EXPECT_GE(std::chrono::steady_clock::now() - cut, std::chrono::milliseconds(1900));
  EXPECT_EQ(result, ann_on_turn ? "2-normal" : "1-normal");
}

}  // namespace room_server_test
}  // namespace dicehaven
