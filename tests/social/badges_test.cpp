/*
 * Drives the running game to check which badges the player is given and which ones a seat shows at
 * a table. The tests write gift counts, user data, membership dates or a seat's card straight into
 * the entities, let a moment of game time pass, then read the outcome from BadgesService's joined
 * string or from the names of the controls on the screen.
 */
#include "social/identity/badges.h"

#include "driver/game_test.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "protocol/property_keys.h"

namespace dicehaven {
namespace badges_test {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BadgesTest : public GameTest {
 protected:
  // The name of a badge's control tells whose it is, then which: badge:Self:Champion in the menu,
  // badge:Player1:Champion at a table. The wait comes first, so that a change just made can reach
  // the screen.
  std::vector<std::string> BadgesInReach() {
    game().Wait(0.1);
    auto controls = game().Controls();
    std::erase_if(controls, [](const std::string& name) { return !name.starts_with("badge:"); });
    return controls;
  }

  void ReceiveUserData() {
    Core().backendEntity()->ReplacePlayfabUserData({{"Moderator", {}}, {"Champion", {}}});
    game().Wait(0.1);
  }

  // The Plus badge waits for the server's time.
  void JoinPlus(int days) {
    if (!Core().hasPlayfabTime()) Core().ReplacePlayfabTime(QnDateTime::DeviceTime());
    // The flag drops before the date changes and rises after it, so that a repeated call is a new
    // joining, not a flag that stays set.
    Core().isPlusAccount(false);
    Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(days));
    Core().isPlusAccount(true);
    game().Wait(0.1);
  }

  static void SendCard(Seat seat, const std::string& badges) {
    const auto card = PlayerAt(seat)->customProperties().hash;
    card->Set(PlayerKeys::kBadge, badges);
    PlayerAt(seat)->ReplaceCustomProperties(card);
  }
};

TEST_F(BadgesTest, GiftsEarnOneBadgeOfTheirStep) {
  LaunchToMenu().Wait(1);
  // The counts go down, so a badge has to give way as well as come: 49 misses the step of 50 and
  // falls back to that of 10.
  const std::pair<int, const char*> cases[] = {{50, "GiftedPlus50Times"}, {49, "GiftedPlus10Times"},
                                               {9, "GiftedPlus5Times"},   {3, "GiftedPlus3Times"},
                                               {2, "GiftedPlus1Time"},    {0, ""}};
  for (const auto& [gifts, badge] : cases) {
    Core().ReplaceMyNumberOfGiftsToOtherPlayers(gifts);
    game().Wait(0.1);
    EXPECT_EQ(BadgesService::GetBadgeData(), badge);
  }
  EXPECT_THAT(BadgesInReach(), IsEmpty());
}

TEST_F(BadgesTest, GrantedBadgesComeOnceAndTellWhatTheyAre) {
  LaunchToMenu().Wait(1);
  ReceiveUserData();
  ReceiveUserData();
  JoinPlus(31);
  EXPECT_EQ(BadgesService::GetBadgeData(), "ModeratorÆChampionÆPlusAccount3Months");

  game().Tap("badge:Self:Moderator");
  game().Wait(2);
  EXPECT_TRUE(game().Shows("Admin"));
  game().Tap("badge:Self:Champion");
  game().Wait(2);
  EXPECT_FALSE(game().Shows("Admin"));
  EXPECT_TRUE(game().Shows("Seasonal Champion"));
  // A description still shows 2 s after its tap and must be gone by 3.5 s.
  game().Wait(1.5);
  EXPECT_FALSE(game().Shows("Seasonal Champion"));
}

// Thirty days from the server's time, on a device two days behind it, as a membership is loaded at the start.
TEST_F(BadgesTest, ThePlusBadgeCountsTheDaysOnTheServersTimeAndEachCountTakesBackTheOther) {
  LaunchToMenu().Wait(1);
  ASSERT_FALSE(Core().hasPlayfabTime());
  const QnDateTime server = QnDateTime::DeviceTime().AddDays(2);
  const QnDateTime server_today = server.AddMinutes(3 * 60 + 30);
  // Counted from the device's clock, this expiry would be over 32 days away and give
  // PlusAccount3Months, as 31 days do in the test before.
  Core().ReplacePlusMembershipExpirationTime(server_today.AddDays(30));
  Core().isPlusAccount(true);
  game().Wait(0.1);
  EXPECT_EQ(BadgesService::GetBadgeData(), "");
  Core().ReplacePlayfabTime(server);
  game().Wait(0.1);
  EXPECT_EQ(BadgesService::GetBadgeData(), "PlusAccount1Month");

  for (const auto& [days, badge] : {std::pair(60, "PlusAccount3Months"), std::pair(10, "PlusAccount1Month")}) {
    Core().ReplacePlusMembershipExpirationTime(server_today.AddDays(days));
    game().Wait(0.1);
    EXPECT_EQ(BadgesService::GetBadgeData(), badge) << days;
  }
}

TEST_F(BadgesTest, ACardReplacesTheBadgesOfItsSeatOnly) {
  LaunchToMenu().Wait(1);
  ReceiveUserData();
  for (int tap = 0; tap < 2; ++tap) {
    game().Tap("table:5");
    game().Wait(1);
  }
  ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::NormalGame; }));
  game().Wait(3);
  ASSERT_EQ(OwnSeat(), Seat::One);
  EXPECT_THAT(BadgesInReach(), UnorderedElementsAre("badge:Player1:Moderator", "badge:Player1:Champion"));

  SendCard(Seat::One, "Champion");
  // Six parts, one of them empty, must come down to two controls: what names no badge or repeats
  // one adds nothing.
  SendCard(Seat::Two, "specialpersonÆnonsenseÆÆ6Æ10ÆSpecialPerson");
  EXPECT_THAT(BadgesInReach(), UnorderedElementsAre("badge:Player1:Champion", "badge:Player2:SpecialPerson",
                                                    "badge:Player2:PlusAccount3Months"));
  JoinPlus(30);
  // The card changed what the seat shows, not what the player owns, so Moderator is still listed.
  EXPECT_EQ(BadgesService::GetBadgeData(), "ModeratorÆChampionÆPlusAccount1Month");
}

}  // namespace badges_test
}  // namespace dicehaven
