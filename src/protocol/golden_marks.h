#pragma once

#include <string>
#include <string_view>

namespace dicehaven {

// A card's "GoldenData": whether its avatar, title and checker set are golden, three flags joined by '-', "1-0-0". A
// flag that is absent or other than "1" is not golden, so any text reads.
struct GoldenMarks {
  bool avatar = false;
  bool title = false;
  bool checker_set = false;

  static GoldenMarks Read(std::string_view text);
  std::string ToText() const;
  bool operator==(const GoldenMarks&) const = default;
};

}  // namespace dicehaven
