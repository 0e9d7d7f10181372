/*
 * Turns a week's record into text and back, and works out the panel's figures from it. Parsing and
 * writing share one table of field pointers, so their order can't drift apart. Sums and products
 * are formed in 64 bits, because a stored week may hold any int.
 */
#include "meta/progression/weekly/weekly_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "base/number_text.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr char kWeekSeparator[] = "|";

// The fields in the order of the text.
template <class Record>
auto Fields(Record& r) {
  using Field = std::conditional_t<std::is_const_v<Record>, const int*, int*>;
  // This order is the stored format: moving a line would misread saved weeks. A missing line would
  // leave a null pointer that both users dereference.
  return std::array<Field, WeeklyRecord::kFieldCount>{
      &r.played,
      &r.won,
      &r.gammons,
      &r.backgammons,
      &r.coins,
      &r.rating,
      &r.dice.count,
      &r.dice.sum,
      &r.rival_dice.count,
      &r.rival_dice.sum,
      &r.kills,
      &r.deaths,
      &r.lost_pips,
      &r.rival_lost_pips,
      &r.doubles[0],
      &r.doubles[1],
      &r.doubles[2],
      &r.doubles[3],
      &r.doubles[4],
      &r.doubles[5],
      &r.rival_doubles[0],
      &r.rival_doubles[1],
      &r.rival_doubles[2],
      &r.rival_doubles[3],
      &r.rival_doubles[4],
      &r.rival_doubles[5],
  };
}

}  // namespace

std::optional<WeeklyRecord> WeeklyRecord::Parse(std::string_view text) {
  const std::vector<std::string> parts = Split(text, kWeekSeparator);
  // Checked first, as the loop indexes `parts` by field.
  if (parts.size() != kFieldCount) return std::nullopt;
  WeeklyRecord record;
  const auto fields = Fields(record);
  for (int i = 0; i < kFieldCount; ++i) {
    const std::optional<int> value = ParseInt(parts[i]);
    if (!value) return std::nullopt;
    *fields[i] = *value;
  }
  return record;
}

std::string WeeklyRecord::ToString() const {
  std::vector<std::string> parts;
  for (const int* field : Fields(*this)) parts.push_back(std::to_string(*field));
  return Join(parts, kWeekSeparator);
}

void AddTo(int& count, int64_t amount) {
  count = static_cast<int>(
      std::clamp<int64_t>(int64_t{count} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CountRoll(WeeklyRecord& record, bool own, int first, int second) {
  DiceTally& tally = own ? record.dice : record.rival_dice;
  const bool is_double = first == second;
  AddTo(tally.count, 1);
  // A double three adds 12 pips, a five and a two add 7.
  AddTo(tally.sum, is_double ? 4 * int64_t{first} : int64_t{first} + second);
  // The range check guards the array index; a face outside it still counts in the tally.
  if (is_double && first >= 1 && first <= kDieFaces) AddTo((own ? record.doubles : record.rival_doubles)[first - 1], 1);
}

int WinRate(const WeeklyRecord& record) {
  // The percentage is cut, not rounded: 2 of 3 gives 66.
  return record.played == 0 ? 0 : static_cast<int>(int64_t{record.won} * 100 / record.played);
}

std::string WinRateText(const WeeklyRecord& record) { return Percent(int64_t{WinRate(record)}); }

RateChange ChangeOfWinRate(const WeeklyRecord& now, const WeeklyRecord& before) {
  const int points = WinRate(now) - WinRate(before);
  // Only the plus is added here; a minus comes with the number.
  return {.points = points, .trend = (points > 0) - (points < 0), .text = (points > 0 ? "+" : "") + Percent(points)};
}

std::string AveragePipsText(const DiceTally& dice) {
  // 49 pips in 6 rolls give 816, shown as "8.16".
  const int64_t hundredths = dice.count == 0 ? 0 : int64_t{dice.sum} * 100 / dice.count;
  // The sign is written apart, since -50 / 100 is 0 and would lose it.
  return fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", std::abs(hundredths / 100), std::abs(hundredths % 100));
}

bool IsLastWeekDue(std::optional<int> last_shown_day, int today) {
  // Shown on day 100, it is due again on day 108, not 107. A stored 360 is due on day 3.
  return !last_shown_day || *last_shown_day > today || *last_shown_day + 7 < today;
}

}  // namespace dicehaven
