#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/room_message.h"

// How rooms and chat travel over TCP. A frame is the u32 length of the rest, one kind byte and a body; numbers are
// little-endian.
namespace dicehaven {

inline constexpr size_t kMaxFrameLength = 65'536;
inline constexpr size_t kMaxPingBytes = 8;

enum class FrameKind : uint8_t {
  Message,     // Four texts, each a u32 length and UTF-8, then the i32 key code.
  Ping,        // Up to kMaxPingBytes,
  Pong,        // which the peer echoes.
  Credential,  // A client's first frame.
};

struct Frame {
  FrameKind kind = FrameKind::Message;
  QnmNetworkMessage message;  // Of a message.
  std::string body;           // Of every other kind.
};

// A message that borrows its texts, so that one room text can go to many members without being copied.
struct MessageView {
  std::string_view content;
  std::string_view content2;
  std::string_view sender;
  std::string_view channel;
  int32_t keyCode = 0;

  static MessageView Of(const QnmNetworkMessage& message);
  QnmNetworkMessage Copy() const;
};

// Each appends one frame, or appends nothing and returns false when it would be over the limit.
bool AppendFrame(std::string& bytes, const MessageView& message);
bool AppendFrame(std::string& bytes, FrameKind kind, std::string_view body);

// Cuts a stream into frames, however it was split on the way.
//
//   reader.Feed(received);
//   while (auto frame = reader.Next()) Handle(*frame);
//   if (reader.fault()) Close();
class FrameReader {
 public:
  void Feed(std::string_view bytes);
  // Nothing while the next frame is incomplete, and for ever after a fault.
  std::optional<Frame> Next();
  // What was wrong with the stream, or null.
  const char* fault() const { return fault_; }

 private:
  std::string buffer_;
  size_t read_ = 0;
  const char* fault_ = nullptr;
};

// "nakama:" or "playfab:" and that backend's login token, with which the server checks the id a client names.
struct Credential {
  enum class Issuer { Nakama, PlayFab };

  Issuer issuer = Issuer::Nakama;
  std::string token;

  static std::optional<Credential> Parse(std::string_view body);
  std::string ToText() const;
};

}  // namespace dicehaven
