/*
 * Converts three golden flags to and from dash-joined text; both directions depend on the order
 * avatar, title, checker set.
 */
#include "protocol/golden_marks.h"

#include <vector>

#include "base/text.h"

namespace dicehaven {

GoldenMarks GoldenMarks::Read(std::string_view text) {
  const std::vector<std::string> flags = Split(text, "-");
  // The bounds check makes "1" read as true, false, false.
  const auto golden = [&flags](size_t index) { return index < flags.size() && flags[index] == "1"; };
  return {golden(0), golden(1), golden(2)};
}

std::string GoldenMarks::ToText() const {
  const auto flag = [](bool golden) { return golden ? "1" : "0"; };
  return std::string(flag(avatar)) + "-" + flag(title) + "-" + flag(checker_set);
}

}  // namespace dicehaven
