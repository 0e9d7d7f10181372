#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// Reading numbers and flags from outside text. Spaces around the value and a leading '+' are allowed; anything else
// that is not the value, or a value out of range, gives nothing. The locale plays no part.
namespace dicehaven {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// Two integers with one separator between them, such as "700-45".
std::optional<std::pair<int, int>> ParseIntPair(std::string_view text, char separator);

// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);
constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace dicehaven
