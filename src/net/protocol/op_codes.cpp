/*
 * Converts cube words and numbered room messages to and from the text that is sent.
 */
#include "net/protocol/op_codes.h"

#include <fmt/core.h>

#include <array>

#include "base/numbers.h"

namespace dicehaven {
namespace {

constexpr std::string_view kSeparator = "Σ";
// Indexed by the value of CubeWord, so the order here must match the enum.
constexpr std::array<std::string_view, 3> kCubeWords = {"ProposingDoubleStack", "TakeDoubleStack", "DropDoubleStack"};

}  // namespace

std::string_view CubeWordText(CubeWord word) { return kCubeWords[static_cast<size_t>(word)]; }

std::optional<CubeWord> ReadCubeWord(std::string_view text) {
  for (size_t index = 0; index < kCubeWords.size(); ++index) {
    if (text == kCubeWords[index]) return static_cast<CubeWord>(index);
  }
  return std::nullopt;
}

std::optional<InRoomMessage> InRoomMessage::Parse(std::string_view content) {
  const size_t split = content.find(kSeparator);
  if (split == content.npos) return std::nullopt;
  const std::optional<int> op_code = ParseInt(content.substr(0, split));
  if (!op_code) return std::nullopt;
  // Only the first separator splits: "12ΣaΣb" gives op code 12 and text "aΣb". The separator takes
  // more than one byte in UTF-8, hence its size rather than 1.
  return InRoomMessage{*op_code, std::string(content.substr(split + kSeparator.size()))};
}

std::string InRoomMessage::ToText() const { return fmt::format("{}{}{}", op_code, kSeparator, text); }

}  // namespace dicehaven
