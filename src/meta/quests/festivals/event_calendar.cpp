/*
 * Turns the first server time into the events of the day. One system stores that time as the
 * schedule's date, and the date's arrival sets off the second, which looks the day up in two
 * tables of yearly windows. Each window found becomes an entity with a `CreateEvent` for other
 * features to take. The date stays in place for the rest of the run, and that is what keeps the
 * events from being announced twice.
 */
#include "meta/quests/festivals/event_calendar.h"

#include <utility>

#include "app/game_clock.h"
#include "app/game_controller.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "meta/quests/battle_pass_service.h"

namespace dicehaven {
namespace {

// From the first day to the last, both whole, within one year.
struct Window {
  int first_month, first_day, last_month, last_day;

  // Pairs compare the month first and the day only on a tie. For Nowruz 20 March holds, as (3, 20)
  // lies between (3, 15) and (4, 2), and 10 April does not. A window that ran over the new year
  // would hold on no day, its first pair being the greater.
  bool Holds(const QnDateTime& date) const {
    const std::pair day{date.Month, date.Day};
    return day >= std::pair{first_month, first_day} && day <= std::pair{last_month, last_day};
  }
  QnDateTime LastSecond(int year) const { return {year, last_month, last_day, 23, 59, 59}; }
};

// Tested in this order; the first that holds runs.
constexpr std::pair<MiniFestival, Window> kMiniFestivals[] = {
    {MiniFestival::Nowruz, {3, 15, 4, 2}},
    {MiniFestival::Valentine, {2, 10, 2, 21}},
    {MiniFestival::ChineseNewYear, {1, 27, 2, 7}},
};
// Christmas ends with the year: its rewards are claimed by 31 December, and a pass that lasted into the next year
// would carry a date on which it is no longer offered.
constexpr std::pair<FestivalMode, Window> kSeasons[] = {
    {FestivalMode::Fall, {10, 5, 11, 25}},
    {FestivalMode::Christmas, {12, 5, 12, 31}},
    {FestivalMode::Spring, {4, 8, 5, 31}},
    {FestivalMode::Summer, {6, 15, 8, 31}},
};

// The systems, in the order they run.

class CreateEventScheduleDateTimeWihPlayfabDateTimeSystem final : public CoreReactiveSystem {
 public:
  explicit CreateEventScheduleDateTimeWihPlayfabDateTimeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabTime)) {}

 private:
  bool Filter(const CoreEntity& clock) const override {
    // False from the moment the date is stored, so later server times pass by.
    return clock.hasPlayfabTime() && !core.hasEventScheduleDateTime();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    core.ReplaceEventScheduleDateTime(PlayfabTimeService::GetCurrentTime());
  }
};

class CreateEventsWithEventScheduleDateTimeMainSystem final : public CoreReactiveSystem {
 public:
  explicit CreateEventsWithEventScheduleDateTimeMainSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::EventScheduleDateTime)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasEventScheduleDateTime(); }
  void Execute(CoreEntity& entity) override {
    // The GameController has to exist by the first server time.
    const GameController& switches = *GameController::instance;
    const QnDateTime date = CalendarDate(entity.eventScheduleDateTime().DateTime, switches.FakeMonth_ONLYFORFESTIVALS,
                                         switches.FakeDay_ONLYFORFESTIVALS);
    bool mini_festival = false;
    for (const ScheduledEvent& event : EventsOn(date)) {
      core.CreateEntity().AddCreateEvent(event.type, event.mini_festival, event.season, event.ends);
      mini_festival = mini_festival || event.type == ScheduledEventType::MiniFestival;
      Log::Info("The calendar of {} runs {} until {}", date.ToNewString(),
                event.type == ScheduledEventType::MiniFestival ? EnumName(event.mini_festival) : EnumName(event.season),
                event.ends.ToNewString());
    }
    // A season does not count here: on 10 April Spring has been announced above, and the festival
    // still goes to None and the week opens. On 15 February Valentine runs and both stay as they
    // are.
    if (!mini_festival) {
      core.ReplaceCurrentFestival(FestivalMode::None);
      core.ReplaceMiniFestivalEvent(MiniFestival::Weekly);
    }
    // The theme kept through a mini festival readies its rewards; a season readies its own as its pass is made.
    if (core.hasCurrentFestival() && core.currentFestival().Mode != FestivalMode::None && BattlePassService::instance) {
      // Reached on a mini festival's day alone, since the branch above has otherwise just set the
      // mode to None.
      BattlePassService::instance->CreateEssentials(core.currentFestival().Mode);
    }
  }
};

}  // namespace

std::vector<ScheduledEvent> EventsOn(const QnDateTime& date) {
  std::vector<ScheduledEvent> events;
  for (const auto& [festival, window] : kMiniFestivals) {
    if (!window.Holds(date)) continue;
    events.push_back(
        {.type = ScheduledEventType::MiniFestival, .mini_festival = festival, .ends = window.LastSecond(date.Year)});
    break;
  }
  // As the tables stand, no day lies in both, so the list has one entry at most; 5 April has none.
  for (const auto& [season, window] : kSeasons) {
    if (!window.Holds(date)) continue;
    events.push_back({.type = ScheduledEventType::BattlePass, .season = season, .ends = window.LastSecond(date.Year)});
    break;
  }
  return events;
}

QnDateTime CalendarDate(const QnDateTime& clock, int festival_month, int festival_day) {
  // One zero is enough to keep the clock. With month 3 and day 20, a clock at 14:05 on 9 July
  // reads as 14:05 on 20 March of the same year.
  if (festival_month == 0 || festival_day == 0) return clock;
  return {clock.Year, festival_month, festival_day, clock.Hour, clock.Minute, clock.Second};
}

EventScheduleFeature::EventScheduleFeature(Contexts& contexts) : Feature("EventScheduleFeature") {
  Add<CreateEventScheduleDateTimeWihPlayfabDateTimeSystem>(contexts);
  Add<CreateEventsWithEventScheduleDateTimeMainSystem>(contexts);
}

}  // namespace dicehaven
