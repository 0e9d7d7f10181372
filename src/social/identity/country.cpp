#include "social/identity/country.h"

#include <nlohmann/json.hpp>

#include "app/settings.h"
#include "base/bounded_json.h"
#include "base/catalogue.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/net/http.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace {

using Json = nlohmann::json;

constexpr char kIpKey[] = "user_ip";
constexpr char kCountryKey[] = "country";
constexpr char kCodeKey[] = "countryCode";
constexpr char kPersianOfferedKey[] = "SetIranianFromMarkets";
// In the title data and in the stored settings: the countries that count as Iran, joined by '-'.
constexpr char kFalseCountriesKey[] = "CheatingPurchaseCountries";
// In the title data: where dicehaven-server answers the look-up, in the form of the second service. Beside a Nakama
// it runs on a host or port of its own, so this replaces that service's path on the backend.
constexpr char kCountryUrlKey[] = "CountryURL";
constexpr size_t kServerLookUp = 1;

constexpr char kUnknownIp[] = "0.0.0.0";
constexpr char kIranCode[] = "ir";

struct Whereabouts {
  std::string ip;
  std::string country;
  std::string code;
};

std::string TextAt(const Json& answer, const char* key) {
  return answer.contains(key) && answer[key].is_string() ? answer[key].get<std::string>() : std::string();
}

// How each service's answer is read, in the order of `Settings::country_look_ups`. No country means that it failed.
constexpr Whereabouts (*kReaders[])(const Json& answer) = {
    // Only echoes the address, and can be reached from Iran alone.
    [](const Json& answer) -> Whereabouts {
      return {TextAt(answer, "ip"), kIran, kIranCode};
    },
    [](const Json& answer) -> Whereabouts {
      if (answer.contains("success") && answer["success"] == false) return {};
      return {TextAt(answer, "ip"), TextAt(answer, "country"), TextAt(answer, "country_code")};
    },
    [](const Json& answer) -> Whereabouts {
      return {TextAt(answer, "ip"), TextAt(answer, "country_name"), TextAt(answer, "country_code")};
    },
    [](const Json& answer) -> Whereabouts {
      if (TextAt(answer, "status") == "fail") return {};
      return {TextAt(answer, "query"), TextAt(answer, "country"), TextAt(answer, "countryCode")};
    },
};

Whereabouts ReadAnswer(size_t service, const std::string& url, const HttpResponse& response) {
  if (!response.Succeeded()) {
    Log::Warning("{} failed: {}", url, response.status ? std::to_string(response.status) : response.failure);
    return {};
  }
  const Json answer = ParseBoundedJson(response.body);
  if (answer.is_object()) return kReaders[service](answer);
  Log::Warning("{} returned invalid JSON", url);
  return {};
}

bool CheckFalseCountry(const std::string& country) {
  return std::ranges::count(Split(Prefs::GetString(kFalseCountriesKey, "Azerbaijan"), "-"), country) > 0;
}

void PublishPlace(const Whereabouts& place) {
  Prefs::SetString(kIpKey, place.ip);
  Prefs::SetString(kCountryKey, place.country);
  Prefs::SetString(kCodeKey, place.code);
  Core().ReplaceUserIp(place.ip, place.country, place.code);
}

// False when the answer is of no use.
bool HandleResult(Whereabouts place) {
  if (place.country.empty()) return false;
  const bool forced = CheckFalseCountry(place.country);
  if (forced || place.country == kIran) place = {place.ip, kIran, kIranCode};
  if (place.code.empty()) return false;
  place.code = ToLower(place.code);

  Log::Info("✅ IP detected: {} | {} | {} (Force Corrected: {})", place.ip, place.country, place.code, BoolText(forced));
  PublishPlace(place);
  if (place.country == kIran && !Prefs::HasKey(kPersianOfferedKey)) {
    Prefs::SetInt(kPersianOfferedKey, 1);
    LanguageService::Suggest(GameLanguage::Farsi);
  }
  return true;
}

// Iran is where the services are blocked. But a player whose own backend is silent too is merely offline.
void HandleNoResult(bool backend_was_silent) {
  if (backend_was_silent) return Log::Warning("The backend is out of reach, so the country stays unknown");
  Log::Error("❌ All IP services failed, setting Iran");
  PublishPlace({kUnknownIp, kIran, kIranCode});
}

}  // namespace

LocalizedText CountryName(const std::string& code, const std::string& english) {
  static const Json kNames = ReadCatalogue("countries");
  const auto found = kNames.find(ToUpper(code));
  if (found == kNames.end()) return LocalizedText::All(english);
  return found->get<LocalizedText>();
}

REGISTER_VIEW(QN_UserIp);

void QN_UserIp::Start() { Core().Listen(*this); }

void QN_UserIp::OnAnyPlayfabTitleData(CoreEntity&, const std::map<std::string, std::string>& title_data) {
  if (title_data.contains(kFalseCountriesKey)) Prefs::SetString(kFalseCountriesKey, title_data.at(kFalseCountriesKey));
  if (title_data.contains(kCountryUrlKey)) title_country_url_ = title_data.at(kCountryUrlKey);
  title_data_came_ = true;
  for (const auto& resume : std::exchange(awaiting_title_data_, {})) resume();
}

// Iran that every service failed to tell is only a guess, and is asked again; an Iran that a service gave stays.
void QN_UserIp::RetrieveIp() {
  if (Prefs::GetString(kCountryKey) != kIran) {
    Log::Info("ipsp 1");
    return RequestIPWithFallback(0, false);
  }
  if (Prefs::GetString(kIpKey) == kUnknownIp) {
    Log::Info("ipsp: Iran was a guess, asking again");
    Log::Info("ipsp 1");
    return RequestIPWithFallback(0, false);
  }
  Log::Info("ipsp: sticky Iran lock, skipping IP detection");
  Core().ReplaceUserIp(Prefs::GetString(kIpKey, kUnknownIp), kIran, Prefs::GetString(kCodeKey, kIranCode));
}

void QN_UserIp::RequestIPWithFallback(size_t index, bool backend_was_silent) {
  if (index == std::size(kReaders)) return HandleNoResult(backend_was_silent);
  const std::string& address = Settings::Current().country_look_ups[index];
  if (address.empty()) return RequestIPWithFallback(index + 1, backend_was_silent);

  const bool is_backend = address.starts_with('/');
  if (is_backend && !title_data_came_) {
    awaiting_title_data_.push_back([=, this] { RequestIPWithFallback(index, backend_was_silent); });
    return;
  }
  const bool named = is_backend && index == kServerLookUp && !title_country_url_.empty();
  const std::string url = named ? title_country_url_ : Settings::Current().UrlOf(address);
  // The first service is asked without a line of its own.
  if (index > 0) Log::Info("ipsp {}", index + 1);
  Log::Info("ipsp 5");
  Fetch({.url = url, .time_out = std::chrono::seconds(timeoutSeconds)},
        WhileAlive([=, this](const HttpResponse& response) {
          if (HandleResult(ReadAnswer(index, url, response))) return Log::Info("Created User ip from: {}", url);
          RequestIPWithFallback(index + 1, backend_was_silent || (is_backend && response.status == 0));
        }));
}

}  // namespace dicehaven
