#pragma once

#include <string>

#include "protocol/frames.h"
#include "server/net/transport.h"

namespace dicehaven::server {

// A message as it travels; written once when it goes to many.
inline std::string Framed(const MessageView& message) {
  std::string bytes;
  AppendFrame(bytes, message);
  return bytes;
}

inline void SendMessage(Transport& transport, ConnectionId connection, const MessageView& message) {
  transport.Send(connection, Framed(message));
}

}  // namespace dicehaven::server
