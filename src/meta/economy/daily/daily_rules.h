#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

// The daily reward's and the daily credit video's rules, on plain values.
namespace dicehaven::daily {

// A day's credit videos, and the chances a fresh day starts with.
inline constexpr int kCreditVideosPerDay = 5;

// The coins of the next reward once `collected` have been taken: the table's entry at that place, its last beyond it.
int RewardValue(const std::vector<int>& table, int collected);

// Each video watched today adds a twentieth of the reward, in single precision as the value has always been worked out;
// without a reward value, the table's first entry.
int CreditVideoValue(std::optional<int> reward_value, int remaining_chances, const std::vector<int>& table);

// The stored "DailyCreditVideoRemainingChances": the chances, "_", the date text of the moment it was written.
struct CreditVideoRecord {
  int chances = kCreditVideosPerDay;
  QnDateTime written;

  // Nothing when the text cannot be read; a date part "QnDateTime" stands for now.
  static std::optional<CreditVideoRecord> Parse(std::string_view text, const QnDateTime& now);
  std::string ToString() const;
};

// The chances of today: those stored on the same day or a later one, else a fresh day's.
int ChancesToday(const std::optional<CreditVideoRecord>& stored, const QnDateTime& now);

// The seconds until the reward returns, from the stored "NewDailyReward"; nothing when it can be taken now. A record
// that cannot be read counts as none, so that it does not read as "now" for ever.
std::optional<int> SecondsUntilReward(const std::optional<std::string>& last_collection, int waiting_hours,
                                      const QnDateTime& now);

// The six digits of a countdown, hours, minutes and seconds two each; nothing when the hours' tens have no picture.
std::optional<std::array<int, 6>> CountdownDigits(float seconds, int digit_pictures);

// The same countdown in words, as "05:12:33".
std::string CountdownText(float seconds);

}  // namespace dicehaven::daily
