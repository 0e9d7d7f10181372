/*
 * Moves the running game on by frames or seconds and checks what has changed: which entities are
 * gone, when actions ran, how timers and the clock moved, whether the screen needs drawing. Tests
 * on Frames begin at the menu, and what they set takes effect as Frame() or Wait() runs. The time
 * formats at the end need no running game.
 */
#include "app/game_controller.h"
#include "app/timers.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/probe.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace frame_test {

class Frames : public GameTest {
 protected:
  Frames() { LaunchToMenu(); }
};

TEST_F(Frames, MarkedEntitiesGoAtTheTopOfTheNextFrame) {
  const CoreEntityRef notice = Core().CreateEntity(), reprieved = Core().CreateEntity();
  const GameEntityRef piece = Game().CreateEntity();
  notice->isCoreDestroyed(true);
  piece->isGameDestroyed(true);
  // The flag destroys nothing by itself, so a mark taken back before the frame leaves the entity
  // alive.
  reprieved->isCoreDestroyed(true);
  reprieved->isCoreDestroyed(false);
  game().Frame();
  EXPECT_FALSE(notice);
  EXPECT_FALSE(piece);
  EXPECT_TRUE(reprieved);
}

// The numbers are frames since the test began: the queued action runs before the count moves on
// and notes 0, the zero delay notes 1, and the condition lets the last one run at 3.
TEST_F(Frames, QueuedActionsRunBeforeTheSystemsAndDelayedOnesAfterThem) {
  const int frame = Core().frameCount().Amount;
  std::vector<int> seen;
  const auto note_frame = [&] { seen.push_back(Core().frameCount().Amount - frame); };
  GameController::instance->DoActionWithDelay(0.f, note_frame);
  GameController::instance->DoActionWithDelay([&] { return Core().frameCount().Amount == frame + 3; }, note_frame);
  const CoreEntityRef queued = Core().CreateEntity();
  queued->AddDoActionAtTopOfNextFrame(note_frame);

  game().Wait(1);
  EXPECT_THAT(seen, testing::ElementsAre(0, 1, 3));
  EXPECT_FALSE(queued);
  EXPECT_FALSE(Core().isLoadingFrame());
}

TEST_F(Frames, TimersFollowGameTimeAndStandStillWhilePaused) {
  GameEntity& match = Game().CreateEntity();
  match.AddDecreasingTimer(1);
  match.AddIncreasingTimer(0);
  CoreEntity& menu = Core().CreateEntity();
  menu.AddDecreasingTimerCore(1);
  menu.AddIncreasingTimerCore(0);

  game().Wait(0.5);
  match.isPauseTimerGame(true);
  game().Wait(1);
  match.isPauseTimerGame(false);
  menu.isPauseTimerCore(true);
  game().Wait(0.25);

  // The match ran for 0.5 + 0.25 s and the menu for 0.5 + 1 s, as each pause flag stops its own
  // kind. A decreasing timer goes on below zero: 1 - 1.5 = -0.5.
  EXPECT_NEAR(match.decreasingTimer().Value, 0.25, 0.001);
  EXPECT_NEAR(match.increasingTimer().Value, 0.75, 0.001);
  EXPECT_NEAR(menu.decreasingTimerCore().Value, -0.5, 0.001);
  EXPECT_NEAR(menu.increasingTimerCore().Value, 1.5, 0.001);

  // Each paused timer says so once a frame: here the menu's two.
  Log::SetEnabled(true);
  const LogLines log;
  game().Frame();
  EXPECT_THAT(log.Starting("Paused"), testing::ElementsAre("Paused", "Paused"));
}

TEST_F(Frames, TheClockRunsOnServerTimePlusItsOffset) {
  Core().ReplacePlayfabTime({2025, 1, 31, 23, 0, 0});
  EXPECT_EQ(QnDateTime::Now().ToNewString(), "2025-02-01 02:30:00");
  game().Wait(60.5);
  EXPECT_EQ(QnDateTime::Now().ToNewString(), "2025-02-01 02:31:00");

  // The fake date replaces month and day, while the year and the time of day still come from the
  // clock.
  GameController::instance->UseFakeDateTime = true;
  GameController::instance->FakeDateTime_Month = 4;
  GameController::instance->FakeDateTime_Day = 31;
  EXPECT_EQ(QnDateTime::Now().ToNewString(), "2025-04-31 02:31:00");
}

TEST_F(Frames, AServerMachineThatAnswersCountsAsInternet) {
  EXPECT_TRUE(game().WaitUntil([] { return Core().isInternetAvailable() && Core().isWifiOrDataOn(); }, 2));
}

// The machine answers, but nothing listens on the backend's port, so the menu's daily reward waits for ever. Its
// spinner stands still as the "offline" sign, and nothing else moves on the menu left alone.
TEST_F(Frames, WithNoServerListeningItsWaitsStandStillAndAnIdleMenuIsNotRedrawn) {
  game().Wait(3);
  EXPECT_THAT(PicturesInSight("icons/wifi_off"), testing::SizeIs(1));
  EXPECT_THAT(PicturesInSight("ui/spinner"), testing::IsEmpty());
  // Draws what the start left pending, so that the loop counts new requests alone.
  Probe::DrawFrame();
  int redraws = 0;
  for (int frame = 0; frame < 600; ++frame) {
    game().Frame();
    if (!Probe::NeedsDrawing()) continue;
    ++redraws;
    Probe::DrawFrame();
  }
  EXPECT_EQ(redraws, 0);
}

TEST(TimerText, AFormatDropsTheUnitsItLeavesOut) {
  using enum TimerService::ConvertFormat;
  // 3725 s is 1 h 2 min 5 s, and without its hours it reads 02:05, not 62:05. Fractions are cut,
  // not rounded, and MM_SS_MS ends in hundredths.
  EXPECT_EQ(TimerService::ConvertTimeToTextFormat(3725, HH_MM_SS), "01:02:05");
  EXPECT_EQ(TimerService::ConvertTimeToTextFormat(3725, MM_SS), "02:05");
  EXPECT_EQ(TimerService::ConvertTimeToTextFormat(59.9f, SS), "59");
  EXPECT_EQ(TimerService::ConvertTimeToTextFormat(61.25f, MM_SS_MS), "01:01:25");
}

}  // namespace frame_test
}  // namespace dicehaven
