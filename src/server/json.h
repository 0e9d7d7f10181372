#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace dicehaven::server {

using Json = nlohmann::json;

// Reads outside text. Nesting is limited, because copying and writing a value recurse.
std::optional<Json> ParseJson(std::string_view text);
// Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& value);
// The text at a path such as "/user/id"; empty when there is none.
std::string TextAt(const Json& value, const char* path);
// A JSON file that the server cannot do without. Throws std::runtime_error.
Json ReadJsonFile(const std::string& path);

}  // namespace dicehaven::server
