/*
 * Turns the week's text into a record and back, and works out the week's calendar and the video
 * step on plain numbers. The text nests three separators: "%" between the three fields, "|"
 * between quests, "-" inside a milestone list or a quest. Parse hands the second and third field
 * to ParseClaimed and ParseQuests, and ToString joins the fields in the same order, so a change to
 * one side needs the same change on the other.
 */
#include "meta/quests/weekly/weekly_progress_record.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr char kWeekFieldSeparator[] = "%";
constexpr char kQuestSeparator[] = "|";
constexpr char kPartSeparator[] = "-";
// Stands first in a milestone list, and alone for a week without quests.
constexpr char kNone[] = "0";

}  // namespace

WeeklyProgressRecord WeeklyProgressRecord::Parse(std::string_view text, std::string_view source) {
  WeeklyProgressRecord record;
  const std::vector<std::string> fields = Split(text, kWeekFieldSeparator);
  // A wrong count is only logged: with fewer fields the size checks below leave the rest at their
  // defaults, and with more the first three are read.
  if (fields.size() != 3) {
    Log::Warning("The week's record from {} has {} fields, not 3; the missing ones stand at none: \"{:.120}\"", source,
                 fields.size(), text);
  }
  if (const std::optional<int> points = ParseInt(fields[0])) {
    record.points = *points;
  } else {
    Log::Warning("The week's points from {} are no number, and start at 0: \"{:.40}\"", source, fields[0]);
  }
  if (fields.size() > 1) record.claimed = ParseClaimed(fields[1], source);
  if (fields.size() > 2) record.quests = ParseQuests(fields[2], source);
  return record;
}

std::vector<int> WeeklyProgressRecord::ParseClaimed(std::string_view field, std::string_view source) {
  std::vector<int> ids;
  // "0-2-2-x-5" gives 2 and 5: the leading 0 and the second 2 drop out silently, the x is logged.
  for (const std::string& piece : Split(field, kPartSeparator)) {
    const std::optional<int> id = ParseInt(piece);
    if (!id) {
      Log::Warning("A milestone of the week from {} is no number, and is skipped: \"{:.40}\"", source, piece);
    } else if (*id != 0 && std::ranges::find(ids, *id) == ids.end()) {
      ids.push_back(*id);
    }
  }
  return ids;
}

std::vector<WeeklyProgressRecord::Quest> WeeklyProgressRecord::ParseQuests(std::string_view field,
                                                                           std::string_view source) {
  std::vector<Quest> quests;
  // Without this, the lone "0" of a week without quests would be logged as a broken quest.
  if (field == kNone) return quests;
  for (const std::string& text : Split(field, kQuestSeparator)) {
    const std::vector<std::string> parts = Split(text, kPartSeparator);
    // The parts are read only when there are exactly three; otherwise all three values stay empty
    // and the one check below refuses the quest.
    const std::optional<int> id = parts.size() == 3 ? ParseInt(parts[0]) : std::nullopt;
    const std::optional<int> progress = parts.size() == 3 ? ParseInt(parts[1]) : std::nullopt;
    const std::optional<bool> unclaimed = parts.size() == 3 ? ParseBool(parts[2]) : std::nullopt;
    // The first quest to name a slot keeps it, so the result holds at most one quest for each of
    // the slots 0 to 3.
    const bool known = id && *id >= 0 && *id < weekly_progress::kQuestSlots &&
                       std::ranges::none_of(quests, [&](const Quest& quest) { return quest.id == *id; });
    if (!known || !progress || !unclaimed) {
      Log::Warning(
          "A quest of the week from {} is not a slot, a count and a flag, or names its slot twice; it is "
          "skipped: \"{:.40}\"",
          source, text);
      continue;
    }
    quests.push_back({*id, *progress, *unclaimed});
  }
  return quests;
}

std::string WeeklyProgressRecord::ClaimedText(const std::vector<int>& ids) {
  // No milestones give "0"; 1 and 3 give "0-1-3".
  std::string text = kNone;
  for (const int id : ids) text += kPartSeparator + std::to_string(id);
  return text;
}

std::string WeeklyProgressRecord::QuestsText(const std::vector<Quest>& quests) {
  if (quests.empty()) return kNone;
  std::vector<std::string> texts;
  for (const Quest& quest : quests) {
    texts.push_back(fmt::format("{}-{}-{}", quest.id, quest.progress, BoolText(quest.unclaimed)));
  }
  return Join(texts, kQuestSeparator);
}

std::string WeeklyProgressRecord::ToString() const {
  return Join({std::to_string(points), ClaimedText(claimed), QuestsText(quests)}, kWeekFieldSeparator);
}

namespace weekly_progress {

// Day 140 starts a week and has 6 days left, day 146 ends it with 0. Day 364 starts one too, but
// the year's end cuts its 6 to 1.
int DaysLeftInWeek(int day) { return std::max(0, std::min(6 - day % 7, 365 - day)); }

// 86400 at midnight, 60 at 23:59:00, 1 in the day's last second.
int SecondsLeftInDay(const QnDateTime& now) { return 86400 - (now.Hour * 3600 + now.Minute * 60 + now.Second); }

int VideoStep(int amount, int progress) {
  // A count of 10 gives 3 + 1 = 4. At progress 8 the step is cut to the 2 that are left, and at 10
  // or beyond it is 0.
  const int step = amount / 3 + (amount % 3 != 0 ? 1 : 0);
  return std::max(0, std::min(step, amount - progress));
}

}  // namespace weekly_progress
}  // namespace dicehaven
