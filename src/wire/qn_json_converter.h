#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/callback.h"

namespace dicehaven {

// The flat JSON objects in which Nakama keeps named texts: storage values and the metadata of leaderboard records.
struct QnJsonConverter {
  static std::string DictionaryToJson(const TextMap& map);
  // Numbers and flags are taken as their text, null as the empty text. Anything but a flat object gives nothing.
  static std::optional<TextMap> JsonToDictionary(std::string_view json);
  // A forgiving reader for hand-written text. It knows no quoting, so it loses a value that holds ',' or ':'.
  static TextMap ConvertJsonToDictionary(std::string_view text);
};

// The same as an object, which is how a component can hold it.
class JsonSerializer final : public QnJsonConverter {};

}  // namespace dicehaven
