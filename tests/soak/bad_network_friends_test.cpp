// Two friends chat and invite each other to the Veranda through connections that are held up and cut at random.

#include "backend/facade/backend_service.h"
#include "base/text.h"
#include "match/match_room.h"
#include "net/client/room_client.h"
#include "play/driven_player.h"
#include "soak/soak.h"
#include "support/faulty_proxy.h"
#include "support/test_server.h"

namespace dicehaven {
namespace bad_network_friends_test {

constexpr double kStep = 0.25;
constexpr int kLinesARound = 4;
// An invitation waits 30 s for its answer and then for the room; a cut costs a few seconds more.
constexpr double kLongestInvitationSeconds = 60;
constexpr double kSecondsApart = 3;
// A game cut off outside a match tries again 3 s later, and twice as long after each try that a cut ends too, up to a
// minute: in a storm the friend may be away, and its row rightly say so, for longer than a calm return takes. Once the
// storm has stopped, the next try comes within a minute.
constexpr double kLongestReturnSeconds = 75;

class BadNetworkBetweenFriends : public SoakTest {
 protected:
  BadNetworkBetweenFriends() {
    server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
    options.settings.backend_port = server.backend_port();
  }
  ~BadNetworkBetweenFriends() override {
    if (pal_) {
      EXPECT_THAT(pal_->Do("errors"), testing::IsEmpty());
    }
    Quit();
  }

  // Both at the menu, members of Plus so that either may invite, and friends on the backend.
  void Befriend() {
    options.settings.room_port = pals_network.port();
    pal_.emplace(options.settings, -GetParam() & 0xFFFFFF);
    options.settings.room_port = my_network.port();
    me_.emplace(LaunchToMenu());
    Wait(3);
    pal_id_ = pal().Do("id").get<std::string>();
    Core().CreateEntity().AddBoughtPlusMemberShip(30);
    for (const char* step : {"tap settings", "tap setting:giftCode", "type HavenPlus", "tap setting:redeemCode"}) {
      pal().Do(step);
      Wait(0.5);
    }
    ASSERT_TRUE(Until([&] { return !pal().Do("stored PlusExpirationDate").is_null(); }, 10)) << SightOf(pal());
    pal().Do("back");

    // The request goes from here; the pal answers it on the friends page.
    BackendService::AddFriend({.FriendPlayFabId = pal_id_});
    Wait(1);
    for (const char* tap : {"tap friends", "tap friends:requests"}) {
      pal().Do(tap);
      Wait(0.5);
    }
    ASSERT_TRUE(Until([&] { return pal().CanTap("request0:accept"); }, 10)) << SightOf(pal());
    pal().Do("tap request0:accept");
    ASSERT_TRUE(Until([&] { return MutualFriends() == std::vector{pal_id_}; }, 10));
    pal().Do("tap friends:list");
    me().Do("tap friends");
    for (DrivenPlayer* player : {&me(), &pal()}) {
      ASSERT_TRUE(Until([&] { return SeesItsFriend(*player); }, 20)) << SightOf(*player);
    }
    coins_ = {Coins(me()), Coins(pal())};
    stormy_ = true;
  }

  // Cuts and hold-ups on either side, as often as the seed says.
  void Wait(double seconds) {
    for (double passed = 0; passed < seconds; passed += kStep) {
      for (FaultyProxy* network : {&my_network, &pals_network}) {
        if (!stormy_) continue;
        if (OneIn(10)) network->DelayOnce(std::chrono::milliseconds(chance.Range(0, 30)));
        if (OneIn(steps_per_cut_)) network->CutAfter(chance.Range(0, 2000));
      }
      for (DrivenPlayer* player : {&me(), &pal()}) {
        player->Do(fmt::format("wait {}", kStep));
        // The quests of the pass show themselves after a match with a friend.
        if (player->CanTap("passQuests:close")) player->Do("tap passQuests:close");
      }
    }
  }
  bool Until(const std::function<bool()>& condition, double at_most_seconds) {
    for (double passed = 0; passed < at_most_seconds; passed += kStep) {
      if (condition()) return true;
      Wait(kStep);
    }
    return condition();
  }

  // Lines both ways, each typed into the chat panel of the other, some of them while a connection is cut.
  void Chat(int round) {
    OpenChats();
    for (int line = 0; line < kLinesARound; ++line) {
      const bool mine = OneIn(2);
      Say(mine ? me() : pal(), fmt::format("{} {}.{}", mine ? "mine" : "pals", round, line));
      Wait(chance.Range(0, 3) * 0.5);
      LookAtTheLines();
    }
    CloseChats();
  }

  // Whatever arrived came once, in the order it was said, and said by the other.
  void LookAtTheLines() {
    const std::vector<std::string> mine = LinesOnMySide(), pals = LinesOnPalsSide();
    ExpectEachOnceAndInOrder(mine, said_by_pal_, heard_by_me_);
    ExpectEachOnceAndInOrder(pals, said_by_me_, heard_by_pal_);
  }

  // Once the storm is over and both games are back at the server, a line each way must come through again. A line said
  // without a connection is gone, and a game whose tries the storm cut may wait to try again for longer than the calm
  // of 10 s, as at an invitation: such a late return is counted.
  void ExpectTheChatToRecover(int round) {
    stormy_ = false;
    my_network.Calm();
    pals_network.Calm();
    Wait(10);
    if (!BothChatting()) {
      std::cout << "a friend is away from the chat 10 s after the storm; the server's chatters:\n"
                << server.Admin({"chatters"});
      ++late_returns_;
      ASSERT_TRUE(Until([&] { return BothChatting(); }, kLongestReturnSeconds))
          << SightOf(me()) << SightOf(pal()) << LocalState() << "\nthe server's chatters:\n"
          << server.Admin({"chatters"});
    }
    OpenChats();
    const std::string mine = fmt::format("mine {} after", round), pals = fmt::format("pals {} after", round);
    Say(me(), mine);
    Say(pal(), pals);
    EXPECT_TRUE(Until([&] { return std::ranges::count(LinesOnMySide(), pals) == 1; }, 10))
        << SightOf(me()) << LocalState() << "\nthe server's chatters:\n"
        << server.Admin({"chatters"});
    EXPECT_TRUE(Until([&] { return std::ranges::count(LinesOnPalsSide(), mine) == 1; }, 10))
        << SightOf(pal()) << "\nthe server's chatters:\n"
        << server.Admin({"chatters"});
    LookAtTheLines();
    CloseChats();
    stormy_ = true;
  }

  // One invites, the other may accept; they meet at the Veranda in the same room, or neither is left seated.
  void Invite(bool i_invite) {
    DrivenPlayer& inviter = i_invite ? me() : pal();
    DrivenPlayer& invitee = i_invite ? pal() : me();
    if (!Until([&] { return inviter.CanTap("friend0:invite"); }, 10)) {
      std::cout << "the friend's row is dim after 10 s; the server's chatters:\n" << server.Admin({"chatters"});
      ++late_returns_;
      stormy_ = false;
      my_network.Calm();
      pals_network.Calm();
      ASSERT_TRUE(Until([&] { return inviter.CanTap("friend0:invite"); }, kLongestReturnSeconds))
          << SightOf(inviter) << LocalState() << "\nthe server's chatters:\n"
          << server.Admin({"chatters"});
      stormy_ = true;
    }
    inviter.Do("tap friend0:invite");
    const bool accepts = !OneIn(4);
    if (Until([&] { return invitee.CanTap("invitation:accept"); }, 5)) {
      invitee.Do(accepts ? "tap invitation:accept" : "tap invitation:decline");
      accepted_ += accepts;
    }

    const auto met = [&] {
      return me().CanTap("match:exit") && pal().CanTap("match:exit") &&
             me().Room("SRD_StartingTime") == pal().Room("SRD_StartingTime");
    };
    // For a while, so that a step on its way has come.
    int apart = 0;
    ASSERT_TRUE(Until(
        [&] {
          for (DrivenPlayer* player : {&me(), &pal()}) {
            if (player->CanTap("reconnect:accept")) player->Do("tap reconnect:accept");
          }
          const bool alone = !Seated(me()) && !Seated(pal()) && !Waiting(me()) && !Waiting(pal());
          apart = alone ? apart + 1 : 0;
          return met() || apart * kStep >= kSecondsApart;
        },
        kLongestInvitationSeconds))
        << SightOf(me()) << SightOf(pal()) << "\ncuts " << my_network.cuts() << " and " << pals_network.cuts() << ", "
        << (i_invite ? "my" : "the pal's") << " invitation" << LocalState();
    ++(apart == 0 ? meetings_ : partings_);
    ASSERT_NO_FATAL_FAILURE(BackToTheFriendsPage(inviter));
  }

  void ExpectTheBooksToStand() {
    EXPECT_EQ(MutualFriends(), std::vector{pal_id_});
    // The Veranda has no fee, and a match left there pays nobody.
    EXPECT_EQ(Coins(me()), coins_.first);
    EXPECT_EQ(Coins(pal()), coins_.second);
    EXPECT_THAT(game().Errors(), testing::IsEmpty());
  }

  void Report(int round) {
    std::cout << fmt::format(
        "after round {}: {} cuts, {} invitations accepted, {} meetings, {} partings, lines heard {} and {} of {} and "
        "{}, {} friends back only after 10 s\n",
        round, my_network.cuts() + pals_network.cuts(), accepted_, meetings_, partings_, heard_by_me_.size(),
        heard_by_pal_.size(), said_by_pal_.size(), said_by_me_.size(), late_returns_);
  }

  DrivenPlayer& me() { return *me_; }
  DrivenPlayer& pal() { return *pal_; }

  TestServer server{TestServer::WithLoopbackLimits()};
  FaultyProxy my_network{server.room_port()}, pals_network{server.room_port()};
  int accepted_ = 0, meetings_ = 0, partings_ = 0, late_returns_ = 0;

 private:
  static bool Seated(DrivenPlayer& player) { return !player.Do("room").is_null(); }
  // Whom the server would pass a line to.
  bool BothChatting() {
    const std::string chatters = server.Admin({"chatters"});
    return Contains(chatters, me().Do("id").get<std::string>()) && Contains(chatters, pal_id_);
  }
  // The row of the other, after a fetch of the list if it is not there yet.
  bool SeesItsFriend(DrivenPlayer& player) {
    if (player.CanTap("friend0:chat")) return true;
    if (player.CanTap("friends:refresh") && OneIn(8)) player.Do("tap friends:refresh");
    return false;
  }
  // An invitation or its room still on its way: its dialog, or the cover of an invitee waiting for the room.
  static bool Waiting(DrivenPlayer& player) {
    const auto controls = player.Do("controls").get<std::vector<std::string>>();
    return controls.empty() || std::ranges::count(controls, "invitation:accept") ||
           std::ranges::count(controls, "invitation:close");
  }
  // What the local game thinks, which a screen does not show.
  static std::string LocalState() {
    return fmt::format("\nhere: connected {}, in a room {}, state {}, covered {}", DizozezaMirror::IsConnected(),
                       DizozezaMirror::InRoom(), static_cast<int>(Game().gameState().State), Core().isGlobalLoading());
  }
  static int Coins(DrivenPlayer& player) { return std::stoi(player.Do("stored Credit").get<std::string>()); }
  static std::string SightOf(DrivenPlayer& player) {
    return fmt::format("\nseat {} sees {}\nand {}\nin {}", player.Do("seat").dump(), player.Do("controls").dump(),
                       player.Do("texts").dump(), player.Do("room").dump());
  }

  void OpenChats() {
    Core().CreateEntity().AddOnFriendClickedForChat(pal_id_);
    pal().Do("tap friend0:chat");
    Wait(0.5);
  }
  void CloseChats() {
    for (DrivenPlayer* player : {&me(), &pal()}) {
      if (player->CanTap("friendChat:close")) player->Do("tap friendChat:close");
    }
    Wait(0.5);
  }
  void Say(DrivenPlayer& player, const std::string& line) {
    if (!player.CanTap("friendChat:text")) return;
    player.Do("tap friendChat:text");
    player.Do("type " + line);
    player.Do("tap friendChat:send");
    (&player == &me() ? said_by_me_ : said_by_pal_).push_back(line);
  }

  // The lines of the other that the panel shows, top to bottom; it keeps the last ten.
  static std::vector<std::string> LinesOf(DrivenPlayer& player, std::string_view speaker) {
    std::vector<std::string> lines;
    for (const std::string& text : player.Do("texts").get<std::vector<std::string>>()) {
      if (text.starts_with(speaker)) lines.push_back(text);
    }
    return lines;
  }
  std::vector<std::string> LinesOnMySide() { return LinesOf(me(), "pals "); }
  std::vector<std::string> LinesOnPalsSide() { return LinesOf(pal(), "mine "); }

  // `shown` must be a run of `said` in its order with no line twice; `heard` gathers every line ever shown.
  static void ExpectEachOnceAndInOrder(const std::vector<std::string>& shown, const std::vector<std::string>& said,
                                       std::vector<std::string>& heard) {
    for (const std::string& line : shown) {
      EXPECT_EQ(std::ranges::count(shown, line), 1) << line << " is shown twice: " << Join(shown, ", ");
      EXPECT_TRUE(std::ranges::count(said, line)) << line << " was never said";
      if (!std::ranges::count(heard, line)) heard.push_back(line);
    }
    auto next = said.begin();
    for (const std::string& line : heard) {
      next = std::find(next, said.end(), line);
      EXPECT_NE(next, said.end()) << line << " came out of order: " << Join(heard, ", ");
    }
  }

  // The inviter leaves a match that began, and both tap their way back to the friends page.
  void BackToTheFriendsPage(DrivenPlayer& inviter) {
    if (inviter.CanTap("match:exit")) {
      inviter.Do("tap match:exit");
      Wait(0.5);
      // A cut meanwhile puts the offer to come back in its place; the taps below go on from either.
      if (inviter.CanTap("exit:accept")) inviter.Do("tap exit:accept");
    }
    for (DrivenPlayer* player : {&me(), &pal()}) {
      ASSERT_TRUE(Until(
          [&] {
            // A match that a cut has left is left too, as a player would.
            for (const char* way : {"score:menu", "unlock:ok", "invitationDeclined:accept", "friendBusy:accept",
                                    "reconnect:accept", "exit:accept", "match:exit"}) {
              if (player->CanTap(way)) {
                player->Do(std::string("tap ") + way);
                break;
              }
            }
            return player->CanTap("friends:list") || player->CanTap("friends");
          },
          kLongestInvitationSeconds))
          << SightOf(*player) << LocalState();
      if (!player->CanTap("friends:list")) player->Do("tap friends");
    }
    Wait(1);
  }

  std::vector<std::string> MutualFriends() {
    auto ids = std::make_shared<std::optional<std::vector<std::string>>>();
    BackendService::GetFriendsList({}, [ids](const GetFriendsListResult& result) {
      ids->emplace();
      for (const FriendInfo& friend_info : result.Friends) (*ids)->push_back(friend_info.FriendPlayFabId);
    });
    EXPECT_TRUE(Until([&] { return ids->has_value(); }, 10));
    return ids->value_or(std::vector<std::string>{});
  }

  const int steps_per_cut_ = chance.Range(20, 200);
  bool stormy_ = false;
  std::optional<LocalPlayer> me_;
  std::optional<RemotePlayer> pal_;
  std::string pal_id_;
  std::pair<int, int> coins_;
  std::vector<std::string> said_by_me_, said_by_pal_, heard_by_me_, heard_by_pal_;
};

TEST_P(BadNetworkBetweenFriends, InviteAndChatWithEveryLineOnceAndNobodyLeftWaiting) {
  ASSERT_NO_FATAL_FAILURE(Befriend());
  for (int round = 1; round <= Rounds(2, 10); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    Chat(round);
    ASSERT_NO_FATAL_FAILURE(Invite(OneIn(2)));
    ExpectTheChatToRecover(round);
    ExpectTheBooksToStand();
    if (HasFailure()) return;
    Report(round);
  }
}

SOAK_WITH_SEEDS(BadNetworkBetweenFriends, 25);

}  // namespace bad_network_friends_test
}  // namespace dicehaven
