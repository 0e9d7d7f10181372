/*
 * Splits web addresses and request targets into their parts. Url::Parse cuts off scheme, authority
 * and path in turn and fills in a default port. Target::Parse splits path and query first and
 * decodes each piece afterwards. Both return nothing for text they refuse, never a partial result.
 */
#include "server/net/url.h"

#include <charconv>

#include "base/text.h"

namespace dicehaven::server {
namespace {

// What comes before the first separator, and what comes after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  // "a" and "a=" therefore read alike, as a name with an empty value. The results are views into
  // `text` and must not outlive it.
  if (at == text.npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i];
    if (byte == '%') {
      const std::string_view digits = text.substr(i + 1, 2);
      const char* end = digits.data() + digits.size();
      // Both digits must be read: "%2" at the end is too short, and "%2g" stops at the g.
      if (digits.size() < 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
      i += 2;
    }
    plain += static_cast<char>(byte);
  }
  // Checked on the whole result, since one character may span several escapes, as in "%C3%A9".
  if (!IsValidUtf8(plain)) return std::nullopt;
  return plain;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const auto [scheme, rest] = Cut(text, "://");
  const auto [authority, path] = Cut(rest, "/");
  if ((scheme != "http" && scheme != "https") || authority.empty()) return std::nullopt;

  const bool secure = scheme == "https";
  auto [host, port] = Cut(authority, ":");
  // The first colon lies inside a bracketed host, so the cut above is replaced: "[a::b]:81" gives
  // "a::b" and "81". Without "]:" the port stays empty and takes the default.
  if (authority.starts_with('[')) {
    host = Cut(authority.substr(1), "]").first;
    port = Cut(authority, "]:").second;
  }
  if (port.empty()) port = secure ? "443" : "80";
  return Url{secure, std::string(authority), std::string(host), std::string(port), "/" + std::string(path)};
}

std::optional<Target> Target::Parse(std::string_view text) {
  const auto [path, query] = Cut(text, "?");
  Target target;
  // Split before decoding, so that an escaped slash stays within its segment: "a%2Fb/c" gives
  // "a/b" and "c".
  for (const std::string& escaped : SplitSkippingEmpty(path, "/")) {
    auto segment = Unescape(escaped);
    if (!segment) return std::nullopt;
    target.path.push_back(std::move(*segment));
  }
  // Plus signs become spaces before the escapes are decoded, so "a+b%2Bc" gives "a b+c" and keeps
  // its real plus.
  for (const std::string& entry : SplitSkippingEmpty(ReplaceAll(query, "+", " "), "&")) {
    const auto [escaped_name, escaped_value] = Cut(entry, "=");
    auto name = Unescape(escaped_name);
    auto value = Unescape(escaped_value);
    if (!name || !value) return std::nullopt;
    target.query.emplace_back(std::move(*name), std::move(*value));
  }
  return target;
}

std::string Target::Value(std::string_view name) const {
  auto values = Values(name);
  return values.empty() ? "" : std::move(values.front());
}

std::vector<std::string> Target::Values(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : query) {
    if (key == name) values.push_back(value);
  }
  return values;
}

}  // namespace dicehaven::server
