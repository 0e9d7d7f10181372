#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace dicehaven {

enum class AdTypes { Rewarded, Interstitial };

// A typed analytics event is sent under the name of its type.
enum class NewAnalyticEventType { Click, Select, Setting, Purchase, RevenueAd, RevenuePurchase };

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;

  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace dicehaven
