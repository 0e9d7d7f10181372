// Invitations to a match between friends, against the real server, with a bare chat client as the friend.

#include "driver/game_test.h"
#include "match/match_room.h"
#include "net/client/room_client.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace friend_invitation_test {

using Keys = QnmKeyCodes;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTimedOut[] = "Request timed out. try again";

// A friend, as the server knows it, whose game the test speaks for.
struct BareFriend : BareChatter {
  BareFriend(const TestServer& server, std::string_view name)
      : BareChatter(server.backend_port(), server.room_port(), name) {}

  // A command as a game writes it.
  void Say(const std::string& payload, const std::string& to) { Whisper(payload + "|" + player.id, to); }
  // Hides the base's method of the same name, hence the qualified call. Reading takes the lines
  // away: a second call gives only what has come since the first.
  std::vector<std::string> Heard(const std::string& from) { return BareChatter::Heard(Keys::Whisper, from); }
};

class FriendInvitationTest : public GameTest {
 protected:
  // The server is a member, so it is already up here, and its ports are in the options before a
  // test launches the game.
  FriendInvitationTest() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }

  // A failed ASSERT leaves only this method, with no friend made. Tests therefore wrap the call in
  // ASSERT_NO_FATAL_FAILURE, so that they stop before using the empty pal.
  void Arrive() {
    LaunchToMenu();
    ASSERT_TRUE(game().WaitUntil([] { return Core().isPhotonChatConnected(); }));
    me = OwnBackendId();
    pal.emplace(server, "pal");
  }
  // Needs Arrive() first, for the friend and the player's id.
  void BeInvited() {
    pal->Say("GameInvitation", me);
    game().WaitFor("invitation:accept", 2);
  }

  // Declared before the friend, so it is destroyed after it: the chat client goes while its server
  // still runs.
  TestServer server;
  std::string me;
  std::optional<BareFriend> pal;
};

TEST_F(FriendInvitationTest, AnUnansweredInvitationTimesOutAfter25Seconds) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  BeInvited();
  // One second short of the limit the invitation is still open. At 25.5 seconds the message shows,
  // and the panel gets another half second to go.
  game().Wait(24);
  EXPECT_TRUE(game().CanTap("invitation:accept"));
  EXPECT_FALSE(game().Shows(kTimedOut));
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows(kTimedOut));
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("invitation:accept"));
  EXPECT_FALSE(Core().hasReceivedGameRequestFromFriend());
}

// The inviter may have given up: the wait for the room ends too.
TEST_F(FriendInvitationTest, AnAcceptedInvitationWhoseRoomNeverComesTimesOut30SecondsAfterTheAccept) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  BeInvited();
  // Uses up 20 of the invitation's 25 seconds, so that the accept is seen to start a wait of its
  // own. The message is absent 29 seconds after the accept, 49 after the invitation, and there at
  // 30.5.
  game().Wait(20);
  game().Tap("invitation:accept");
  game().Wait(1);
  EXPECT_THAT(pal->Heard(me), ElementsAre("AcceptedYourGameRequest|" + me));
  EXPECT_TRUE(Core().isGlobalLoading());
  game().Wait(28);
  EXPECT_FALSE(game().Shows(kTimedOut));
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows(kTimedOut));
  EXPECT_FALSE(Core().isGlobalLoading());
  EXPECT_FALSE(Core().hasReceivedGameRequestFromFriend());
}

TEST_F(FriendInvitationTest, ADeclinedInvitationIsGoneAndItsRoomMovesNothing) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  BeInvited();
  game().Tap("invitation:decline");
  game().Wait(1);
  EXPECT_THAT(pal->Heard(me), ElementsAre("DeclinedYourGameRequest|" + me));
  EXPECT_FALSE(Core().hasReceivedGameRequestFromFriend());

  // Comes from the very friend who invited: with the invitation declined, even the right sender's
  // room is ignored.
  pal->Say("123|ICreatedFriendGameRoom", me);
  game().Wait(2);
  EXPECT_FALSE(Core().hasJoiningGameFromFriendsSection());
  EXPECT_FALSE(Core().isGlobalLoading());
  EXPECT_EQ(Game().gameState().State, GameState::OnMenu);
}

TEST_F(FriendInvitationTest, OnlyAPlusMemberInvitesAndAFriendsAcceptMakesAHiddenRoomOfTheInvitationsName) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  // Without the membership the request is taken back and nothing reaches the friend.
  Core().ReplaceSentGameRequestFromFriend(pal->player.id);
  game().Wait(1);
  EXPECT_THAT(pal->Heard(me), IsEmpty());
  EXPECT_FALSE(Core().hasSentGameRequestFromFriend());

  Core().CreateEntity().AddBoughtPlusMemberShip(7);
  game().Wait(1);
  Core().ReplaceSentGameRequestFromFriend(pal->player.id);
  game().Wait(1);
  EXPECT_THAT(pal->Heard(me), ElementsAre("GameInvitation|" + me));
  EXPECT_TRUE(game().CanTap("invitation:close"));

  // Someone else's acceptance counts for nothing.
  BareFriend stranger(server, "stranger");
  // The stranger's word is the same as the friend's below; only the sender differs, and it must be
  // the one who was invited.
  stranger.Say("AcceptedYourGameRequest", me);
  game().Wait(1);
  EXPECT_FALSE(Core().hasCreatingGameFromFriendsSection());

  pal->Say("AcceptedYourGameRequest", me);
  ASSERT_TRUE(game().WaitUntil([] { return DizozezaMirror::InRoom(); }, 10));
  // The name is read from the room itself, then looked for in the message, so the friend is shown
  // to be sent to the room that the player is in.
  const std::string room = DizozezaMirror::CurrentRoom()->Name;
  game().Wait(1);
  // The invitation was read above, so the room's message stands alone here.
  EXPECT_THAT(pal->Heard(me), ElementsAre(room + "|ICreatedFriendGameRoom|" + me));
  EXPECT_FALSE(Core().hasSentGameRequestFromFriend());
  EXPECT_FALSE(DizozezaMirror::CurrentRoom()->IsVisible);
  EXPECT_EQ(DizozezaMirror::RoomProperties().Get("Joinable"), "0");
}

// The word of the room was lost on the way, and the friend gave up waiting for it.
TEST_F(FriendInvitationTest, AnInviterWhoseFriendNeverComesLeavesTheHiddenRoomWithTheTimeOut) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  Core().CreateEntity().AddBoughtPlusMemberShip(7);
  game().Wait(1);
  Core().ReplaceSentGameRequestFromFriend(pal->player.id);
  game().Wait(1);
  pal->Say("AcceptedYourGameRequest", me);
  ASSERT_TRUE(game().WaitUntil([] { return DizozezaMirror::InRoom(); }, 10));
  // Past the 30 seconds that the friend waits after accepting, the inviter is still in the room.
  // Its own wait ends later, between 33 and 36 seconds after entering.
  game().Wait(33);
  EXPECT_TRUE(DizozezaMirror::InRoom());
  EXPECT_FALSE(game().Shows(kTimedOut));
  game().Wait(3);
  EXPECT_TRUE(game().Shows(kTimedOut));
  EXPECT_FALSE(DizozezaMirror::InRoom());
  // Leaving has to bring the player back to a menu that can be used, not just out of the room.
  game().Wait(2);
  EXPECT_TRUE(game().CanTap("friends"));
  EXPECT_EQ(Game().gameState().State, GameState::OnMenu);
}

TEST_F(FriendInvitationTest, AnUnansweredInviterTimesOutAfter30Seconds) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  Core().CreateEntity().AddBoughtPlusMemberShip(7);
  game().Wait(1);
  Core().ReplaceSentGameRequestFromFriend(pal->player.id);
  // With the second before it is 29 seconds at most since the request, and the next wait carries
  // it past 30. That is longer than the 25 the invited player has to answer.
  game().Wait(29);
  EXPECT_FALSE(game().Shows(kTimedOut));
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows(kTimedOut));
  EXPECT_FALSE(Core().hasSentGameRequestFromFriend());
  // Its answer comes too late.
  pal->Say("AcceptedYourGameRequest", me);
  // The time-out removed the sent request, so the acceptance has nothing left to match and no room
  // is made.
  game().Wait(1);
  EXPECT_FALSE(Core().hasCreatingGameFromFriendsSection());
}

}  // namespace friend_invitation_test
}  // namespace dicehaven
