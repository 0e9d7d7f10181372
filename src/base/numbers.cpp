/*
 * Parses text into numbers and flags, giving nullopt unless the whole text fits. The number
 * parsers share ParseWhole, and a pair is two ParseInt calls.
 */
#include "base/numbers.h"

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace dicehaven {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars takes no '+', so one is dropped; "+-5" keeps its plus and fails rather than reading
  // as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" gives 12 without an error but stops early, so the end is checked too.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseWhole<float>(text);
  // from_chars also accepts "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::pair<int, int>> ParseIntPair(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == text.npos) return std::nullopt;
  const std::string_view second_text = text.substr(at + 1);
  // "7-4-5" gives nothing, and with '-' as separator neither number can be negative.
  if (second_text.find(separator) != second_text.npos) return std::nullopt;
  const std::optional<int> first = ParseInt(text.substr(0, at)), second = ParseInt(second_text);
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

}  // namespace dicehaven
