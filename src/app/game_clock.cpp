#include "app/game_clock.h"

#include "app/game_controller.h"
#include "engine/clock.h"

namespace dicehaven {
namespace {

// Days begin at the same moment for every player, all year round.
constexpr int kMinutesAheadOfUtc = 3 * 60 + 30;

QnDateTime DeviceTime() {
  const auto utc = std::chrono::floor<std::chrono::seconds>(Clock::DeviceTime().time_since_epoch());
  return QnDateTime::FromUnixSeconds((utc + Clock::DeviceUtcOffset()).count());
}

Routine Tick() {
  co_await Until([] { return Core().hasPlayfabTime(); });
  // Due times are counted from the start, so that the frames' overshoot does not add up.
  for (double due = Clock::Now() + 1;; ++due) {
    co_await Seconds(static_cast<float>(due - Clock::Now()));
    Core().ReplacePlayfabTime(Core().playfabTime().PfabTime.AddSeconds(1));
  }
}

}  // namespace

REGISTER_VIEW(PlayfabTimeService);

QnDateTime PlayfabTimeService::GetCurrentTime() {
  QnDateTime now =
      Core().hasPlayfabTime() ? Core().playfabTime().PfabTime.AddMinutes(kMinutesAheadOfUtc) : DeviceTime();
  if (const GameController* switches = GameController::instance; switches && switches->UseFakeDateTime) {
    now.Year = switches->FakeDateTime_Year;
    now.Month = switches->FakeDateTime_Month;
    now.Day = switches->FakeDateTime_Day;
  }
  return now;
}

void PlayfabTimeService::Start() { StartRoutine(Tick()); }

}  // namespace dicehaven
