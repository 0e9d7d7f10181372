/*
 * Works out the worth of the daily reward and its videos, the chances left and the time to wait,
 * all from values passed in. The current time is a parameter too, and nothing is kept between
 * calls. Stored text that cannot be read yields nothing rather than an error.
 */
#include "meta/economy/daily/daily_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven::daily {
namespace {

// What a record written in the first days of the game holds in place of a date.
constexpr std::string_view kUnwrittenDate = "QnDateTime";
constexpr float kShareOfEachVideo = 0.05f;

}  // namespace

int RewardValue(const std::vector<int>& table, int collected) {
  if (table.empty()) return 0;
  // A negative count is read as 0. With the table 100, 200, 300, one reward taken gives 200 and
  // seven give 300.
  const size_t place = static_cast<size_t>(std::max(collected, 0));
  return place < table.size() ? table[place] : table.back();
}

int CreditVideoValue(std::optional<int> reward_value, int remaining_chances, const std::vector<int>& table) {
  if (!reward_value) return table.empty() ? 0 : table.front();
  const float value = static_cast<float>(*reward_value);
  // With a reward of 1000 and 3 chances left, 2 videos were watched: 1000 + 2 * 0.05 * 1000 =
  // 1100. The final cast drops any fraction.
  const float watched = static_cast<float>(kCreditVideosPerDay - remaining_chances);
  return static_cast<int>(value + watched * kShareOfEachVideo * value);
}

std::optional<CreditVideoRecord> CreditVideoRecord::Parse(std::string_view text, const QnDateTime& now) {
  const std::vector<std::string> fields = Split(text, "_");
  // The text must split into exactly two fields, so the date text must hold no underscore of its
  // own.
  if (fields.size() != 2) return std::nullopt;
  const std::optional<int> chances = ParseInt(fields[0]);
  if (!chances) return std::nullopt;
  if (fields[1] == kUnwrittenDate) return CreditVideoRecord{*chances, now};
  if (!QnDateTime::IsParsable(fields[1])) return std::nullopt;
  return CreditVideoRecord{*chances, QnDateTime::Parse(fields[1], now)};
}

std::string CreditVideoRecord::ToString() const { return std::to_string(chances) + "_" + written.ToNewString(); }

int ChancesToday(const std::optional<CreditVideoRecord>& stored, const QnDateTime& now) {
  if (stored && now.DaysBetween(stored->written) < 1) return stored->chances;
  return kCreditVideosPerDay;
}

std::optional<int> SecondsUntilReward(const std::optional<std::string>& last_collection, int waiting_hours,
                                      const QnDateTime& now) {
  if (!last_collection || !QnDateTime::IsParsable(*last_collection)) return std::nullopt;
  // Taken at 10:00 with 24 waiting hours and asked at 09:00 the next day, this leaves 3600
  // seconds; asked at 11:00, nothing.
  const QnDateTime returns = QnDateTime::Parse(*last_collection, now).AddHours(waiting_hours);
  if (!returns.BiggerThan(now)) return std::nullopt;
  return returns.Subtract(now).AsSeconds();
}

std::optional<std::array<int, 6>> CountdownDigits(float seconds, int digit_pictures) {
  const float left = std::max(seconds, 0.0f);
  const int hours = static_cast<int>(left / 3600);
  if (hours / 10 >= digit_pictures) return std::nullopt;
  // These are the seconds within the hour, not minutes. For 18753 seconds it is 753: 753 / 600
  // gives the tens 1, and 12 - 10 the units 2.
  const int minutes_part = static_cast<int>(std::fmod(left, 3600.0f));
  const int seconds_part = static_cast<int>(std::fmod(left, 60.0f));
  return std::array{hours / 10,         hours % 10,
                    minutes_part / 600, minutes_part / 60 - 10 * (minutes_part / 600),
                    seconds_part / 10,  seconds_part % 10};
}

std::string CountdownText(float seconds) {
  const float left = std::max(seconds, 0.0f);
  const int whole_minutes = static_cast<int>(std::fmod(left, 3600.0f)) / 60;
  // Two places are the least width, not the most: 360000 seconds read 100:00:00, where
  // CountdownDigits with ten pictures gives nothing.
  return fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left / 3600), whole_minutes,
                     static_cast<int>(std::fmod(left, 60.0f)));
}

}  // namespace dicehaven::daily
