/*
 * Turns the ad server's HTTP answers into plain values, or into a reason why there is none.
 * ReadReply judges the answer as a whole; ReadAd goes through an ad field by field, with ReadLine
 * for its text and ReadValue for what it earns. The two tables tie wire names to enum values, and
 * the one for kinds is searched in both directions. A malformed field makes the result empty
 * instead of taking a default, apart from a missing translation.
 */
#include "app/ad_networks/ad_answers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/bounded_json.h"
#include "base/log.h"

namespace dicehaven::ad_server {
namespace {

// WireName dereferences its search result without comparing it with the end, so every AdKind needs
// a row here.
constexpr std::array<std::pair<AdKind, std::string_view>, 5> kKindNames{{
    {AdKind::Rewarded, "rewarded"},
    {AdKind::RewardedInterstitial, "rewarded_interstitial"},
    {AdKind::Interstitial, "interstitial"},
    {AdKind::AppOpen, "app_open"},
    {AdKind::Banner, "banner"},
}};

constexpr std::array<std::pair<AdValuePrecision, std::string_view>, 4> kPrecisionNames{{
    {AdValuePrecision::Unknown, "unknown"},
    {AdValuePrecision::Estimated, "estimated"},
    {AdValuePrecision::PublisherProvided, "publisher_provided"},
    {AdValuePrecision::Precise, "precise"},
}};

std::optional<std::string> Text(const nlohmann::json& record, const char* field) {
  const auto found = record.find(field);
  if (found == record.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<LocalizedText> ReadLine(const nlohmann::json& line) {
  if (!line.is_object() || !Text(line, "en")) return std::nullopt;
  LocalizedText text;
  for (const GameLanguage language : kGameLanguages) {
    static constexpr std::array kCodes{"fa", "en", "ar", "es", "tr", "ru"};
    // kCodes is indexed by the language's value, so its order has to match GameLanguage. A missing
    // or non-string entry falls back to English: with only "en" and "tr" given, every language but
    // the one at "tr" gets the "en" text.
    text.In(language) = Text(line, kCodes[static_cast<size_t>(language)]).value_or(*Text(line, "en"));
  }
  return text;
}

}  // namespace

Reply ReadReply(std::string_view route, const HttpResponse& response) {
  // Status 0 stands for no HTTP answer at all, so the reason comes from the failure text and the
  // body is not parsed.
  if (response.status == 0) return {{}, AdError{"The ad server cannot be reached: " + response.failure}};
  nlohmann::json body = ParseBoundedJson(response.body);
  if (response.Succeeded()) {
    if (body.is_object()) return {std::move(body), {}};
    Log::Warning("The ad server's answer to {} is unreadable", route);
    return {{}, AdError{"The ad server's answer is unreadable"}};
  }
  // The is_object test has to come first, because value() throws on any other JSON type.
  if (body.is_object() && body.value("message", nlohmann::json()).is_string()) {
    // The message is copied out before the next line moves the body away; the other way round it
    // would be read from a moved-from object.
    AdError refusal{body["message"].get<std::string>()};
    return {std::move(body), std::move(refusal)};
  }
  return {{}, AdError{"The ad server answered " + std::to_string(response.status)}};
}

std::optional<AdValue> ReadValue(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto micros = value.find("micros");
  const auto currency = Text(value, "currency");
  // A missing precision matches no row and is refused just as an unlisted name is. The name
  // "unknown" is itself listed and passes.
  const auto precision = std::ranges::find(kPrecisionNames, Text(value, "precision").value_or(""),
                                           &std::pair<AdValuePrecision, std::string_view>::second);
  // The amount has to be a JSON integer: 2500 is taken, 2500.0 is not.
  if (micros == value.end() || !micros->is_number_integer() || !currency || precision == kPrecisionNames.end()) {
    return std::nullopt;
  }
  return AdValue{micros->get<int64_t>(), *currency, precision->first};
}

// Stops at the first unfit field, so the fault names that one alone. On success the fault is left
// untouched.
std::optional<WireAd> ReadAd(const nlohmann::json& ad, std::string& fault) {
  const auto unfit = [&](const char* field) {
    fault = field;
    return std::nullopt;
  };
  if (!ad.is_object()) return unfit("ad");
  WireAd read;
  const auto id = Text(ad, "id");
  if (!id || id->empty()) return unfit("id");
  read.creative.id = *id;
  const auto kind = ParseAdKind(Text(ad, "format").value_or(""));
  if (!kind) return unfit("format");
  read.creative.kind = *kind;
  // An absent field reads as null, which fails the type test, so missing and mistyped values take
  // the same way out. Zero passes.
  const nlohmann::json seconds = ad.value("seconds", nlohmann::json());
  if (!seconds.is_number() || seconds.get<double>() < 0) return unfit("seconds");
  read.creative.seconds = seconds.get<double>();
  const nlohmann::json frames = ad.value("frames", nlohmann::json());
  if (!frames.is_array() || frames.empty() ||
      !std::all_of(frames.begin(), frames.end(), [](const auto& frame) { return frame.is_string(); })) {
    return unfit("frames");
  }
  // These are only paths. The creative's own frames stay empty until the pictures have been
  // fetched and decoded.
  for (const nlohmann::json& frame : frames) read.frames.push_back(frame.get<std::string>());
  const auto line = ReadLine(ad.value("line", nlohmann::json()));
  if (!line) return unfit("line");
  read.creative.line = *line;
  const auto value = ReadValue(ad.value("value", nlohmann::json()));
  if (!value) return unfit("value");
  read.creative.value = *value;
  return read;
}

}  // namespace dicehaven::ad_server

namespace dicehaven {

std::string_view WireName(AdKind kind) {
  return std::ranges::find(ad_server::kKindNames, kind, &std::pair<AdKind, std::string_view>::first)->second;
}

std::optional<AdKind> ParseAdKind(std::string_view name) {
  const auto found = std::ranges::find(ad_server::kKindNames, name, &std::pair<AdKind, std::string_view>::second);
  if (found == ad_server::kKindNames.end()) return std::nullopt;
  return found->first;
}

}  // namespace dicehaven
