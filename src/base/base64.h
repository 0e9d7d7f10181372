#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dicehaven {

std::string ToBase64(std::string_view bytes);
// The alphabet of tokens, without padding.
std::string ToBase64Url(std::string_view bytes);
// Reads either alphabet, padded or not.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace dicehaven
