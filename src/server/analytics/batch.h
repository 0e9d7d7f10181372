#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/settings.h"

// What a game sends to /analytics, read and judged as plain values.
namespace dicehaven::server {

struct AnalyticsEvent {
  int64_t seq = 0;
  std::string time;
  // "YYYY-MM-DD", of `time`.
  std::string day;
  std::string name;
  // A JSON object, as text.
  std::string parameters;
  size_t parameter_count = 0;
  // The longest name and the longest text among the parameters.
  size_t longest_parameter_name = 0;
  size_t longest_parameter_value = 0;
};

struct AnalyticsBatch {
  std::string install;
  // The sender's, which the server knows; not in the body.
  std::string address;
  std::vector<AnalyticsEvent> events;
};

// Reads a batch. Throws ApiError: invalid when it is malformed, a limit when it holds more events than a batch may.
AnalyticsBatch ReadBatch(std::string_view body, const AnalyticsBounds& bounds);

// The day of a time such as "2026-12-29T05:20:11.123Z"; nothing unless it is one, in UTC.
std::optional<std::string> DayOf(std::string_view time);
// "YYYY-MM-DD" of a Unix time.
std::string DayText(int64_t unix_seconds);
// The earliest day that is kept on the day of `unix_seconds`.
std::string FirstDayKept(int64_t unix_seconds, const AnalyticsBounds& bounds);

// Why the server does not keep an event, if it does not; each reason is a line of `admin events skipped`. The limit
// per install and day is judged where the day's count is known.
std::optional<std::string_view> Overstep(const AnalyticsEvent& event, const AnalyticsBounds& bounds,
                                         int64_t unix_seconds);

}  // namespace dicehaven::server
