/*
 * Drives the room server through TestHost: a test sends requests under a player's id, then looks
 * at the events in the inboxes and at the rooms and players themselves. The fixture's host holds
 * this state and is made anew for each test, so player ids and room names can be reused between
 * tests. Events pile up in an inbox until Heard empties it, so where Heard is called decides which
 * events a later check sees. Requests take effect in the order they are sent, and many
 * expectations, such as seats and the master role, depend on that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "rooms/test_host.h"

namespace dicehaven {
namespace rooms_test {

using Keys = QnmKeyCodes;
using testing::ElementsAre;
using testing::IsEmpty;

// WaitingRoom has no test property, yet this search finds its rooms, so the test¶test pair must
// not count as a condition.
constexpr char kSearch[] = "GameVariant¶VµJoinable¶1µtest¶test";

RoomOptions WaitingRoom(std::string name) {
  RoomOptions options;
  options.Name = std::move(name);
  options.MaxPlayer = 4;
  options.CustomRoomProperties = {{"MainGame", kGameName}, {"GameVariant", "V"}, {"Joinable", "1"}};
  // A search can match on listed properties alone, so both keys that kSearch asks for have to be
  // here.
  options.CustomPropertiesForLobby = {"GameVariant", "Joinable"};
  return options;
}

class Rooms : public testing::Test {
 protected:
  void Create(const std::string& id, const RoomOptions& options) {
    // A fatal assertion needs a function returning void, and it leaves this helper only; the
    // calling test goes on.
    ASSERT_TRUE(host.Request(id, Keys::CreateRoom, options.GetRawString()));
  }
  std::string RoomOf(const std::string& id) {
    return host.Player(id).room() ? host.Player(id).room()->settings.Name : "";
  }
  std::string SeatOf(const std::string& id) { return host.Player(id).customProperties.Get(PlayerKeys::kSeat); }
  // The key codes the player has received since it was last asked.
  std::vector<int> Heard(const std::string& id) {
    std::vector<int> keys;
    // The exchange hands over the events and leaves an empty inbox behind, so a second call
    // returns only newer ones.
    for (const QnmNetworkMessage& event : std::exchange(host.inboxes[id], {})) keys.push_back(event.keyCode);
    return keys;
  }

  TestHost host;
};

TEST_F(Rooms, ATakenNameGrows) {
  for (const char* id : {"a", "b", "c"}) Create(id, WaitingRoom("N"));
  // The third name grows from the second: N and N1 are taken, so 2 is added to N1 and gives N12,
  // not N2.
  EXPECT_THAT((std::vector{RoomOf("a"), RoomOf("b"), RoomOf("c")}), ElementsAre("N", "N1", "N12"));
}

TEST_F(Rooms, TwoPlayersMeetWriteAndTalk) {
  Create("a", WaitingRoom("N"));
  EXPECT_THAT(Heard("a"), ElementsAre(Keys::OnPlayerPropertiesUpdated, Keys::CountOfRooms, Keys::OnCreatedRoomSuccess,
                                      Keys::OnMasterClientSwitched));
  host.Request("b", Keys::JoinRandomRoom, "", kSearch);
  EXPECT_THAT(Heard("a"), ElementsAre(Keys::OnPlayerPropertiesUpdated, Keys::OnPlayerEnteredRoom));
  EXPECT_THAT(Heard("b"),
              ElementsAre(Keys::OnPlayerPropertiesUpdated, Keys::OnJoinedRoomSuccess, Keys::OnMasterClientSwitched));

  // The key is sent twice and the later value wins, so both players are told Turn¶2 along with the
  // whole room text.
  host.Request("b", Keys::UpdateRoomProperties, "Turn¶1µTurn¶2");
  EXPECT_EQ(host.inboxes["a"], host.inboxes["b"]);
  EXPECT_EQ(host.inboxes["a"].at(0).content, "Turn¶2");
  EXPECT_EQ(host.inboxes["a"].at(0).content2,
            "NæTrueæTrueæ4æa∩1∩True∩False∩id*1{b∩2∩False∩False∩id*2æ"
            "MainGame¶DicehavenµGameVariant¶VµJoinable¶1µTurn¶2æGameVariantµJoinable");

  host.Request("b", Keys::InRoomMessage, "9Σhello");
  // The inboxes were read in place above, so the room update is still waiting here. The message
  // reaches the other player but not its sender.
  EXPECT_THAT(Heard("a"), ElementsAre(Keys::OnRoomPropertiesUpdate, Keys::InRoomMessage));
  EXPECT_THAT(Heard("b"), ElementsAre(Keys::OnRoomPropertiesUpdate));
}

TEST_F(Rooms, SeatsSkipTheComputerAndWaitForWhoLeft) {
  Create("a", WaitingRoom("N"));
  // This gives seat 2 to the computer, so b gets 3. When a leaves, seat 1 is kept for it: c gets 4
  // and a comes back to 1. The id that c then asks for does not move it, and b keeps the master
  // role it got when a left.
  host.Request("a", Keys::UpdateRoomProperties, "BotData¶2");
  host.Request("b", Keys::JoinRoom, "N");
  host.Request("a", Keys::LeaveRoom);
  host.Request("c", Keys::JoinRoom, "N");
  host.Request("a", Keys::JoinRoom, "N");
  host.Request("c", Keys::UpdatePlayerProperties, "id*1|Name*Cyrus");
  EXPECT_THAT((std::vector{SeatOf("a"), SeatOf("b"), SeatOf("c")}), ElementsAre("1", "3", "4"));
  EXPECT_TRUE(host.Player("b").MasterClient());
}

TEST_F(Rooms, OnlyTheMasterHandsItsRoleOn) {
  Create("a", WaitingRoom("N"));
  host.Request("b", Keys::JoinRoom, "N");
  // Neither request changes anything: b is not the master, and 9 is nobody in the room.
  host.Request("b", Keys::SwitchMasterClient, "2");
  host.Request("a", Keys::SwitchMasterClient, "9");
  EXPECT_TRUE(host.Player("a").MasterClient());
  host.Request("a", Keys::SwitchMasterClient, "2");
  EXPECT_TRUE(host.Player("b").MasterClient());
  EXPECT_FALSE(host.Player("a").MasterClient());
}

TEST_F(Rooms, ASearchPassesOverRoomsThatDoNotSuit) {
  const auto spoil = [this](const std::string& id, int key_code, const char* content) {
    Create(id, WaitingRoom(id));
    host.Request(id, key_code, content);
  };
  spoil("closed", Keys::MakeRoomOpen, "False");
  spoil("hidden", Keys::MakeRoomVisible, "False");
  spoil("full", Keys::RoomMaxPlayers, "1");
  spoil("started", Keys::UpdateRoomProperties, "Joinable¶0");
  // VTurbo begins with the V that is searched for, so values must be compared whole.
  spoil("turbo", Keys::UpdateRoomProperties, "GameVariant¶VTurbo");
  spoil("other game", Keys::UpdateRoomProperties, "MainGame¶Brambleton");
  spoil("empty", Keys::LeaveRoom, "");
  // Two of four places are taken here, and a random search still passes the room over.
  Create("paired", WaitingRoom("paired"));
  host.Request("partner", Keys::JoinRoom, "paired");
  RoomOptions unlisted = WaitingRoom("unlisted");
  // The room has the right GameVariant but does not list it, which is enough to keep it from being
  // found.
  unlisted.CustomPropertiesForLobby = {"Joinable"};
  Create("unlisted", unlisted);

  host.Request("seeker", Keys::JoinRandomRoom, "", kSearch);
  EXPECT_EQ(host.inboxes["seeker"].at(0).content, "NoRandomRoomFound");

  host.Request("hidden", Keys::MakeRoomVisible, "True");
  host.Request("seeker", Keys::JoinRandomRoom, "", kSearch);
  EXPECT_EQ(RoomOf("seeker"), "hidden");
  host.Request("choosy", Keys::JoinRandomRoom, "", "GameVariant¶VTurbo");
  EXPECT_EQ(RoomOf("choosy"), "turbo");
}

TEST_F(Rooms, EveryWaitingRoomIsFoundExactlyOnce) {
  constexpr size_t kRooms = 50;
  for (size_t i = 0; i < kRooms; ++i) Create("host" + std::to_string(i), WaitingRoom("room" + std::to_string(i)));
  std::set<std::string> found;
  for (size_t i = 0; i <= kRooms; ++i) {
    host.Request("guest" + std::to_string(i), Keys::JoinRandomRoom, "", kSearch);
    found.insert(RoomOf("guest" + std::to_string(i)));
  }
  // The last guest finds nothing and adds an empty name, which makes 51 with the 50 rooms. A room
  // given out twice would leave the set smaller.
  EXPECT_EQ(found.size(), kRooms + 1);
  EXPECT_EQ(RoomOf("guest" + std::to_string(kRooms)), "");
}

// The in-process server forgets a room an hour after making it, at the next random join, whoever is in it.
TEST_F(Rooms, ARandomJoinForgetsTheRoomsOfMoreThanAnHour) {
  using std::chrono::seconds;
  host.lifetime = std::chrono::minutes(60);
  for (const auto& [name, age] : {std::pair{"old", seconds(3660)}, {"hour", seconds(3599)}}) {
    Create(name, WaitingRoom(name));
    // Moving the creation time back stands in for waiting. With a limit of 3600 seconds, 3660 is
    // past it and 3599 is one second short, so the join below has to follow within that second.
    host.Rooms().Find(name)->creationDateTime -= age;
  }
  host.Request("guest", Keys::JoinRandomRoom, "", kSearch);
  EXPECT_EQ(RoomOf("guest"), "hour");
  EXPECT_EQ(host.Rooms().Find("old"), nullptr);
  // The player who was still inside the forgotten room is left without one.
  EXPECT_EQ(RoomOf("old"), "");
  EXPECT_EQ(host.Rooms().size(), 1u);
}

TEST_F(Rooms, APausedServerCreatesButDoesNotJoin) {
  host.Request("a", Keys::PauseServer);
  Create("a", WaitingRoom("N"));
  host.Request("b", Keys::JoinRoom, "N");
  host.Request("b", Keys::JoinRandomRoom, "", kSearch);
  EXPECT_EQ(RoomOf("a"), "N");
  EXPECT_THAT(Heard("b"), ElementsAre(Keys::ServerIsPaused, Keys::ServerIsPaused));
}

TEST_F(Rooms, ABadRequestChangesNothing) {
  Create("a", WaitingRoom("N"));
  // This value goes in before the snapshot, so the Bigger update below would bring the two to
  // 10000 bytes of x.
  host.Request("a", Keys::UpdateRoomProperties, "Big¶" + std::string(5000, 'x'));
  // Drops the events so far, so that the final check sees only what the refused requests might
  // send.
  Heard("a");
  const std::string before = host.Player("a").room()->GetRoomRawData();
  // The first update opens with a good pair, which must not be applied when the second is broken.
  // Others carry a separator inside a value, where it would shift the fields of the room text.
  const std::pair<int, std::string> requests[] = {
      {Keys::UpdateRoomProperties, "Turn¶1µBoardData"},
      {Keys::UpdateRoomProperties, "Turn¶1æ2"},
      {Keys::UpdateRoomProperties, "Bigger¶" + std::string(5000, 'x')},
      {Keys::UpdatePlayerProperties, "Name*a{b"},
      {Keys::UpdatePlayerProperties, "Name*a^id"},
      {Keys::MakeRoomVisible, "Maybe"},
      {Keys::CreateRoom, "MæTrueæTrueæ4æ1æa*1µb¶2æa"},
      {Keys::JoinRandomRoom, ""},
  };
  for (const auto& [key_code, content] : requests) EXPECT_FALSE(host.Request("a", key_code, content)) << content;
  EXPECT_EQ(host.Player("a").room()->GetRoomRawData(), before);
  EXPECT_THAT(Heard("a"), IsEmpty());
}

}  // namespace rooms_test
}  // namespace dicehaven
