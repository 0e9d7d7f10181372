#pragma once

// What the game reads of the ad server's answers, on plain values: whether an answer came and what it refused, and the
// ad and the value that a load answers with.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ad_networks/ad_player.h"
#include "engine/net/http.h"

namespace dicehaven::ad_server {

// The answer's JSON when it came with a 2xx, else why not.
struct Reply {
  nlohmann::json body;
  std::optional<AdError> error;
};

// The answer to `route`, which names it in the log.
Reply ReadReply(std::string_view route, const HttpResponse& response);

// Reads an ad as a load answer carries it; the fault names the field that is missing or unfit.
struct WireAd {
  AdCreative creative;
  std::vector<std::string> frames;
};
std::optional<WireAd> ReadAd(const nlohmann::json& ad, std::string& fault);
std::optional<AdValue> ReadValue(const nlohmann::json& value);

}  // namespace dicehaven::ad_server
