/*
 * Turns what the game reports into named events with parameters and hands each to one sink. The
 * other senders build a name and go through LogEvent, which installs the outbox sink if none is
 * set. The sink and the outbox are both held per run and made at first use.
 */
#include "app/analytics/analytics_service.h"

#include "app/analytics/analytics_outbox.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/clock.h"
#include "engine/device.h"

namespace dicehaven {
namespace {

class ToTheOutbox final : public AnalyticsSink {
  void Take(std::string_view event, const std::vector<AnalyticsParameter>& parameters) override {
    AnalyticsService::Outbox().Add(event, parameters, AnalyticsTime(Clock::DeviceTime()));
  }
};

std::unique_ptr<AnalyticsSink>& Sink() { return PerRun<std::unique_ptr<AnalyticsSink>>(); }

}  // namespace

void AnalyticsService::SendCustomEvent(std::string_view name) {
  Log::Info("Logging event to firebase: {}", name);
  LogEvent(name);
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  // An empty sink counts as none, so passing null to UseSink brings the outbox back at the next
  // event.
  if (!Sink()) UseSink(std::make_unique<ToTheOutbox>());
  Sink()->Take(name, parameters);
}

void AnalyticsService::SendStatisticsEvent(std::string_view statistics_name, int value) {
  // The name "Wins" with the value 5 becomes the event "StatisticsWins" with the parameter
  // Statistics = 5.
  LogEvent(fmt::format("Statistics{}", statistics_name), {{"Statistics", int64_t{value}}});
}

void AnalyticsService::SendPurchaseEvent(PurchaseModel model, int id, int price) {
  LogEvent(fmt::format("{}{}", EnumName(model), id), {{"IngameCreditPrice", int64_t{price}}});
}

void AnalyticsService::UseSink(std::unique_ptr<AnalyticsSink> sink) { Sink() = std::move(sink); }

AnalyticsOutbox& AnalyticsService::Outbox() {
  auto& outbox = PerRun<std::unique_ptr<AnalyticsOutbox>>();
  if (!outbox) {
    outbox = std::make_unique<AnalyticsOutbox>(Device::ProfilePath("analytics.jsonl"),
                                               Device::ProfilePath("analytics_install.json"));
  }
  return *outbox;
}

}  // namespace dicehaven
