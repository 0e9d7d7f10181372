/*
 * Turns a cron line into a period and a first reset, from which later resets follow by remainder.
 */
#include "server/backend/reset_schedule.h"

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven::server {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
// The weekday on which Unix time began.
constexpr int kThursday = 4;

std::optional<int> ParseUpTo(std::string_view text, int max) {
  const auto value = ParseInt(text);
  return value && *value >= 0 && *value <= max ? value : std::nullopt;
}

}  // namespace

std::optional<ResetSchedule> ResetSchedule::Parse(std::string_view cron) {
  const auto fields = SplitSkippingEmpty(cron, " ");
  ResetSchedule schedule;
  if (fields.empty()) return schedule;
  if (fields.size() != 5 || fields[2] != "*" || fields[3] != "*") return std::nullopt;

  const bool daily = fields[4] == "*";
  const auto minute = ParseUpTo(fields[0], 59);
  const auto hour = ParseUpTo(fields[1], 23);
  // Both 0 and 7 mean Sunday; their first resets lie a whole week apart, which gives the same
  // schedule. A daily board takes Thursday, so its day offset is zero.
  const auto weekday = daily ? kThursday : ParseUpTo(fields[4], 7);
  if (!minute || !hour || !weekday) return std::nullopt;
  schedule.period_ = daily ? kDay : 7 * kDay;
  schedule.first_ = (*weekday - kThursday) * kDay + (*hour * 60 + *minute) * 60;
  return schedule;
}

int64_t ResetSchedule::NextAfter(int64_t time) const {
  // For "0 0 * * 1" first_ is -259200, so time 0 gives 345600, the first Monday. A time exactly on
  // a reset gives the next one.
  return period_ == 0 ? 0 : time + period_ - (time - first_) % period_;
}

}  // namespace dicehaven::server
