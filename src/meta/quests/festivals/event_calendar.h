#pragma once

#include <vector>

#include "base/date_time.h"
#include "ecs/ecs.h"
#include "values/quest_types.h"

// The yearly calendar of the mini festivals and the battle pass's seasons, read once a run at the first server time.
namespace dicehaven {

// One event that runs on a day, with the last second of its window.
struct ScheduledEvent {
  ScheduledEventType type = ScheduledEventType::MiniFestival;
  MiniFestival mini_festival = MiniFestival::None;
  FestivalMode season = FestivalMode::None;
  QnDateTime ends;

  friend bool operator==(const ScheduledEvent&, const ScheduledEvent&) = default;
};

// The mini festival of the day, if one runs, then the season, if one runs. Both days of a window count whole.
std::vector<ScheduledEvent> EventsOn(const QnDateTime& date);

// The day the calendar is read for: the clock's, or, when both are set, the clock's year and time of day on the
// festival month and day of a developer's run.
QnDateTime CalendarDate(const QnDateTime& clock, int festival_month, int festival_day);

// Takes the game clock at the first server time, and never again in the run: a run that crosses midnight into or out
// of a window keeps what it began with. It announces each running event as a `CreateEvent` of one frame, which the
// mini festivals and the battle pass take later in the frame; outside the mini festivals it sets the festival to None
// and opens the week of the daily quests.
class EventScheduleFeature final : public Feature {
 public:
  explicit EventScheduleFeature(Contexts& contexts);
};

}  // namespace dicehaven
