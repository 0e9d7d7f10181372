#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/net/http.h"

namespace dicehaven::server {

// What the game would otherwise ask of public web services, so that it works without the internet:
//   GET /country        {"success", "ip", "country", "country_code"}, the same country for every caller
//   GET /flags/xx.png   the flag of a two-letter code; ".png" may be left out
class Geography {
 public:
  // An empty code stands for the country of the machine's locale, else the United States. Throws for an unknown code.
  explicit Geography(std::string_view country_code);

  // Nothing when the request is for neither address.
  std::optional<HttpResponse> Answer(const HttpRequest& request) const;

 private:
  std::string code_;
  std::string name_;
};

}  // namespace dicehaven::server
