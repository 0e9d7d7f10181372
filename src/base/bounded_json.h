#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

// Reading JSON that came from the disk or from another machine, neither of which the game controls. nlohmann's reader
// recurses as it builds a value and as it lets one go, so a text nested some tens of thousands deep ends the game with
// its stack. This header is slow to compile: include it only in the .cpp that reads.
namespace dicehaven {

// Deeper than any file the game writes or any answer a server of its gives, by far.
inline constexpr int kDeepestJson = 64;

// Whether the arrays and objects of `text` nest no deeper than `most`; brackets within strings do not count. Says
// nothing of whether the text is JSON.
constexpr bool JsonNestsWithin(std::string_view text, int most = kDeepestJson) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > most) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// The value of `text`; a discarded one when it is no JSON or nests deeper than kDeepestJson.
template <class AnyJson = nlohmann::json>
AnyJson ParseBoundedJson(std::string_view text) {
  if (!JsonNestsWithin(text)) return AnyJson(AnyJson::value_t::discarded);
  return AnyJson::parse(text, nullptr, false);
}

}  // namespace dicehaven
