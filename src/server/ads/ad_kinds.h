#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The three networks that the ad server stands in for, and the formats of their ads, with their names on the wire.
namespace dicehaven::server {

enum class AdSource { AdMob, Tapsell, Adivery };
enum class AdFormat { Rewarded, RewardedInterstitial, Interstitial, AppOpen, Banner };

inline constexpr std::array kAdSources = {AdSource::AdMob, AdSource::Tapsell, AdSource::Adivery};
inline constexpr size_t kAdFormatCount = 5;

// "admob", "tapsell", "adivery": the folder of its routes and the word of the operator's commands.
std::string_view NameOf(AdSource source);
// "rewarded", "rewarded_interstitial", "interstitial", "app_open", "banner".
std::string_view NameOf(AdFormat format);
std::optional<AdSource> AdSourceNamed(std::string_view name);
std::optional<AdFormat> AdFormatNamed(std::string_view name);

// What each network offers: AdMob every format, the other two a rewarded ad and an interstitial.
std::span<const AdFormat> FormatsOf(AdSource source);
bool Offers(AdSource source, AdFormat format);

// The members of a request that carry the game's id at the network ("app", "key", "app") and the slot it loads
// ("unit", "zone", "placement").
std::string_view CredentialName(AdSource source);
std::string_view SlotName(AdSource source);

// How the loads of one source and format go. One text form, "fill=1 latency=0 failure=0", serves the settings and
// the operator's command.
struct AdRates {
  // The share of loads that bring an ad.
  double fill = 1;
  // Seconds of wall time that every answer to a load waits.
  double latency = 0;
  // The share of loads that fail as a network does, before any fill is drawn.
  double failure = 0;

  // These rates with the changes of the words, such as "fill=0.5" or "latency=2"; throws std::runtime_error naming a
  // word that is no change or a value out of range.
  AdRates With(std::span<const std::string> changes) const;
  std::string Text() const;
};

}  // namespace dicehaven::server
