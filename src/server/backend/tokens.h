#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dicehaven::server {

// Makes and checks one kind of login token, an HS256 JWT. Safe on any thread.
class Tokens {
 public:
  // Tokens of another purpose are signed with another key, so a refresh token opens no session.
  Tokens(std::string_view secret, std::string_view purpose, std::chrono::seconds life);

  // Times are Unix seconds.
  std::string Issue(std::string_view user_id, std::string_view username, int64_t now) const;
  // The user id of a token that is genuine and has not expired.
  std::optional<std::string> Verify(std::string_view token, int64_t now) const;

 private:
  std::string key_;
  std::chrono::seconds life_;
};

}  // namespace dicehaven::server
