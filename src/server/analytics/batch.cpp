/*
 * Turns the body of an analytics request into plain events and judges them against the bounds.
 * ReadBatch throws on malformed input, so one bad event refuses its whole batch, while Overstep
 * only names a reason, so that a caller can skip one event and keep the rest. Reading notes each
 * event's day, parameter count and longest texts, and Overstep judges by those without parsing the
 * parameters again. Days are text of fixed width, which sorts as the dates do.
 */
#include "server/analytics/batch.h"

#include <fmt/core.h>

#include <chrono>
#include <regex>

#include "server/backend/call.h"

namespace dicehaven::server {
namespace {

using std::chrono::days;

constexpr int64_t kSecondsPerDay = 86400;
// A sequence number travels as a JSON number, which some readers hold as a double.
constexpr int64_t kLargestSequenceNumber = (int64_t{1} << 53) - 1;

bool IsInstallId(const std::string& text) {
  static const std::regex kUuid("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}");
  return std::regex_match(text, kUuid);
}

// The type must match exactly, with no conversion. The result points into `object`, which must
// outlive it.
const Json& Member(const Json& object, const char* name, Json::value_t type, const char* message) {
  const auto found = object.find(name);
  Require(found != object.end() && found->type() == type, message);
  return *found;
}

// Counts what the bounds weigh, and refuses values that are neither text, number nor truth.
void ReadParameters(const Json& parameters, AnalyticsEvent& event) {
  Require(parameters.is_object(), "An event's parameters are not an object.");
  for (const auto& [name, value] : parameters.items()) {
    Require(value.is_string() || value.is_number() || value.is_boolean(),
            "A parameter is neither a text, a number nor a truth value.");
    event.longest_parameter_name = std::max(event.longest_parameter_name, name.size());
    if (value.is_string()) {
      event.longest_parameter_value =
          std::max(event.longest_parameter_value, value.get_ref<const std::string&>().size());
    }
  }
  event.parameter_count = parameters.size();
  event.parameters = ToText(parameters);
}

AnalyticsEvent ReadEvent(const Json& json) {
  Require(json.is_object(), "An event is not an object.");
  AnalyticsEvent event;
  // The parser marks whole numbers of zero or more as unsigned, so -1 and 1.0 are both refused
  // here.
  const Json& seq =
      Member(json, "seq", Json::value_t::number_unsigned, "An event lacks a sequence number of zero or more.");
  // Compared as unsigned before the cast, so that a number beyond int64_t cannot turn negative and
  // pass.
  Require(seq.get<uint64_t>() <= kLargestSequenceNumber, "A sequence number is too large.");
  event.seq = seq.get<int64_t>();
  event.time = Member(json, "time", Json::value_t::string, "An event lacks its time.").get<std::string>();
  auto day = DayOf(event.time);
  Require(day.has_value(), "An event's time is not a UTC time.");
  event.day = std::move(*day);
  event.name = Member(json, "name", Json::value_t::string, "An event lacks its name.").get<std::string>();
  Require(!event.name.empty(), "An event's name is empty.");
  const auto parameters = json.find("parameters");
  // An event without parameters is read as one with an empty object, so its stored text is still a
  // JSON object.
  ReadParameters(parameters == json.end() ? Json::object() : *parameters, event);
  return event;
}

}  // namespace

AnalyticsBatch ReadBatch(std::string_view body, const AnalyticsBounds& bounds) {
  const auto json = ParseJson(body);
  Require(json && json->is_object(), "The batch is not a JSON object.");
  AnalyticsBatch batch;
  batch.install = Member(*json, "install", Json::value_t::string, "The batch lacks its install.").get<std::string>();
  Require(IsInstallId(batch.install), "The install is not a UUID.");
  const Json& events = Member(*json, "events", Json::value_t::array, "The batch lacks its events.");
  // Checked before any event is read, so an oversized batch costs no more than its parsing.
  if (std::ssize(events) > bounds.events_per_batch) {
    throw ApiError(ErrorCode::ResourceExhausted,
                   fmt::format("A batch holds at most {} events.", bounds.events_per_batch), 413);
  }
  for (const Json& event : events) batch.events.push_back(ReadEvent(event));
  return batch;
}

// The pattern settles the shape, then the calendar and the clock are checked: 2026-02-30 has the
// shape but is no date. Second 60 passes, since UTC has leap seconds.
std::optional<std::string> DayOf(std::string_view time) {
  static const std::regex kUtcTime(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d{1,9})?Z)");
  std::match_results<std::string_view::const_iterator> parts;
  if (!std::regex_match(time.begin(), time.end(), parts, kUtcTime)) return std::nullopt;
  const auto number = [&](int part) { return std::stoi(parts[part].str()); };
  const std::chrono::year_month_day date{std::chrono::year(number(1)), std::chrono::month(number(2)),
                                         std::chrono::day(number(3))};
  if (!date.ok() || number(4) > 23 || number(5) > 59 || number(6) > 60) return std::nullopt;
  return std::string(time.substr(0, 10));
}

// Rounds down rather than towards zero, so a time before 1970 also gets its own day: -1 is
// 1969-12-31.
std::string DayText(int64_t unix_seconds) {
  const std::chrono::year_month_day date{
      std::chrono::floor<days>(std::chrono::sys_seconds(std::chrono::seconds(unix_seconds)))};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

// Today counts as one of the days kept, hence the 1 taken off: with 30 days kept, on 2026-03-30
// the first is 2026-03-01.
std::string FirstDayKept(int64_t unix_seconds, const AnalyticsBounds& bounds) {
  return DayText(unix_seconds - (bounds.days_kept - 1) * kSecondsPerDay);
}

// The first bound overstepped gives the reason, so an event is counted under one reason only.
// Lengths are in bytes, and a value equal to its bound passes. The reasons are literals, so the
// view stays valid.
std::optional<std::string_view> Overstep(const AnalyticsEvent& event, const AnalyticsBounds& bounds,
                                         int64_t unix_seconds) {
  if (std::ssize(event.name) > bounds.name_length) return "name too long";
  if (std::cmp_greater(event.parameter_count, bounds.parameters_per_event)) return "too many parameters";
  if (std::cmp_greater(event.longest_parameter_name, bounds.parameter_name_length)) return "parameter name too long";
  if (std::cmp_greater(event.longest_parameter_value, bounds.parameter_value_length)) return "parameter too long";
  if (event.day < FirstDayKept(unix_seconds, bounds)) return "older than the days kept";
  // A device's calendar may run a little ahead.
  if (event.day > DayText(unix_seconds + kSecondsPerDay)) return "in the future";
  return std::nullopt;
}

}  // namespace dicehaven::server
