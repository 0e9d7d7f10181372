/*
 * Moves the timer components of two contexts by the frame's time and turns seconds into clock
 * text. Each row of a table pairs a system's name with a function that walks one group of timers
 * and replaces each value. A single system class runs whichever row it is given, and the feature
 * adds one such system per row, in table order. The text conversion stands apart and keeps no
 * state.
 */
#include "app/timers.h"

#include "base/log.h"
#include "engine/clock.h"

namespace dicehaven {
namespace {

// A paused timer says so in every frame that it stands still.
float Elapsed(bool paused) {
  // A paused timer moves by 0, so the replacement writes the value it already had.
  if (!paused) return Clock::Delta();
  Log::Info("Paused");
  return 0;
}
float Elapsed(const GameEntity& timer) { return Elapsed(timer.isPauseTimerGame()); }
float Elapsed(const CoreEntity& timer) { return Elapsed(timer.isPauseTimerCore()); }

// The four timers work alike, each in its own context and direction. A paused timer is replaced too, with its own
// value, so that its listeners keep hearing of it.
struct TimerKind {
  const char* system;
  // Each function receives both contexts and uses the one its timers live in; without captures,
  // the lambdas convert to plain pointers.
  void (*advance)(CoreContext& core, GameContext& game);
};

// The systems keep references to these rows, so the table must outlive them, as it does at
// namespace scope.
constexpr TimerKind kTimerKinds[] = {
    {"IncreaseTimerSystem",
     [](CoreContext&, GameContext& game) {
       for (GameEntity& timer : game.GetGroup(GameMatcher::IncreasingTimer)) {
         timer.ReplaceIncreasingTimer(timer.increasingTimer().Value + Elapsed(timer));
       }
     }},
    {"DecreaseTimerSystem",
     [](CoreContext&, GameContext& game) {
       for (GameEntity& timer : game.GetGroup(GameMatcher::DecreasingTimer)) {
         // With 0.01 left and a frame of 0.02 this writes -0.01, and the next frame goes on from
         // there.
         timer.ReplaceDecreasingTimer(timer.decreasingTimer().Value - Elapsed(timer));
       }
     }},
    {"IncreaseCoreTimerSystem",
     [](CoreContext& core, GameContext&) {
       for (CoreEntity& timer : core.GetGroup(CoreMatcher::IncreasingTimerCore)) {
         timer.ReplaceIncreasingTimerCore(timer.increasingTimerCore().Value + Elapsed(timer));
       }
     }},
    {"DecreaseCoreTimerSystem",
     [](CoreContext& core, GameContext&) {
       for (CoreEntity& timer : core.GetGroup(CoreMatcher::DecreasingTimerCore)) {
         timer.ReplaceDecreasingTimerCore(timer.decreasingTimerCore().Value - Elapsed(timer));
       }
     }},
};

class AdvanceTimerSystem final : public ExecuteSystem {
 public:
  AdvanceTimerSystem(Contexts& contexts, const TimerKind& kind) : ExecuteSystem(contexts), kind_(kind) {
    GoBy(kind.system);
  }

 private:
  void Execute() override { kind_.advance(core, game); }

  const TimerKind& kind_;
};

}  // namespace

TimerFeature::TimerFeature(Contexts& contexts) {
  for (const TimerKind& kind : kTimerKinds) Add<AdvanceTimerSystem>(contexts, kind);
}

std::string TimerService::ConvertTimeToTextFormat(float seconds, ConvertFormat format) {
  const QnTimeSpan span = QnDateTime::ExtractTimeSpanFromSeconds(static_cast<int>(seconds));
  // Whole seconds and hundredths are both cut off, not rounded: 65.25 gives 65 seconds and 6525 %
  // 100 = 25, which MM_SS_MS shows as "01:05:25".
  const int hundredths = static_cast<int>(seconds * 100) % 100;
  // Indexed by the value of ConvertFormat, so the patterns must stay in the order of that enum.
  // Each picks its units by argument number: 0 hours, 1 minutes, 2 seconds, 3 hundredths.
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
