/*
 * Turns cube words into their texts and back through one table, so both directions agree.
 */
#include "match/flow/rival_texts.h"

#include <array>

namespace dicehaven {
namespace {

// In the order of CubeWord, whose value is the index: Take is 1.
constexpr std::array<std::string_view, 3> kCubeWords = {"ProposingDoubleStack", "TakeDoubleStack", "DropDoubleStack"};

}  // namespace

std::string_view CubeWordText(CubeWord word) { return kCubeWords[static_cast<size_t>(word)]; }

std::optional<CubeWord> ReadCubeWord(std::string_view text) {
  for (size_t index = 0; index < kCubeWords.size(); ++index) {
    if (text == kCubeWords[index]) return static_cast<CubeWord>(index);
  }
  return std::nullopt;
}

}  // namespace dicehaven
