/*
 * Records analytics events through a replaceable sink, by default a local file with one JSON
 * object on each line. The statistics, purchase and custom calls only build a name and parameters,
 * then go through LogEvent. LogEvent creates the file on the first event unless UseSink has
 * already set another sink.
 */
#include "ads/analytics_service.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/device.h"

namespace dicehaven {
namespace {

class JsonLinesFile final : public AnalyticsSink {
 public:
  explicit JsonLinesFile(const std::string& path) {
    // Nobody collects the file, so it must not grow for ever.
    constexpr uintmax_t kLargestFile = 4 << 20;
    std::error_code missing;
    // The limit is 4 * 1048576 = 4194304 bytes. For a missing file file_size returns the largest
    // value and sets the error, so the size test alone would pass. The size is checked only here,
    // so one run may go past the limit.
    if (std::filesystem::file_size(path, missing) > kLargestFile && !missing) {
      std::filesystem::rename(path, path + ".old", missing);
    }
    file_.open(path, std::ios::app);
  }

  void Take(std::string_view event, const std::vector<AnalyticsParameter>& parameters) override {
    nlohmann::ordered_json line{{"time", QnDateTime::Now().ToNewString()}, {"event", event}};
    for (const AnalyticsParameter& parameter : parameters) {
      // The "parameters" object comes into being with the first parameter; an event without any
      // has no such key.
      std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw. The flush after each line
    // keeps earlier events in the file if the game crashes.
    file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }

 private:
  std::ofstream file_;
};

std::unique_ptr<AnalyticsSink>& Sink() { return PerRun<std::unique_ptr<AnalyticsSink>>(); }

}  // namespace

void AnalyticsService::SendCustomEvent(std::string_view name) {
  Log::Info("Logging event to firebase: {}", name);
  LogEvent(name);
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!Sink()) UseSink(std::make_unique<JsonLinesFile>(Device::ProfilePath("analytics.jsonl")));
  Sink()->Take(name, parameters);
}

void AnalyticsService::SendStatisticsEvent(std::string_view statistics_name, int value) {
  LogEvent(fmt::format("Statistics{}", statistics_name), {{"Statistics", int64_t{value}}});
}

void AnalyticsService::SendPurchaseEvent(PurchaseModel model, int id, int price) {
  LogEvent(fmt::format("{}{}", EnumName(model), id), {{"IngameCreditPrice", int64_t{price}}});
}

void AnalyticsService::UseSink(std::unique_ptr<AnalyticsSink> sink) { Sink() = std::move(sink); }

}  // namespace dicehaven
