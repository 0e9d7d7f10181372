#include "meta/economy/videos/daily_video.h"

#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "base/date_time.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace daily_video_test {

using testing::ElementsAre;
using State = DailyVideoState;

// The game against the local server, whose ad networks serve the house clips.
class DailyVideoTest : public ServerTest {
 protected:
  DailyVideoTest() : ServerTest(ClockOnTheDevicesDay()) {
    options.settings.ads.server = Settings::Defaults().ads.server;
  }

  void LogInWithAClipReady() {
    LogIn();
    ASSERT_TRUE(game().WaitUntil([] { return Core().isVideoAdReadyToShow(); }, 20));
  }

  // Taps the slot twice, as a hurried finger does, and watches the clip to its end.
  void Watch(int slot) {
    const std::string button = "videos:slot" + std::to_string(slot);
    if (!game().CanTap("videos:close")) game().Tap("videos");
    game().WaitFor(button, 2);
    game().Tap(button);
    game().Tap(button);
    game().WaitFor("ad:close", 10);
    game().Wait(15);
    game().Tap("ad:close");
    // The card of what it paid takes the taps until it has gone.
    game().Wait(3);
  }

  static std::vector<State> States() {
    std::vector<State> states(5, State::Lock);
    for (const CoreEntity& slot : Core().GetGroup(CoreMatcher::DailyVideo)) {
      states.at(static_cast<size_t>(slot.dailyVideo().id)) = slot.dailyVideoState().value;
    }
    return states;
  }
  static const DailyVideoReward& Reward(int slot) {
    const DailyVideoService& service = *DailyVideoService::instance;
    return service.RewardOf(QnDateTime::Now().DayOfYear() % static_cast<int>(service.Day.size()), slot);
  }
  // Coins, tickets, normal and legendary boxes.
  static std::array<int, 4> Holdings() {
    CoreContext& core = Core();
    return {core.credit().Value, core.ticket().Value, core.numberOfOwnedLootBoxes().Value_Normal,
            core.numberOfOwnedLootBoxes().Value_Legendary};
  }
  static std::array<int, 4> With(std::array<int, 4> holdings, const DailyVideoReward& reward) {
    holdings.at(static_cast<size_t>(reward.type)) += reward.amount;
    return holdings;
  }
};

TEST_F(DailyVideoTest, EachClipPaysItsSlotOnceAndOpensTheNextAlsoAfterARestart) {
  LogInWithAClipReady();
  EXPECT_THAT(States(), ElementsAre(State::ReadyToSeeVideo, State::Lock, State::Lock, State::Lock, State::Lock));
  EXPECT_FALSE(game().CanTap("videos:slot1"));

  std::array<int, 4> expected = Holdings();
  for (int slot = 0; slot < 2; ++slot) {
    Watch(slot);
    expected = With(expected, Reward(slot));
    EXPECT_EQ(Holdings(), expected) << "slot " << slot;
  }
  EXPECT_THAT(States(), ElementsAre(State::Claimed, State::Claimed, State::ReadyToSeeVideo, State::Lock, State::Lock));
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::NumberOfDailyVideoClaimedKey()), 2);

  LogIn();
  EXPECT_THAT(States(), ElementsAre(State::Claimed, State::Claimed, State::ReadyToSeeVideo, State::Lock, State::Lock));
  game().Tap("videos");
  game().Wait(1);
  EXPECT_TRUE(game().CanTap("videos:slot2"));
  EXPECT_FALSE(game().CanTap("videos:slot3"));
}

// A clip pays once it has played, while the ad still says the reward is earned. What it paid shows when the player has
// closed the ad, however long that took, in place of the slots, which come back after it.
TEST_F(DailyVideoTest, WhatASlotPaidShowsOverTheSlotsOnceTheAdHasGone) {
  constexpr char kHeader[] = "Yours now!";
  LogInWithAClipReady();
  const std::array<int, 4> before = Holdings();
  game().Tap("videos");
  game().WaitFor("videos:slot0", 2);
  game().Tap("videos:slot0");
  game().WaitFor("ad:close", 10);
  ASSERT_TRUE(game().WaitUntil([&] { return Holdings() != before; }, 20));
  // Longer than the pop-up lasts.
  game().Wait(5);
  EXPECT_FALSE(game().Shows(kHeader)) << "played beneath the ad";
  game().Tap("ad:close");
  game().Wait(0.2);

  EXPECT_TRUE(game().Shows(kHeader));
  EXPECT_FALSE(game().Shows("Videos for rewards"));
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows(kHeader));
  game().Wait(2);
  EXPECT_FALSE(game().Shows(kHeader));
  EXPECT_TRUE(game().Shows("Videos for rewards"));
}

TEST_F(DailyVideoTest, OnlyTodaysCountCounts) {
  const int today = QnDateTime::Now().DayOfYear();
  for (const auto& [stored_day, expected] :
       std::vector<std::pair<int, int>>{{today, 3}, {today == 1 ? 2 : today - 1, 0}}) {
    EditStoredSettings([&] {
      Prefs::SetInt(PrefsKeys::LastDayDailyVideoShownKey(), stored_day);
      Prefs::SetInt(PrefsKeys::NumberOfDailyVideoClaimedKey(), 3);
    });
    LogIn();
    EXPECT_EQ(Core().numberOfDailyVideoClaimed().value, expected) << "stored on day " << stored_day;
  }
}

// Once they are spent, the dialog that tells where coins come from.
TEST_F(DailyVideoTest, APlayerShortOfCoinsIsOfferedTheSlotsWhileOneIsLeft) {
  for (const auto& [watched, offered] : std::vector<std::pair<int, bool>>{{4, true}, {5, false}}) {
    EditStoredSettings([&] {
      Prefs::SetInt(PrefsKeys::LastDayDailyVideoShownKey(), QnDateTime::Now().DayOfYear());
      Prefs::SetInt(PrefsKeys::NumberOfDailyVideoClaimedKey(), watched);
      Prefs::SetInt("Credit", 0);
    });
    LogIn();
    game().Tap("play:5");
    game().Wait(1);
    EXPECT_EQ(game().CanTap("videos:close"), offered) << watched << " watched";
    EXPECT_EQ(game().CanTap("coins:reward"), !offered) << watched << " watched";
  }
}

}  // namespace daily_video_test
}  // namespace dicehaven
