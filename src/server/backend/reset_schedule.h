#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dicehaven::server {

// When a leaderboard starts afresh: never, every day or every week.
class ResetSchedule {
 public:
  // The empty text, or a cron line in UTC of the form "MINUTE HOUR * * WEEKDAY", where the weekday may be "*".
  static std::optional<ResetSchedule> Parse(std::string_view cron);

  // The first reset after a time, both in Unix seconds; 0 for a board that is never reset.
  int64_t NextAfter(int64_t time) const;

 private:
  int64_t period_ = 0;
  int64_t first_ = 0;
};

}  // namespace dicehaven::server
