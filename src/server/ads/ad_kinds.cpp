/*
 * Ties ad sources and formats to their words in both directions and reads changes to the rates of
 * loads. The tables of names are indexed by the enum's value, so their order must follow the order
 * of the enumerators. The lookups from a word compare against those same tables, so both
 * directions agree. Offers asks FormatsOf, which alone decides what a source has.
 */
#include "server/ads/ad_kinds.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/numbers.h"

namespace dicehaven::server {
namespace {

struct SourceNames {
  std::string_view name;
  std::string_view credential;
  std::string_view slot;
};

constexpr SourceNames kSourceNames[] = {
    {"admob", "app", "unit"},
    {"tapsell", "key", "zone"},
    {"adivery", "app", "placement"},
};

// A format added without its name here still compiles and gets an empty name, since the array's
// size is fixed by the count.
constexpr std::string_view kFormatNames[kAdFormatCount] = {"rewarded", "rewarded_interstitial", "interstitial",
                                                           "app_open", "banner"};

// AdFormatNamed finds just the formats listed here, and AdMob offers exactly this list.
constexpr AdFormat kEveryFormat[] = {AdFormat::Rewarded, AdFormat::RewardedInterstitial, AdFormat::Interstitial,
                                     AdFormat::AppOpen, AdFormat::Banner};
constexpr AdFormat kVideoAndInterstitial[] = {AdFormat::Rewarded, AdFormat::Interstitial};

const SourceNames& NamesOf(AdSource source) { return kSourceNames[static_cast<size_t>(source)]; }

// Latency past this would outlast any client's patience.
constexpr double kMostLatency = 60;

double Share(std::string_view word, std::string_view text, double most) {
  const auto value = ParseFloat(text);
  // Written as a negation so that a NaN, which fails both comparisons, is refused as well.
  if (!value || !(*value >= 0 && *value <= most)) {
    throw std::runtime_error(fmt::format("{}: a number from 0 to {} was expected", word, most));
  }
  return *value;
}

}  // namespace

std::string_view NameOf(AdSource source) { return NamesOf(source).name; }
std::string_view NameOf(AdFormat format) { return kFormatNames[static_cast<size_t>(format)]; }

std::optional<AdSource> AdSourceNamed(std::string_view name) {
  for (const AdSource source : kAdSources) {
    if (NameOf(source) == name) return source;
  }
  return std::nullopt;
}

std::optional<AdFormat> AdFormatNamed(std::string_view name) {
  for (const AdFormat format : kEveryFormat) {
    if (NameOf(format) == name) return format;
  }
  return std::nullopt;
}

std::span<const AdFormat> FormatsOf(AdSource source) {
  if (source == AdSource::AdMob) return kEveryFormat;
  return kVideoAndInterstitial;
}

bool Offers(AdSource source, AdFormat format) { return std::ranges::count(FormatsOf(source), format) > 0; }

std::string_view CredentialName(AdSource source) { return NamesOf(source).credential; }
std::string_view SlotName(AdSource source) { return NamesOf(source).slot; }

AdRates AdRates::With(std::span<const std::string> changes) const {
  // The changes go into a copy, so a bad word halfway throws and leaves the current rates as they
  // were. A name given twice takes its last value.
  AdRates rates = *this;
  for (const std::string& word : changes) {
    const size_t equals = word.find('=');
    // "fill=0.5" splits at 4 into "fill" and "0.5". Without an equals sign the whole word is the
    // name and the value is empty.
    const std::string_view name = std::string_view(word).substr(0, equals);
    const std::string_view value = equals == word.npos ? "" : std::string_view(word).substr(equals + 1);
    if (name == "fill") {
      rates.fill = Share(word, value, 1);
    } else if (name == "latency") {
      rates.latency = Share(word, value, kMostLatency);
    } else if (name == "failure") {
      rates.failure = Share(word, value, 1);
    } else {
      throw std::runtime_error(word + ": fill=, latency= or failure= was expected");
    }
  }
  return rates;
}

std::string AdRates::Text() const { return fmt::format("fill={:g} latency={:g} failure={:g}", fill, latency, failure); }

}  // namespace dicehaven::server
