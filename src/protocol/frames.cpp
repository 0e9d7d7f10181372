/*
 * Writes and reads the frames of the room and chat stream. The AppendFrame functions check the
 * size and then add header and body to a caller's buffer. On the way back, FrameReader collects
 * bytes, waits for a whole frame and hands it to ReadFrame, whose error text becomes a lasting
 * fault.
 */
#include "protocol/frames.h"

#include "base/text.h"

namespace dicehaven {
namespace {

constexpr size_t kWordBytes = 4;

void AppendWord(std::string& bytes, uint32_t word) {
  // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
  for (size_t i = 0; i < kWordBytes; ++i) bytes += static_cast<char>(word >> 8 * i);
}

// Moves the view past the word only on success; with fewer than four bytes it stays as it was.
std::optional<uint32_t> TakeWord(std::string_view& bytes) {
  if (bytes.size() < kWordBytes) return std::nullopt;
  uint32_t word = 0;
  // The cast to uint8_t keeps a byte such as 0xFF from being sign-extended over the higher bits.
  for (size_t i = 0; i < kWordBytes; ++i) word |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
  bytes.remove_prefix(kWordBytes);
  return word;
}

bool AppendHeader(std::string& bytes, FrameKind kind, size_t body_length) {
  // The length counts the kind byte, so a body of 8 gives 9. Checking before the first write
  // leaves the buffer untouched on refusal.
  if (1 + body_length > kMaxFrameLength) return false;
  AppendWord(bytes, 1 + body_length);
  bytes += static_cast<char>(kind);
  return true;
}

// The Read functions return what is wrong, or null.
const char* ReadMessage(std::string_view body, QnmNetworkMessage& message) {
  // The order must match the texts array in AppendFrame, as the frame carries no field names.
  for (std::string* text : {&message.content, &message.content2, &message.sender, &message.channel}) {
    const std::optional<uint32_t> length = TakeWord(body);
    if (!length || *length > body.size()) return "a text runs past the end of its frame";
    text->assign(body.substr(0, *length));
    body.remove_prefix(*length);
    if (!IsValidUtf8(*text)) return "a text is not UTF-8";
  }
  // Exactly four bytes must remain, which also guarantees that the TakeWord below has a value.
  if (body.size() != kWordBytes) return "a message does not end with its key code";
  message.keyCode = static_cast<int32_t>(*TakeWord(body));
  return nullptr;
}

// Needs at least one byte, which Next ensures by refusing a length of 0. The kind comes from the
// wire and may match no enumerator; it then drops out of the switch to the last return.
const char* ReadFrame(std::string_view bytes, Frame& frame) {
  frame.kind = static_cast<FrameKind>(bytes.front());
  const std::string_view body = bytes.substr(1);
  switch (frame.kind) {
    case FrameKind::Message: return ReadMessage(body, frame.message);
    case FrameKind::Ping:
    case FrameKind::Pong:
      if (body.size() > kMaxPingBytes) return "a ping is too long";
      [[fallthrough]];
    case FrameKind::Credential: frame.body = body; return nullptr;
  }
  return "a frame is of no known kind";
}

constexpr std::string_view Prefix(Credential::Issuer issuer) {
  return issuer == Credential::Issuer::Nakama ? "nakama:" : "playfab:";
}

}  // namespace

// The view is valid only while the message lives and its texts stay unchanged; Copy gives one that
// owns them.
MessageView MessageView::Of(const QnmNetworkMessage& message) {
  return {message.content, message.content2, message.sender, message.channel, message.keyCode};
}

QnmNetworkMessage MessageView::Copy() const {
  return {std::string(content), std::string(content2), std::string(sender), std::string(channel), keyCode};
}

bool AppendFrame(std::string& bytes, const MessageView& message) {
  const std::string_view texts[] = {message.content, message.content2, message.sender, message.channel};
  // Starts with the key code's word. For "hi" and three empty texts the body is 4 + 6 + 4 + 4 + 4
  // = 22 bytes.
  size_t length = kWordBytes;
  for (const std::string_view text : texts) length += kWordBytes + text.size();
  if (!AppendHeader(bytes, FrameKind::Message, length)) return false;
  for (const std::string_view text : texts) {
    AppendWord(bytes, text.size());
    bytes += text;
  }
  AppendWord(bytes, static_cast<uint32_t>(message.keyCode));
  return true;
}

// The caller keeps a ping within kMaxPingBytes, since ReadFrame refuses a longer one.
bool AppendFrame(std::string& bytes, FrameKind kind, std::string_view body) {
  if (!AppendHeader(bytes, kind, body.size())) return false;
  bytes += body;
  return true;
}

void FrameReader::Feed(std::string_view bytes) {
  if (fault_) return;
  // Drops the frames already handed out. Frames own copies of their texts, so they outlive this.
  buffer_.erase(0, read_);
  read_ = 0;
  buffer_ += bytes;
}

std::optional<Frame> FrameReader::Next() {
  std::string_view unread = std::string_view(buffer_).substr(read_);
  const std::optional<uint32_t> length = TakeWord(unread);
  if (fault_ || !length) return std::nullopt;
  // Judged before waiting for the body, so an oversized length faults at once instead of letting
  // the buffer grow towards it.
  if (*length == 0 || *length > kMaxFrameLength) fault_ = "a frame is empty or over the limit";
  if (fault_ || unread.size() < *length) return std::nullopt;

  Frame frame;
  fault_ = ReadFrame(unread.substr(0, *length), frame);
  if (fault_) return std::nullopt;
  // Advances only past a frame that was read whole, so an incomplete one is tried again from its
  // length after the next Feed.
  read_ += kWordBytes + *length;
  return frame;
}

std::optional<Credential> Credential::Parse(std::string_view body) {
  for (const Issuer issuer : {Issuer::Nakama, Issuer::PlayFab}) {
    const std::string_view prefix = Prefix(issuer);
    // A prefix with nothing after it is refused: "nakama:abc" yields the token abc, "nakama:"
    // yields nothing.
    if (body.starts_with(prefix) && body != prefix) return Credential{issuer, std::string(body.substr(prefix.size()))};
  }
  return std::nullopt;
}

std::string Credential::ToText() const { return std::string(Prefix(issuer)) + token; }

}  // namespace dicehaven
