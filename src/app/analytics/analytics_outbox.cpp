#include "app/analytics/analytics_outbox.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <system_error>

#include "base/bounded_json.h"
#include "base/date_time.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/clock.h"
#include "engine/device.h"

namespace dicehaven {
namespace {

using Json = nlohmann::ordered_json;

// Past the newest kept, the file may grow by this many lines before it is written afresh, so that a full outbox is not
// rewritten at every event.
constexpr size_t kSlack = 1000;

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool IsUtcTime(const Json& time) {
  static const std::regex kUtcTime(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,9})?Z)");
  return time.is_string() && std::regex_match(time.get_ref<const std::string&>(), kUtcTime);
}

bool AreParameters(const Json& parameters) {
  return parameters.is_object() && std::ranges::all_of(parameters, [](const Json& value) {
           return value.is_string() || value.is_number() || value.is_boolean();
         });
}

// What the server would take: anything else would have it refuse the whole batch.
bool IsEvent(const Json& line) {
  return line.is_object() && line.contains("seq") && line["seq"].is_number_unsigned() && line.contains("time") &&
         IsUtcTime(line["time"]) && line.contains("name") && line["name"].is_string() &&
         !line["name"].get_ref<const std::string&>().empty() &&
         (!line.contains("parameters") || AreParameters(line["parameters"]));
}

// A line of the older file, that only the device kept: {"time":"2026-12-29 08:50:11","event":…}, in local time.
std::optional<Json> Upgraded(const Json& line) {
  if (!line.is_object() || !line.contains("event") || !line["event"].is_string() || !line.contains("time") ||
      !line["time"].is_string() || !QnDateTime::IsParsable(line["time"].get<std::string>())) {
    return std::nullopt;
  }
  const int64_t local = QnDateTime::Parse(line["time"].get<std::string>()).ToUnixSeconds();
  Json event = {{"seq", uint64_t{0}},
                {"time", AnalyticsTime(std::chrono::system_clock::time_point(
                             std::chrono::seconds(local - Clock::DeviceUtcOffset().count())))},
                {"name", line["event"]}};
  if (line.contains("parameters")) event["parameters"] = line["parameters"];
  return IsEvent(event) ? std::optional(event) : std::nullopt;
}

Json ParametersOf(const std::vector<AnalyticsParameter>& parameters) {
  Json object = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    if (const double* number = std::get_if<double>(&parameter.value); number && !std::isfinite(*number)) {
      Log::Warning("The analytics parameter {} is no finite number and is left out", parameter.name);
      continue;
    }
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  }
  return object;
}

}  // namespace

std::string AnalyticsTime(std::chrono::system_clock::time_point time) {
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time);
  const auto day = std::chrono::floor<std::chrono::days>(milliseconds);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(milliseconds - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

AnalyticsOutbox::AnalyticsOutbox(std::string path, std::string install_path)
    : path_(std::move(path)), install_path_(std::move(install_path)) {
  LoadInstall();
  Load();
}

void AnalyticsOutbox::Add(std::string_view name, const std::vector<AnalyticsParameter>& parameters,
                          std::string_view time) {
  Json event = {{"seq", ++last_given_}, {"time", time}, {"name", name}};
  if (!parameters.empty()) event["parameters"] = ParametersOf(parameters);
  Event& added = events_.emplace_back(Event{last_given_, Dump(event)});
  // One write, so that a kill leaves the line whole or cut, never mixed with another.
  file_.write((added.line + '\n').data(), static_cast<std::streamsize>(added.line.size() + 1));
  file_.flush();
  if (!file_) {
    Log::Warning("The analytics outbox {} cannot be written; its events live in memory", path_);
    file_.clear();
  }
  ++lines_in_file_;
  DropOldest();
  if (lines_in_file_ > kKept + kSlack) Rewrite();
}

std::optional<AnalyticsOutbox::Batch> AnalyticsOutbox::Oldest(size_t most, size_t bytes) const {
  if (events_.empty()) return std::nullopt;
  Batch batch{.body = fmt::format(R"({{"install":"{}","events":[)", install_)};
  for (const Event& event : events_) {
    const bool fits = batch.body.size() + event.line.size() + 3 <= bytes;
    if (batch.count == most || (batch.count > 0 && !fits)) break;
    if (batch.count > 0) batch.body += ',';
    batch.body += event.line;
    ++batch.count;
    batch.last_sequence_number = event.seq;
  }
  batch.body += "]}";
  return batch;
}

// The install file first: should the outbox not be written afresh, the events that stay in it have been sent, and
// the server ignores them when they come again.
void AnalyticsOutbox::Remove(int64_t last_sequence_number) {
  if (last_sequence_number <= last_removed_) return;
  last_removed_ = last_sequence_number;
  SaveInstall();
  while (!events_.empty() && events_.front().seq <= last_sequence_number) events_.pop_front();
  Rewrite();
}

void AnalyticsOutbox::LoadInstall() {
  const auto json = ParseBoundedJson<Json>(ReadFile(install_path_).value_or(""));
  if (json.is_object() && json.contains("install") && json["install"].is_string() && json.contains("sent") &&
      json["sent"].is_number_unsigned()) {
    install_ = json["install"].get<std::string>();
    last_removed_ = json["sent"].get<int64_t>();
  } else {
    if (std::filesystem::exists(install_path_)) Log::Warning("The damaged {} is replaced", install_path_);
    install_ = Device::NewUuid();
    SaveInstall();
  }
  last_given_ = last_removed_;
}

void AnalyticsOutbox::SaveInstall() const {
  try {
    WritePrivateFile(install_path_, Dump({{"install", install_}, {"sent", last_removed_}}) + '\n', Durability::Later);
  } catch (const std::system_error& failure) {
    Log::Warning("The analytics install {} cannot be written: {}", install_path_, failure.what());
  }
}

// Numbers the lines of the older file after all others, and writes the file afresh when anything in it was skipped,
// upgraded or cut off.
void AnalyticsOutbox::Load() {
  const std::string text = ReadFile(path_).value_or("");
  std::vector<Json> lines;
  size_t damaged = 0, upgraded = 0;
  for (const std::string& line : SplitSkippingEmpty(text, "\n")) {
    Json json = ParseBoundedJson<Json>(line);
    if (!IsEvent(json)) {
      auto older = Upgraded(json);
      ++(older ? upgraded : damaged);
      if (!older) continue;
      json = std::move(*older);
    }
    last_given_ = std::max(last_given_, json["seq"].get<int64_t>());
    lines.push_back(std::move(json));
  }
  for (Json& line : lines) {
    if (line["seq"] == 0) line["seq"] = ++last_given_;
    // Taken by the server before the last run could write the file afresh.
    if (line["seq"].get<int64_t>() <= last_removed_) continue;
    events_.push_back({line["seq"].get<int64_t>(), Dump(line)});
  }
  // A batch leaves by its last number, so the oldest number must come first.
  std::ranges::stable_sort(events_, {}, &Event::seq);
  if (damaged > 0) Log::Warning("Skipped {} damaged lines of the analytics outbox", damaged);
  lines_in_file_ = lines.size() + damaged;
  DropOldest();
  const bool whole = text.empty() || text.back() == '\n';
  if (damaged > 0 || upgraded > 0 || dropped_ > 0 || !whole || events_.size() != lines.size()) return Rewrite();
  file_.open(path_, std::ios::app | std::ios::binary);
}

void AnalyticsOutbox::Rewrite() {
  std::string text;
  for (const Event& event : events_) text += event.line + '\n';
  file_.close();
  try {
    WritePrivateFile(path_, text, Durability::Later);
    lines_in_file_ = events_.size();
  } catch (const std::system_error& failure) {
    Log::Warning("The analytics outbox {} cannot be written: {}", path_, failure.what());
  }
  file_.open(path_, std::ios::app | std::ios::binary);
  if (dropped_ > 0) {
    Log::Warning("The analytics outbox keeps the newest {} events; {} older ones went", kKept, dropped_);
    dropped_ = 0;
  }
}

void AnalyticsOutbox::DropOldest() {
  while (events_.size() > kKept) {
    events_.pop_front();
    ++dropped_;
  }
}

}  // namespace dicehaven
