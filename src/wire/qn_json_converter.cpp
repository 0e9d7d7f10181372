/*
 * Writes flat text maps as JSON and reads them back in two ways: a strict reader that refuses the
 * whole text, and a forgiving one that skips what it cannot split.
 */
#include "wire/qn_json_converter.h"

#include "base/text.h"
#include "wire/json_records.h"

namespace dicehaven {
namespace {

std::string TrimAnyOf(std::string_view text, std::string_view unwanted) {
  const size_t first = text.find_first_not_of(unwanted);
  // Needed for empty or wholly unwanted text, as substr throws when it starts at npos.
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(unwanted) - first + 1));
}

}  // namespace

std::string QnJsonConverter::DictionaryToJson(const TextMap& map) { return wire::Dump(wire::Json(map)); }

std::optional<TextMap> QnJsonConverter::JsonToDictionary(std::string_view json) {
  const wire::Json object = wire::Parse(json);
  if (!object.is_object()) return std::nullopt;
  TextMap map;
  for (const auto& [key, value] : object.items()) {
    if (value.is_structured()) return std::nullopt;
    // dump would leave a string in its quotes, so strings are taken out directly: "5" and 5 both
    // become 5.
    map[key] = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
  }
  return map;
}

TextMap QnJsonConverter::ConvertJsonToDictionary(std::string_view text) {
  TextMap map;
  for (const std::string& member : Split(TrimAnyOf(text, "{}"), ",")) {
    const auto halves = Split(member, ":");
    if (halves.size() == 2) map[TrimAnyOf(halves[0], " \"")] = TrimAnyOf(halves[1], " \"");
  }
  return map;
}

}  // namespace dicehaven
