#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dicehaven::server {

// An http or https address, taken apart for connecting.
struct Url {
  static std::optional<Url> Parse(std::string_view text);

  bool secure = false;
  std::string authority;
  std::string host;
  std::string port;
  std::string target;
};

// The path and query of a request, decoded.
struct Target {
  // Nothing for a bad escape or for text that is not UTF-8.
  static std::optional<Target> Parse(std::string_view text);

  // Empty when the query lacks the name.
  std::string Value(std::string_view name) const;
  std::vector<std::string> Values(std::string_view name) const;

  std::vector<std::string> path;
  std::vector<std::pair<std::string, std::string>> query;
};

}  // namespace dicehaven::server
