#pragma once

#include <cstdint>
#include <string>

namespace dicehaven {

// The one message of rooms and chat. Its key code (key_codes.h) says what the texts mean.
struct QnmNetworkMessage {
  std::string content;
  // "Request" from a client; from the room server, the text of the receiver's room, or nothing outside a room.
  std::string content2;
  std::string sender;
  std::string channel;
  int32_t keyCode = 0;

  friend bool operator==(const QnmNetworkMessage&, const QnmNetworkMessage&) = default;
};

}  // namespace dicehaven
