#pragma once

// The three ad networks' client libraries, as the ad wrapper sees them. Each is a small client over `Fetch`, speaking
// to the ad server (docs/ads.md). Every answer comes exactly once, on the main thread, from `Network::Deliver`; a
// handler is never called inline.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/lifetime.h"

namespace dicehaven {

// What one ad earned, reported at its show.
enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };

struct AdValue {
  int64_t micros = 0;
  std::string currency;
  AdValuePrecision precision = AdValuePrecision::Unknown;
};

struct AdError {
  std::string message;
};

// ---- AdMob ---------------------------------------------------------------------------------------------------------

namespace admob {

enum class MaxAdContentRating { G, PG, T, MA };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class AdFormat { Rewarded, RewardedInterstitial, Interstitial, AppOpen };

struct RequestConfiguration {
  bool tag_for_child_directed_treatment = false;
  MaxAdContentRating max_ad_content_rating = MaxAdContentRating::MA;
};

void SetRequestConfiguration(const RequestConfiguration& configuration);
// Completes once, with the server down too.
void Initialize(std::function<void()> done);
void SetRaiseAdEventsOnMainThread(bool on);

namespace consent {

struct RequestParameters {
  bool tag_for_under_age_of_consent = false;
  bool debug_geography = false;
};

void Update(const RequestParameters& parameters, std::function<void(std::optional<AdError>)> done);
// The answer given is kept in the profile.
ConsentStatus Status();

class ConsentForm {
 public:
  // One form at a time is on screen: a second show answers with the first one's dismissal.
  void Show(std::function<void(std::optional<AdError>)> dismissed);
};

void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<AdError>)> done);

}  // namespace consent

struct FullScreenAdState;

// A full-screen ad of one of the four formats. It shows once: a second show fails.
class FullScreenAd {
 public:
  // Made by `Load`.
  explicit FullScreenAd(std::shared_ptr<FullScreenAdState> state);
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;
  // An ad let go while it shows calls none of its handlers any more.
  ~FullScreenAd();

  AdFormat Format() const;

  std::function<void(const AdValue&)> on_paid;
  std::function<void()> on_closed;
  std::function<void(const AdError&)> on_show_failed;

  // `earned` runs for the two rewarded formats only, when the clip has played to its end.
  void Show(std::function<void()> earned = {});

 private:
  std::shared_ptr<FullScreenAdState> state_;
};

void Load(AdFormat format, const std::string& unit_id,
          std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)> done);

enum class BannerPosition { Top, Bottom };

class BannerView {
 public:
  BannerView(std::string unit_id, BannerPosition position);
  ~BannerView();  // takes it off the screen

  std::function<void()> on_loaded;
  std::function<void(const AdError&)> on_load_failed;

  void Load();

 private:
  std::string unit_id_;
  BannerPosition position_;
  // The ad on the strip, if any.
  std::string shown_ad_;
  Lifetime lifetime_;
};

}  // namespace admob

// ---- Tapsell Plus --------------------------------------------------------------------------------------------------

namespace tapsell_plus {

struct AdModel {
  std::string zone_id;
  std::string response_id;
};

void Initialize(const std::string& app_key, std::function<void(std::string network)> succeeded,
                std::function<void(const AdError&)> failed);

void RequestRewardedVideo(const std::string& zone_id, std::function<void(const AdModel&)> response,
                          std::function<void(const AdError&)> failed);
void RequestInterstitial(const std::string& zone_id, std::function<void(const AdModel&)> response,
                         std::function<void(const AdError&)> failed);

struct ShowHandlers {
  std::function<void(const AdModel&)> opened;
  std::function<void(const AdModel&)> rewarded;  // rewarded videos only
  std::function<void(const AdModel&)> closed;
  std::function<void(const AdError&)> show_failed;
};

void ShowRewardedVideo(const std::string& response_id, ShowHandlers handlers);
void ShowInterstitial(const std::string& response_id, ShowHandlers handlers);

}  // namespace tapsell_plus

// ---- Adivery -------------------------------------------------------------------------------------------------------

namespace adivery {

// These three throw `std::runtime_error` where the library raises an error.
void Configure(const std::string& app_id);
void PrepareRewardedAd(const std::string& placement_id);
void PrepareInterstitialAd(const std::string& placement_id);
// False from a show until the next prepare of that placement answers with a fill.
bool IsLoaded(const std::string& placement_id);
// Reports no outcome.
void Show(const std::string& placement_id);

}  // namespace adivery

}  // namespace dicehaven
