#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "server/net/http.h"

namespace dicehaven::server {

struct Errand {
  std::string method = "GET";
  // http or https; the certificate of an https peer is checked against the system's authorities.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // JSON, when there is one.
  std::string body;
  std::chrono::seconds timeout{30};
};

// Sends one request and waits for its answer, whatever the status. Throws std::runtime_error when none comes.
HttpResponse Fetch(const Errand& errand);

}  // namespace dicehaven::server
