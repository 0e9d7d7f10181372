#include "app/timers.h"

#include "engine/clock.h"

namespace dicehaven {
namespace {

float Elapsed(const GameEntity& timer) { return timer.isPauseTimerGame() ? 0 : Clock::Delta(); }
float Elapsed(const CoreEntity& timer) { return timer.isPauseTimerCore() ? 0 : Clock::Delta(); }

// A paused timer is replaced too, with its own value, so that its listeners keep hearing of it.
class AdvanceTimersSystem final : public ExecuteSystem {
 public:
  using ExecuteSystem::ExecuteSystem;

 private:
  void Execute() override {
    for (GameEntity& timer : game.GetGroup(GameMatcher::IncreasingTimer)) {
      timer.ReplaceIncreasingTimer(timer.increasingTimer().Value + Elapsed(timer));
    }
    for (GameEntity& timer : game.GetGroup(GameMatcher::DecreasingTimer)) {
      timer.ReplaceDecreasingTimer(timer.decreasingTimer().Value - Elapsed(timer));
    }
    for (CoreEntity& timer : core.GetGroup(CoreMatcher::IncreasingTimerCore)) {
      timer.ReplaceIncreasingTimerCore(timer.increasingTimerCore().Value + Elapsed(timer));
    }
    for (CoreEntity& timer : core.GetGroup(CoreMatcher::DecreasingTimerCore)) {
      timer.ReplaceDecreasingTimerCore(timer.decreasingTimerCore().Value - Elapsed(timer));
    }
  }
};

}  // namespace

TimerFeature::TimerFeature(Contexts& contexts) { Add<AdvanceTimersSystem>(contexts); }

std::string TimerService::ConvertTimeToTextFormat(float seconds, ConvertFormat format) {
  const QnTimeSpan span = QnDateTime::ExtractTimeSpanFromSeconds(static_cast<int>(seconds));
  const int hundredths = static_cast<int>(seconds * 100) % 100;
  constexpr std::string_view kPatterns[] = {
      "{0:02}:{1:02}:{2:02}:{3:02}",
      "{0:02}:{1:02}:{2:02}",
      "{1:02}:{2:02}:{3:02}",
      "{1:02}:{2:02}",
      "{2:02}:{3:02}",
      "{2:02}",
  };
  return fmt::format(fmt::runtime(kPatterns[static_cast<int>(format)]), span.Hours, span.Minutes, span.Seconds,
                     hundredths);
}

}  // namespace dicehaven
