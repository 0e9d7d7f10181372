#include "match/flow/rival_texts.h"

#include <array>
#include <vector>

#include "base/text.h"

namespace dicehaven {
namespace {

constexpr std::array<std::string_view, 3> kCubeWords = {"ProposingDoubleStack", "TakeDoubleStack", "DropDoubleStack"};

}  // namespace

std::string_view CubeWordText(CubeWord word) { return kCubeWords[static_cast<size_t>(word)]; }

std::optional<CubeWord> ReadCubeWord(std::string_view text) {
  for (size_t index = 0; index < kCubeWords.size(); ++index) {
    if (text == kCubeWords[index]) return static_cast<CubeWord>(index);
  }
  return std::nullopt;
}

GoldenMarks GoldenMarks::Read(std::string_view text) {
  const std::vector<std::string> flags = Split(text, "-");
  const auto golden = [&flags](size_t index) { return index < flags.size() && flags[index] == "1"; };
  return {golden(0), golden(1), golden(2)};
}

std::string GoldenMarks::ToText() const {
  const auto flag = [](bool golden) { return golden ? "1" : "0"; };
  return std::string(flag(avatar)) + "-" + flag(title) + "-" + flag(checker_set);
}

}  // namespace dicehaven
