// A gift between two people in a match, each with a game of their own, and the real server between them.

#include "driver/game_test.h"
#include "match/match_room.h"
#include "meta/economy/gifts/gift_messages.h"
#include "net/client/in_room_messages.h"
#include "play/driven_player.h"
#include "support/test_server.h"

namespace dicehaven {
namespace gifts_online_test {

constexpr int kFriendsTable = 3;

class OnlineGifts : public GameTest {
 protected:
  OnlineGifts() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  ~OnlineGifts() override {
    if (rival_) {
      EXPECT_THAT(rival().Do("errors"), testing::IsEmpty());
    }
    Quit();
  }

  // The local player, a Plus member, takes the membership's gift, and both sit at the Veranda.
  void MeetWithAGift() {
    server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
    // Wait steps both games, so until me_ exists the rival has to wait by itself.
    rival_.emplace(options.settings, 2).Do("wait 1");
    me_.emplace(LaunchToMenu()).Do("wait 2");
    Core().CreateEntity().AddBoughtPlusMemberShip(7);
    Wait(1);
    me().Do("tap plus");
    Wait(1);
    me().Do("tap plus:gift");
    ASSERT_TRUE(Until([&] { return me().CanTap("giftBought:accept"); }));
    me().Do("tap giftBought:accept");
    Wait(1);
    // The gift is asked for a second time to see it refused: the notice shows and the stock stays
    // at 1.
    me().Do("tap plus:gift");
    Wait(1);
    EXPECT_TRUE(me().Shows("You have already consumed this gift!"));
    ASSERT_EQ(Stock(), 1);
    me().Do("back");
    Wait(1);
    me().ChooseTable(kFriendsTable);
    rival().ChooseTable(kFriendsTable);
    // The tests dereference OpponentSeatId, so it has to be known too, besides the button being in
    // reach.
    ASSERT_TRUE(Until([&] { return me().CanTap("match:gift") && OpponentSeatId(); }, 60));
  }

  void Wait(double seconds) {
    for (double passed = 0; passed < seconds; passed += kStep) {
      me().Do(fmt::format("wait {}", kStep));
      rival().Do(fmt::format("wait {}", kStep));
    }
  }
  // The condition is checked before each step and once after the last: the default 10 s makes up
  // to 41 checks.
  bool Until(const std::function<bool()>& condition, double at_most_seconds = 10) {
    for (double passed = 0; passed < at_most_seconds; passed += kStep) {
      if (condition()) return true;
      Wait(kStep);
    }
    return condition();
  }

  // The giver's numbers are read straight from this process's Core; the rival's live in another
  // process and are asked for by command.
  static int Stock() { return Core().myCurrentGiftsStock().Number; }
  static int Given() { return Core().myNumberOfGiftsToOtherPlayers().Number; }
  std::string RivalReceived() { return rival().Do("stored GiftsReceived").get<std::string>(); }

  DrivenPlayer& me() { return *me_; }
  DrivenPlayer& rival() { return *rival_; }

  TestServer server;

 private:
  static constexpr double kStep = 0.25;

  std::optional<LocalPlayer> me_;
  std::optional<RemotePlayer> rival_;
};

TEST_F(OnlineGifts, TheRivalTakesTheGiftUnderTheGiversName) {
  // A failed ASSERT in a helper returns from the helper alone; this ends the test too, before it
  // uses a player or an id that may not be there.
  ASSERT_NO_FATAL_FAILURE(MeetWithAGift());
  // Null here and set at the end: the gift is what brings the rival the membership.
  ASSERT_TRUE(rival().Do("stored PlusExpirationDate").is_null());
  me().Do("tap match:gift");
  ASSERT_TRUE(Until([&] { return rival().CanTap("giftRequest:accept"); }));
  EXPECT_EQ(Core().giftRequestSent().TargetsPlayfabId, *OpponentSeatId());

  // An answer must come the way the request went.
  EXPECT_TRUE(ReceiveGiftChatWord(*OpponentSeatId(), "GiftRequestAccepted"));
  // The acceptance above came as a chat word and not as a room message, so it must not spend the
  // gift.
  Wait(1);
  EXPECT_EQ(Stock(), 1);

  rival().Do("tap giftRequest:accept");
  // The gift is spent on the rival's acceptance, not on the request: Given goes from 0 to 1 and
  // Stock from 1 to 0.
  ASSERT_TRUE(Until([&] { return Given() == 1; }));
  EXPECT_EQ(Stock(), 0);
  EXPECT_TRUE(me().CanTap("giftAccepted:accept"));
  EXPECT_FALSE(me().CanTap("match:gift"));
  ASSERT_TRUE(Until([&] { return rival().CanTap("giftArrived:accept"); }));
  EXPECT_EQ(RivalReceived(), "1");
  EXPECT_FALSE(rival().Do("stored PlusExpirationDate").is_null());
  EXPECT_EQ(Core().GetGroup(CoreMatcher::ChatMessage).Count(), 0);
}

// What a changed client could send: a request in another's name, texts that are no id, a gift nobody accepted.
TEST_F(OnlineGifts, InRoomGiftMessagesThatNameTheWrongPlayerAreDropped) {
  ASSERT_NO_FATAL_FAILURE(MeetWithAGift());
  const std::string rival_id = *OpponentSeatId();
  // A request has to carry its sender's own id. These carry the receiver's, a stranger's, none,
  // 300 letters and the sender's with a tail; the last is a gift with no acceptance before it.
  const std::pair<int, std::string> forged[] = {
      {OpCodes::IngameGiftRequestSent, rival_id},
      {OpCodes::IngameGiftRequestSent, "someone-else"},
      {OpCodes::IngameGiftRequestSent, ""},
      {OpCodes::IngameGiftRequestSent, std::string(300, 'a')},
      {OpCodes::IngameGiftRequestSent, OwnBackendId() + "Σx"},
      {OpCodes::IngameSentActualGift, rival_id},
  };
  for (const auto& [op_code, text] : forged) PhotonSendAndReceiveService::SendEvent(op_code, text);
  // Until cannot wait for something that must not happen, so the messages get a fixed 2 s to
  // arrive.
  Wait(2);
  EXPECT_FALSE(rival().CanTap("giftRequest:accept"));
  EXPECT_EQ(RivalReceived(), "0");

  // The same call with the true id gets through, so the silence above was a refusal and not a
  // broken connection.
  PhotonSendAndReceiveService::SendEvent(OpCodes::IngameGiftRequestSent, OwnBackendId());
  EXPECT_TRUE(Until([&] { return rival().CanTap("giftRequest:accept"); }));
}

}  // namespace gifts_online_test
}  // namespace dicehaven
