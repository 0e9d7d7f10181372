// The chat of a match between two people, each with a game of their own, and the real server between them.

#include "backend/facade/backend_service.h"
#include "driver/game_test.h"
#include "match/match_room.h"
#include "net/client/in_room_messages.h"
#include "play/driven_player.h"
#include "support/test_server.h"

namespace dicehaven {
namespace match_chat_online_test {

constexpr int kTeaHouse = 1;

class OnlineChat : public GameTest {
 protected:
  OnlineChat() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  ~OnlineChat() override {
    if (rival_) {
      EXPECT_THAT(rival().Do("errors"), testing::IsEmpty());
    }
    Quit();
  }

  // Both on fresh profiles, so with text chat off.
  void Meet() {
    server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
    rival_.emplace(options.settings, 2).Do("wait 1");
    me_.emplace(LaunchToMenu()).Do("wait 2");
    me().ChooseTable(kTeaHouse);
    rival().ChooseTable(kTeaHouse);
    ASSERT_TRUE(Until([&] { return me().CanTap("match:chat") && OpponentSeatId(); }, 60));
  }

  void Wait(double seconds) {
    for (double passed = 0; passed < seconds; passed += kStep) {
      me().Do(fmt::format("wait {}", kStep));
      rival().Do(fmt::format("wait {}", kStep));
    }
  }
  bool Until(const std::function<bool()>& condition, double at_most_seconds = 10) {
    for (double passed = 0; passed < at_most_seconds; passed += kStep) {
      if (condition()) return true;
      Wait(kStep);
    }
    return condition();
  }

  // Through the panel, as a player does, with text chat switched on first.
  static void SayThroughThePanel(DrivenPlayer& player, const std::string& line) {
    for (const char* tap : {"match:chat", "chat:toSettings", "chat:setting:textChat", "chat:tab:chat", "chat:input"}) {
      player.Do(fmt::format("tap {}", tap));
      player.Do("wait 0.5");
    }
    player.Do("type " + line);
    player.Do("tap chat:send");
    player.Do("tap chat:close");
  }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const CoreEntity& line : Core().GetGroup(CoreMatcher::IngameChatMessage)) {
      lines.push_back(line.ingameChatMessage().Msg);
    }
    return lines;
  }
  // The backend's friends of the local player, both ways.
  std::vector<std::string> MutualFriends() {
    auto ids = std::make_shared<std::optional<std::vector<std::string>>>();
    BackendService::GetFriendsList({}, [ids](const GetFriendsListResult& result) {
      ids->emplace();
      for (const FriendInfo& friend_info : result.Friends) (*ids)->push_back(friend_info.FriendPlayFabId);
    });
    EXPECT_TRUE(Until([&] { return ids->has_value(); }));
    return ids->value_or(std::vector<std::string>{});
  }
  std::string RivalsReports() { return server.Admin({"stat", "get", *OpponentSeatId(), "ChatReport"}); }

  DrivenPlayer& me() { return *me_; }
  DrivenPlayer& rival() { return *rival_; }

  TestServer server;

 private:
  static constexpr double kStep = 0.25;

  std::optional<LocalPlayer> me_;
  std::optional<RemotePlayer> rival_;
};

// A question of a double dims the board, and its dim covers every control beneath it: the chat's and the friend
// request's buttons as much as the stickers' and the gift's, which stand below them. A finger reaches the question's
// buttons alone, when the player doubles and when the rival does.
TEST_F(OnlineChat, AQuestionOfADoubleCoversTheChatsButtons) {
  Meet();
  const auto others_reached = [&](const std::string& question) {
    Wait(0.8);
    std::vector<std::string> others;
    for (const std::string control : me().Do("controls"))
      if (!control.starts_with(question + ":")) others.push_back(control);
    return others;
  };
  const auto play_until = [&](DrivenPlayer& player, const std::string& control) {
    return Until(
        [&] {
          if (player.CanTap(control)) return true;
          me().Play();
          rival().Play();
          return false;
        },
        120);
  };
  ASSERT_TRUE(play_until(me(), "double"));
  ASSERT_TRUE(me().CanTap("match:friendRequest"));
  me().Do("tap double");
  EXPECT_THAT(others_reached("double"), testing::IsEmpty()) << "beside \"Double the stake?\"";
  me().Do("tap double:decline");
  ASSERT_TRUE(play_until(rival(), "double"));
  rival().Do("tap double");
  Wait(0.5);
  rival().Do("tap double:accept");
  ASSERT_TRUE(Until([&] { return me().CanTap("doubled:accept"); }));
  EXPECT_THAT(others_reached("doubled"), testing::IsEmpty()) << "beside \"Your rival doubles\"";
}

TEST_F(OnlineChat, ALineCrossesTheRoomAndAReportCountsOnceForItsReporter) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  // The rival's text chat was off as the match began.
  EXPECT_TRUE(Until([] { return Core().isOpponentIngameChatMute(); }));
  Core().isSettingTextChat(true);

  SayThroughThePanel(rival(), "a|b and <b>c</b>");
  ASSERT_TRUE(Until([] { return !Lines().empty(); }));
  EXPECT_THAT(Lines(), testing::ElementsAre("a|b and <b>c</b>"));

  ASSERT_TRUE(Until([] { return Core().isChatReportAvailable(); }));
  me().Do("tap match:chat");
  me().Do("tap chat:report");
  ASSERT_TRUE(Until([&] { return me().Shows("Reported"); }));
  EXPECT_EQ(RivalsReports(), "1");
  EXPECT_EQ(rival().Do("stored GotReportedForChat"), "1");
  EXPECT_FALSE(Core().isChatReportAvailable());

  for (int report = 0; report < 12; ++report) {
    PhotonSendAndReceiveService::SendEvent(OpCodes::ReportYourSelfForChat, "ReportedForChat");
    Wait(0.25);
  }
  Wait(2);
  EXPECT_EQ(RivalsReports(), "1");
  EXPECT_EQ(rival().Do("stored GotReportedForChat"), "1");
}

// What each side's header and the rival's card say follows the other's text chat as it is switched, and only a chat
// that its header calls open lets the lines through.
TEST_F(OnlineChat, TheHeaderTellsTheRivalsTextChatAsItIsSwitched) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  const auto header_says_muted = [&] {
    me().Do("tap match:chat");
    const bool muted = me().Shows("Your rival has muted the chat"), open = me().Shows("Your rival can read you");
    me().Do("tap chat:close");
    EXPECT_NE(muted, open);
    return muted;
  };
  // Here text chat is on from the first line; the rival's stays off.
  for (const char* tap : {"match:chat", "chat:toSettings", "chat:setting:textChat", "chat:close"}) {
    me().Do(fmt::format("tap {}", tap));
    Wait(0.5);
  }
  ASSERT_TRUE(Until([] { return Core().isOpponentIngameChatMute(); }));
  EXPECT_TRUE(header_says_muted());

  SayThroughThePanel(rival(), "now I read you");
  ASSERT_TRUE(Until([] { return !Lines().empty(); }));
  EXPECT_TRUE(Until([] { return !Core().isOpponentIngameChatMute(); }));
  EXPECT_FALSE(header_says_muted());
  EXPECT_TRUE(rival().Shows("now I read you"));

  for (const char* tap : {"match:chat", "chat:tab:settings", "chat:setting:textChat", "chat:close"}) {
    rival().Do(fmt::format("tap {}", tap));
    Wait(0.5);
  }
  EXPECT_TRUE(Until([] { return Core().isOpponentIngameChatMute(); }));
  EXPECT_TRUE(header_says_muted());
}

TEST_F(OnlineChat, AnAcceptedRequestMakesFriendsAndAnAnswerNobodyAskedForIsSkipped) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  // A fresh install takes no requests until do-not-disturb is off and requests are on.
  for (const char* tap :
       {"match:chat", "chat:tab:settings", "chat:setting:doNotDisturb", "chat:setting:friendRequests", "chat:close"}) {
    rival().Do(fmt::format("tap {}", tap));
    rival().Do("wait 0.5");
  }
  const std::string rival_id = *OpponentSeatId();

  // An acceptance that names this player, of a request the rival never made.
  PhotonSendAndReceiveService::SendEvent(OpCodes::IngameFriendRequestAccepted, OwnBackendId());
  Wait(1);
  EXPECT_FALSE(rival().Shows("Opponent accepted your request!"));

  me().Do("tap match:friendRequest");
  ASSERT_TRUE(Until([&] { return rival().CanTap("friendRequest:accept"); }));
  rival().Do("tap friendRequest:accept");
  EXPECT_TRUE(Until([&] { return MutualFriends() == std::vector{rival_id}; }));
  EXPECT_EQ(Core().ingameFriendRequestProhibited().Reason, IngameFriendRequestProhibitedReason::AlreadyAccepted);

  // The next match may ask again.
  me().Do("tap match:exit");
  me().Do("wait 0.5");
  me().Do("tap exit:accept");
  ASSERT_TRUE(Until([&] { return me().CanTap("score:menu"); }));
  me().Do("tap score:menu");
  ASSERT_TRUE(Until([] { return Core().isOnMainMenu(); }));
  EXPECT_FALSE(Core().hasIngameFriendRequestProhibited());
  EXPECT_FALSE(Core().isIngameFriendRequestSent());
}

}  // namespace match_chat_online_test
}  // namespace dicehaven
