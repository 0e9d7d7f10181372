/*
 * Tells callers the server's country and serves flags from the machine's own ISO lists and
 * pictures. The constructor settles code and name once, and Answer only reads them. A request for
 * neither is left to the caller.
 */
#include "server/geography.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"
#include "server/json.h"

namespace dicehaven::server {
namespace {

constexpr char kCountryList[] = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr char kFlagFolder[] = "/usr/share/iso-flags-png-320x240/";

// "fa_IR.UTF-8" gives "IR"; "C" gives nothing.
std::string LocaleCountry() {
  for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that is set and not empty decides, even without a country: LC_ALL=C gives
    // nothing though LANG is fa_IR.
    if (!locale || !*locale) continue;
    const auto fields = Split(locale, "_");
    return fields.size() > 1 ? fields[1].substr(0, 2) : "";
  }
  return "";
}

// The everyday English name: the game compares with "Iran", not with its official name.
std::string CountryName(const std::string& code) {
  if (code.empty()) return "";
  // Answered without the list, so the fallback to the United States needs no file.
  if (code == "US") return "United States";
  const Json list = ReadJsonFile(kCountryList);
  for (const Json& country : list.at("3166-1")) {
    if (TextAt(country, "/alpha_2") == code) return country.value("common_name", TextAt(country, "/name"));
  }
  return "";
}

HttpResponse Flag(std::string_view name) {
  if (name.ends_with(".png")) name.remove_suffix(4);
  const std::string code = ToLower(name);
  // Only two letters from a to z become part of a path: "IR.png" opens ir.png, while "../x" gets
  // 404.
  if (code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; })) {
    if (auto picture = ReadFile(kFlagFolder + code + ".png")) return {200, std::move(*picture), "image/png"};
  }
  return {404, "No such flag.", kPlainText};
}

}  // namespace

// code_ must stay declared before name_, which is looked up from it.
Geography::Geography(std::string_view country_code)
    : code_(ToUpper(country_code.empty() ? LocaleCountry() : country_code)), name_(CountryName(code_)) {
  if (!name_.empty()) return;
  if (!country_code.empty()) throw std::runtime_error(code_ + " is not the two-letter code of a country");
  code_ = "US";
  name_ = CountryName(code_);
}

std::optional<HttpResponse> Geography::Answer(const HttpRequest& request) const {
  constexpr std::string_view kFlags = "/flags/";
  if (request.method != "GET") return std::nullopt;
  // The query is cut off first, so "/flags/ir.png?v=2" still finds its flag.
  const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
  if (path.starts_with(kFlags)) return Flag(path.substr(kFlags.size()));
  if (path != "/country") return std::nullopt;
  return HttpResponse{200,
                      ToText({{"success", true}, {"ip", request.peer}, {"country", name_}, {"country_code", code_}})};
}

}  // namespace dicehaven::server
