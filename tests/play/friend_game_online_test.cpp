// A match between friends by invitation: three people, each with a game of their own, and the real server between
// them.

#include "driver/game_test.h"
#include "net/client/room_client.h"
#include "play/driven_player.h"
#include "support/test_server.h"

namespace dicehaven {
namespace friend_game_online_test {

constexpr int kFriendsTable = 3;

// Steps three games together on one server. A test must emplace all three players before it calls
// Wait or Until, since Everybody dereferences each.
class FriendGameOnline : public GameTest {
 protected:
  FriendGameOnline() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  // The members still stand while this body runs, so the other games can answer; a player that was
  // never emplaced is skipped.
  ~FriendGameOnline() override {
    for (std::optional<RemotePlayer>* other : {&invitee_, &bystander_}) {
      if (*other) {
        EXPECT_THAT((*other)->Do("errors"), testing::IsEmpty());
      }
    }
    Quit();
  }

  void Wait(double seconds) {
    // The games take turns in steps of 0.25 s, so that they stay level; 0.3 s rounds up to two
    // steps.
    for (double passed = 0; passed < seconds; passed += kStep) {
      for (DrivenPlayer* player : Everybody()) player->Do(fmt::format("wait {}", kStep));
    }
  }
  bool Until(const std::function<bool()>& condition, double at_most_seconds) {
    for (double passed = 0; passed < at_most_seconds; passed += kStep) {
      if (condition()) return true;
      Wait(kStep);
    }
    return condition();
  }
  std::vector<DrivenPlayer*> Everybody() { return {&*me_, &*invitee_, &*bystander_}; }

  // Declared before the players, so that it is destroyed after them.
  TestServer server;
  std::optional<LocalPlayer> me_;
  std::optional<RemotePlayer> invitee_, bystander_;

 private:
  static constexpr double kStep = 0.25;
};

TEST_F(FriendGameOnline, AnInvitedFriendPlaysAWholeGameInTheInvitersHiddenRoomWhileAnotherAtTheVerandaWaitsAlone) {
  server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
  invitee_.emplace(options.settings, 2);
  bystander_.emplace(options.settings, 3);
  me_.emplace(LaunchToMenu());
  DrivenPlayer &me = *me_, &invitee = *invitee_, &bystander = *bystander_;
  Wait(3);
  // The bystander sits down first, so that somebody is already waiting at the friends' table when
  // the invitation goes out.
  bystander.ChooseTable(kFriendsTable);
  Core().CreateEntity().AddBoughtPlusMemberShip(7);
  Wait(1);

  Core().ReplaceSentGameRequestFromFriend(invitee.Do("id").get<std::string>());
  ASSERT_TRUE(Until([&] { return invitee.CanTap("invitation:accept"); }, 5));
  invitee.Do("tap invitation:accept");
  ASSERT_TRUE(Until([&] { return me.CanTap("roll") || invitee.CanTap("roll"); }, 60));
  EXPECT_EQ(me.Room("SRD_StartingTime"), invitee.Room("SRD_StartingTime"));

  const auto is_over = [&] { return me.CanTap("score:menu") && invitee.CanTap("score:menu"); };
  // Each check also plays a step for both; Play does nothing for the one who is not on turn.
  ASSERT_TRUE(Until(
      [&] {
        me.Play();
        invitee.Play();
        return is_over();
      },
      3000));
  EXPECT_NE(me.Room("ServerSideWinner"), "");
  // Another room than the game's: its start time, in whole seconds, can be the hidden room's.
  EXPECT_EQ(bystander.Room("ServerSideWinner"), "");
  EXPECT_FALSE(bystander.CanTap("roll"));
  // Room gives an empty text outside a room as well, so this is what shows that the bystander
  // still sits in one.
  EXPECT_NE(bystander.Do("room"), nullptr) << "still waiting at the Veranda";
}

}  // namespace friend_game_online_test
}  // namespace dicehaven
