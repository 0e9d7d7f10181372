#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "values/ad_types.h"

namespace dicehaven {

class AnalyticsOutbox;

enum class PurchaseModel { CardBack, Avatar, Sticker, Text, UniqueCard, Title };

// Where analytics events end up.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Take(std::string_view event, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Reports what the player does. Fire and forget: nothing that reports an event hears how it fares.
struct AnalyticsService {
  // An event that is only a name; it is also written to the log.
  static void SendCustomEvent(std::string_view name);
  static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
  static void SendStatisticsEvent(std::string_view statistics_name, int value);
  static void SendPurchaseEvent(PurchaseModel model, int id, int price);

  // For the rest of the run. Until then each event goes to the outbox.
  static void UseSink(std::unique_ptr<AnalyticsSink> sink);
  // The profile's analytics.jsonl, which AnalyticsSender empties into the analytics server.
  static AnalyticsOutbox& Outbox();
};

}  // namespace dicehaven
