/*
 * Issue signs the encoded header and claims with a key derived from the secret and the purpose,
 * and Verify recomputes that signature over the received text before it parses any claim.
 */
#include "server/backend/tokens.h"

#include "base/base64.h"
#include "server/crypto.h"
#include "server/json.h"

namespace dicehaven::server {

Tokens::Tokens(std::string_view secret, std::string_view purpose, std::chrono::seconds life)
    : key_(HmacSha256(secret, purpose)), life_(life) {}

std::string Tokens::Issue(std::string_view user_id, std::string_view username, int64_t now) const {
  const Json claims = {{"uid", user_id}, {"usn", username}, {"iat", now}, {"exp", now + life_.count()}};
  const std::string content = ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + '.' + ToBase64Url(ToText(claims));
  return content + '.' + ToBase64Url(HmacSha256(key_, content));
}

std::optional<std::string> Tokens::Verify(std::string_view token, int64_t now) const {
  const size_t first_dot = token.find('.');
  const size_t last_dot = token.rfind('.');
  // Equal positions mean a single dot, or none when both are npos, so there is no separate
  // signature to check.
  if (first_dot == last_dot) return std::nullopt;
  const std::string_view content = token.substr(0, last_dot);
  if (!SameSecret(token.substr(last_dot + 1), ToBase64Url(HmacSha256(key_, content)))) return std::nullopt;

  // From here on the text is our own.
  const Json claims = ParseJson(FromBase64(content.substr(first_dot + 1)).value()).value();
  // The expiry second itself is too late: issued at 1000 with a life of 60, a token passes at 1059
  // and fails at 1060.
  if (claims.at("exp").get<int64_t>() <= now) return std::nullopt;
  return claims.at("uid").get<std::string>();
}

}  // namespace dicehaven::server
