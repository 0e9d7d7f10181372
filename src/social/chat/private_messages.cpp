/*
 * Tells a command payload from a line of the chat by its last field, and takes an arriving text
 * apart into payload, command word, argument and sender's id.
 */
#include "social/chat/private_messages.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "meta/economy/gifts/gift_messages.h"

namespace dicehaven::private_messages {

// The match is exact, case and all, so "gameinvitation" is no command.
bool IsCommandWord(std::string_view word) {
  static constexpr std::array<std::string_view, 10> kWords{kGameInvitation,
                                                           kAcceptedYourGameRequest,
                                                           kDeclinedYourGameRequest,
                                                           kICreatedFriendGameRoom,
                                                           kGiftRequestMessage.chat_word,
                                                           kGiftAcceptedMessage.chat_word,
                                                           kGiftDeclinedMessage.chat_word,
                                                           kActualGiftMessage.chat_word,
                                                           kSpectateRequest,
                                                           kSpectateAnswer};
  return std::ranges::find(kWords, word) != kWords.end();
}

// In "room7|GameInvitation" the last '|' is at 5, so the word tested starts at 6; without '|' the
// whole payload is the word.
bool IsSystemMessage(std::string_view payload) {
  const size_t bar = payload.rfind('|');
  return IsCommandWord(bar == std::string_view::npos ? payload : payload.substr(bar + 1));
}

std::optional<PrivateMessage> PrivateMessage::Parse(std::string_view text) {
  // Word() and Payload() need at least two fields, and a single '|' is enough to give them.
  if (text.find('|') == std::string_view::npos) return std::nullopt;
  return PrivateMessage{Split(text, "|")};
}

std::string PrivateMessage::Payload() const { return Join({fields.begin(), fields.end() - 1}, "|"); }

// "room7|GameInvitation|id9" has three fields and yields "room7"; "GameInvitation|id9" has two and
// yields nothing.
std::string PrivateMessage::Argument() const { return fields.size() > 2 ? fields.front() : std::string(); }

}  // namespace dicehaven::private_messages
