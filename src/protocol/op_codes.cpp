/*
 * Converts in-room messages, cube words and round states to text and back. Each word list is an
 * array indexed by its enum, so writing is a lookup and reading is a search whose index becomes
 * the value. Texts that don't match yield nothing.
 */
#include "protocol/op_codes.h"

#include <fmt/core.h>

#include <array>

#include "base/numbers.h"

namespace dicehaven {
namespace {

constexpr std::string_view kSeparator = "Σ";
constexpr std::array<std::string_view, 3> kCubeWords = {"ProposingDoubleStack", "TakeDoubleStack", "DropDoubleStack"};
constexpr std::array<std::string_view, 2> kRoundStates = {"NormalGame", "GameFinished"};

// The words of a list are its enum's values in order.
template <typename Word, size_t Count>
std::optional<Word> ReadWord(const std::array<std::string_view, Count>& words, std::string_view text) {
  for (size_t index = 0; index < Count; ++index) {
    if (text == words[index]) return static_cast<Word>(index);
  }
  return std::nullopt;
}

}  // namespace

// The index is not checked, so `word` must be one of the enumerators.
std::string_view CubeWordText(CubeWord word) { return kCubeWords[static_cast<size_t>(word)]; }

std::optional<CubeWord> ReadCubeWord(std::string_view text) { return ReadWord<CubeWord>(kCubeWords, text); }

std::string_view RoundStateText(RoundState state) { return kRoundStates[static_cast<size_t>(state)]; }

std::optional<RoundState> ReadRoundState(std::string_view text) { return ReadWord<RoundState>(kRoundStates, text); }

std::optional<InRoomMessage> InRoomMessage::Parse(std::string_view content) {
  // The first separator ends the op code: "9Σa" splits into 9 and "a".
  const size_t split = content.find(kSeparator);
  if (split == content.npos) return std::nullopt;
  const std::optional<int> op_code = ParseInt(content.substr(0, split));
  if (!op_code) return std::nullopt;
  // 'Σ' is longer than one byte in UTF-8, so the text starts a whole separator past `split`.
  return InRoomMessage{*op_code, std::string(content.substr(split + kSeparator.size()))};
}

std::string InRoomMessage::ToText() const { return fmt::format("{}{}{}", op_code, kSeparator, text); }

}  // namespace dicehaven
