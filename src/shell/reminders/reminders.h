#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "ecs/ecs.h"
#include "values/shell_types.h"

// The menu's bell: one reminder for each thing the player has left waiting, rebuilt from the player's state each time
// the backend's user data arrives, and whenever what it would list changes. A reminder is a Core entity with
// `YouHaveNewRedDotNotification`; its row in the bell's pop-up follows it, and `NumberOfRedDotNotification` counts them
// for the badge. Nothing here changes the state it reads.
namespace dicehaven {

class RedDotsTutorialMiniFeature final : public Feature {
 public:
  explicit RedDotsTutorialMiniFeature(Contexts& contexts);
};

// A reminder, with the whole days left for the two about an end.
struct Reminder {
  TutorialNotificationType kind;
  std::optional<int> days_left;

  friend bool operator==(const Reminder&, const Reminder&) = default;
};

// Of a week or less an end is worth a reminder.
inline constexpr int kReminderDays = 6;

// What waits at `now`, in the order of the bell's rows. An end already past raises nothing.
std::vector<Reminder> WaitingReminders(CoreContext& core, const QnDateTime& now);

}  // namespace dicehaven
