#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>

#include "base/random.h"
#include "server/ads/ad_settings.h"
#include "server/ads/ad_tally.h"
#include "server/ads/house_ads.h"
#include "server/ads/scheduler.h"
#include "server/backend/limits.h"
#include "server/console.h"
#include "server/net/http.h"

namespace dicehaven::server {

// The three ad networks as the game's clients see them, under /ads/admob/, /ads/tapsell/ and /ads/adivery/, filling
// with the house ads, whose pictures are under /ads/creatives/. docs/ads.md has the routes. No call carries a player:
// an ad network knows none. Safe on any thread.
class AdServer final : public HttpService {
 public:
  // Milliseconds of wall time, for the life of ads and the day of the counts.
  using Clock = std::function<int64_t()>;

  static bool IsFor(std::string_view target) { return target.starts_with("/ads/"); }

  // Throws std::runtime_error for rates in the settings that name no source and format or change nothing known.
  AdServer(const AdSettings& settings, AdTally& tally, Clock clock = {});

  void Serve(HttpRequest request, HttpReply reply) override;

  // From the next load on; throws std::runtime_error as the constructor does.
  AdRates SetRates(std::string_view source, std::string_view format, std::span<const std::string> changes);
  // A line "SOURCE FORMAT fill=… latency=… failure=…" for each format of each source.
  std::string RatesText() const;

 private:
  struct Served {
    AdSource source;
    // The catalogue's, which lives as long as this.
    const HouseAd* ad;
    int64_t expires_at = 0;
    bool shown = false;
  };
  struct Answer;

  Answer Route(const HttpRequest& request);
  Answer Load(AdSource source, const HttpRequest& request);
  Answer Show(AdSource source, const HttpRequest& request);
  Json Serve(AdSource source, AdFormat format, const HouseAd& ad, int64_t now);
  void Forget(int64_t now);
  AdRates& RatesOf(AdSource source, AdFormat format);
  void LogRefusal(const HttpRequest& request, const std::exception& refusal);

  const AdSettings& settings_;
  AdTally& tally_;
  Clock clock_;
  mutable std::mutex mutex_;
  HouseAds house_ads_;
  RandomSource random_;
  std::array<std::array<AdRates, kAdFormatCount>, kAdSources.size()> rates_{};
  std::unordered_map<std::string, Served> served_;
  // The ids of `served_`, oldest first.
  std::deque<std::string> serving_order_;
  MinuteCounts refusals_;
  // Declared last, so that it stops before the rest goes.
  Scheduler later_;
};

// `admin ads` and `admin ads set`; without a running server the counts alone.
std::vector<Command> AdCommands(AdTally& tally, AdServer* server);

}  // namespace dicehaven::server
