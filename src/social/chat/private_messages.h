#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/op_codes.h"

// The texts that friends send each other: a payload, '|', and the sender's backend id. A payload whose last field is a
// command word asks for something (an invitation, a gift, a seat to watch); any other payload is a line of the chat.
// Nothing is escaped, so a payload that ends in '|' and a command word is read as that command.
namespace dicehaven::private_messages {

inline constexpr char kGameInvitation[] = "GameInvitation";
inline constexpr char kAcceptedYourGameRequest[] = "AcceptedYourGameRequest";
inline constexpr char kDeclinedYourGameRequest[] = "DeclinedYourGameRequest";
inline constexpr const char* kICreatedFriendGameRoom = kFriendRoomChatWord;
inline constexpr char kSpectateRequest[] = "SpectateRequest";
inline constexpr char kSpectateAnswer[] = "SpectateAnswer";
// The answer of one who is in no room.
inline constexpr char kNoRoom[] = "Null";

// The ten command words, the gift exchange's among them.
bool IsCommandWord(std::string_view word);

// Whether a payload, as it is written before the sender's id, is a command.
bool IsSystemMessage(std::string_view payload);

// A text as it arrives: the payload and the id that it ends with.
struct PrivateMessage {
  // Split at every '|', the empty fields kept; the last is the id.
  std::vector<std::string> fields;

  // Nothing for a text without '|', which no game sends.
  static std::optional<PrivateMessage> Parse(std::string_view text);

  // The field before the id: the command word of a command.
  const std::string& Word() const { return fields[fields.size() - 2]; }
  // All before the id, '|' and all.
  std::string Payload() const;
  // The first field of a command that has an argument, such as a room's name; empty when it has none.
  std::string Argument() const;
};

}  // namespace dicehaven::private_messages
