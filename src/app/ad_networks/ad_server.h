#pragma once

// The ad server as the three clients speak to it: JSON in and out, its refusals in the backend's shape, and the ads
// its loads answer with, whose pictures are fetched from it alone.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/ad_networks/ad_answers.h"
#include "app/ad_networks/ad_player.h"

namespace dicehaven::ad_server {

// `route` is below the ad server's address, such as "admob/load". `done` runs once, from `Network::Deliver`.
void Post(std::string_view route, const nlohmann::json& body, std::function<void(const Reply&)> done);
void Get(std::string_view route, std::function<void(const Reply&)> done);

// Posts a load, takes the ad out of the answer's "ad", fetches and decodes its pictures, and answers once: with the ad,
// or with a load error that is also logged where the answer was at fault. `reply` is the whole answer, for what
// else it carries.
using Loaded = std::function<void(std::optional<AdCreative> ad, const Reply& reply)>;
void Load(std::string_view route, const nlohmann::json& body, AdKind kind, Loaded done);

// Runs `callback` from `Network::Deliver`.
void Later(std::function<void()> callback);

// Runs `handler` now, if it is set.
template <class Handler, class... Args>
void Call(const Handler& handler, Args&&... arguments) {
  if (handler) handler(std::forward<Args>(arguments)...);
}

// Runs `handler` from `Network::Deliver`, never inline, and only if it is set.
template <class Handler, class... Args>
void Answer(const Handler& handler, Args... arguments) {
  if (!handler) return;
  Later([handler, arguments...] { handler(arguments...); });
}

// The address of a creative, if the path names one of the ad server's own.
std::optional<std::string> CreativeUrl(std::string_view path);

inline constexpr size_t kLargestCreative = 4 << 20;

}  // namespace dicehaven::ad_server
