/*
 * Wraps the JSON library so that outside text yields a value or nothing, and only a file the
 * server needs makes it throw.
 */
#include "server/json.h"

#include <stdexcept>

#include "base/files.h"

namespace dicehaven::server {
namespace {

constexpr int kMaxDepth = 64;

// Runs before the parser and counts brackets outside strings only: 64 nested arrays pass, 65 do
// not. Whether brackets match is left to the parser.
bool IsShallow(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') in_string = !in_string;
    if (in_string) {
      // Skips the escaped character, so that the quote in \" does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  // The parser takes a zero byte for the end of the text and would let anything follow it.
  if (!IsShallow(text) || text.find('\0') != text.npos) return std::nullopt;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string ToText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A value that is not a string, such as a number, gives an empty text too. The path must begin
// with "/", or the pointer's constructor throws.
std::string TextAt(const Json& value, const char* path) {
  const Json::json_pointer pointer(path);
  return value.contains(pointer) && value[pointer].is_string() ? value[pointer].get<std::string>() : "";
}

Json ReadJsonFile(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  auto value = ParseJson(*text);
  if (!value) throw std::runtime_error(path + " is not valid JSON");
  return std::move(*value);
}

}  // namespace dicehaven::server
