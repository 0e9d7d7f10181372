/*
 * Keeps game time as a running sum that moves only in AdvanceClock, so all readers within a frame
 * see the same moment. The calendar follows the system's clock until DetachCalendar gives it a
 * start; from then on it is that start plus game time.
 */
#include "engine/clock.h"

#include <ctime>
#include <optional>

#include "base/per_run.h"
#include "engine/internal/frame_steps.h"

namespace dicehaven {
namespace {

using std::chrono::system_clock;

struct GameTime {
  double now = 0;
  double delta = 0;
  int64_t frames = 0;
  std::optional<system_clock::time_point> calendar_start;
};

}  // namespace

void AdvanceClock(double seconds) {
  GameTime& time = PerRun<GameTime>();
  time.now += seconds;
  time.delta = seconds;
  ++time.frames;
}

void DetachCalendar(system_clock::time_point start) { PerRun<GameTime>().calendar_start = start; }

double Clock::Now() { return PerRun<GameTime>().now; }
float Clock::Delta() { return static_cast<float>(PerRun<GameTime>().delta); }
int64_t Clock::FrameCount() { return PerRun<GameTime>().frames; }

system_clock::time_point Clock::DeviceTime() {
  const auto& start = PerRun<GameTime>().calendar_start;
  if (!start) return system_clock::now();
  // Rounded to whole milliseconds: 1.2346 seconds of game time adds 1235.
  return *start + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(Now()));
}

std::chrono::seconds Clock::DeviceUtcOffset() {
  // Taken from DeviceTime, so a detached calendar gets the offset of its own date, summer time
  // included.
  const std::time_t now = system_clock::to_time_t(DeviceTime());
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace dicehaven
