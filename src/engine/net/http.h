#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/network.h"

namespace dicehaven {

struct HttpRequest {
  std::string method = "GET";
  // Only http and https. Pieces that come from outside go through `UrlEncode`.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // For the whole exchange, from connecting to the last byte.
  WallDuration time_out = std::chrono::seconds(15);
};

struct HttpResponse {
  // 0 when no whole answer came; `failure` then says why, and never holds the URL.
  int status = 0;
  std::string body;
  std::string failure;

  bool Succeeded() const { return status >= 200 && status < 300; }
};

// Calls back exactly once, from `Network::Deliver`.
void Fetch(const HttpRequest& request, std::function<void(const HttpResponse&)> done);

std::string UrlEncode(std::string_view text);

}  // namespace dicehaven
