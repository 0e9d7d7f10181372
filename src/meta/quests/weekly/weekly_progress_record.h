#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

// The week of the daily quests on plain values: its record and its calendar.
namespace dicehaven {

// What "WeeklyProgressData" holds, in the account and on the device: the week's points, the milestones claimed and the
// quests of the day on which it was last written, "140%0-1%0-1-True|1-3-True|2-2-False|3-0-True". A milestone list
// begins with "0", which stands for none; a quest is its slot, its progress and "True" until it has been claimed; a
// week with no quests written yet holds "0" for them.
struct WeeklyProgressRecord {
  struct Quest {
    int id = 0;
    int progress = 0;
    bool unclaimed = true;

    friend bool operator==(const Quest&, const Quest&) = default;
  };

  int points = 0;
  // In the order of the track.
  std::vector<int> claimed;
  std::vector<Quest> quests;

  // Never fails: a field, a milestone or a quest that cannot be read is skipped with a line in the log that names
  // `source`, and stands at its default; the rest is kept.
  static WeeklyProgressRecord Parse(std::string_view text, std::string_view source);
  static std::vector<int> ParseClaimed(std::string_view field, std::string_view source);
  static std::vector<Quest> ParseQuests(std::string_view field, std::string_view source);

  std::string ToString() const;
  static std::string ClaimedText(const std::vector<int>& ids);
  static std::string QuestsText(const std::vector<Quest>& quests);

  friend bool operator==(const WeeklyProgressRecord&, const WeeklyProgressRecord&) = default;
};

namespace weekly_progress {

// The four quests of a day, each in its slot; the track's full scale, and the points between two milestones.
inline constexpr int kQuestSlots = 4;
inline constexpr int kFullWeek = 700;
inline constexpr int kPointsPerMilestone = 100;

// Day numbers are `QnDateTime::DayOfYear`, 1 to 365. Weeks are counted from 1 January, so days 1 to 6 are week 0 and
// every new year starts a new week.
constexpr int WeekOf(int day) { return day / 7; }
// The days after today that are left in its week: 6 on the first day of a week, 0 on its last. The last week of the
// year ends with day 365, however few days it has.
int DaysLeftInWeek(int day);
int SecondsLeftInDay(const QnDateTime& now);

// What one video adds to a quest: a third of its count, rounded up, and no more than is left to do. It is worked out
// once, as the quest is built, so a few videos may take it past its count.
int VideoStep(int amount, int progress);

}  // namespace weekly_progress
}  // namespace dicehaven
