/*
 * Speaks HTTP, WebSocket text frames and the room server's own frames over blocking Loopback
 * connections, so that a test can play a client by hand. The HTTP side gathers bytes in `input_`
 * and cuts answers and frames from its front, so what arrives early waits for the next call. The
 * room side feeds a frame reader instead and answers pings inside NextFrame, which Await and Drain
 * both go through. A chatter logs in over a short-lived HTTP connection and shows the token it got
 * on its room connection.
 */
#include "support/bare_clients.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

#include "base/base64.h"
#include "base/numbers.h"
#include "base/text.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

// Empty when `before` is missing. When only `after` is missing, find gives npos and substr returns
// the whole rest.
std::string Between(std::string_view text, std::string_view before, char after) {
  const size_t at = text.find(before);
  if (at == text.npos) return "";
  text.remove_prefix(at + before.size());
  return std::string(text.substr(0, text.find(after)));
}

// Enough for tokens and their claims, which hold no escapes.
std::string Member(std::string_view json, std::string_view name) {
  // Matches a string value written with no space after the colon: `"uid":"7"` gives 7, but `"uid":
  // "7"` gives nothing.
  return Between(json, fmt::format(R"("{}":")", name), '"');
}

// Loopback reports a close as an empty string, on which the loops that wait for more bytes would
// spin forever.
std::string ReceiveOrThrow(Loopback& connection) {
  std::string bytes = connection.Receive();
  if (bytes.empty()) throw std::runtime_error("the server has closed the connection");
  return bytes;
}

}  // namespace

std::string BareHttpClient::Request(std::string_view method, std::string_view target, std::string_view authorization,
                                    std::string_view body) {
  return fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nAuthorization: {}\r\nContent-Length: {}\r\n\r\n{}", method,
                     target, authorization, body.size(), body);
}

std::string BareHttpClient::ServerKeyAuthorization() {
  // Basic authorization joins user and password with a colon; the key stands as the user and the
  // password is empty, so the colon comes last.
  return "Basic " + ToBase64(std::string(TestServer::kServerKey) + ':');
}

BareHttpClient::Answer BareHttpClient::Ask(std::string_view method, std::string_view target,
                                           std::string_view authorization, std::string_view body) {
  connection_.Send(Request(method, target, authorization, body));
  return NextAnswer();
}

BarePlayer BareHttpClient::LogIn(std::string_view name) {
  const Answer answer = Ask("POST", "/v2/account/authenticate/device?create=true", ServerKeyAuthorization(),
                            fmt::format(R"({{"id":"device-of-{}"}})", name));
  if (answer.status != 200) throw std::runtime_error("the login failed: " + answer.body);
  const std::string token = Member(answer.body, "token");
  // The token is three parts joined by dots, and the middle one is the claims in base64. Here
  // value() throws if it does not decode.
  const std::string claims = FromBase64(Between(token, ".", '.')).value();
  return {Member(claims, "uid"), Member(claims, "usn"), token, Member(answer.body, "refresh_token")};
}

int BareHttpClient::Upgrade(std::string_view token) {
  // The protocol wants a key of 16 bytes in base64, which is why the text has exactly sixteen
  // characters. Only the status of the answer is looked at.
  connection_.Send(
      fmt::format("GET /ws?lang=en&status=true&token={} HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\n"
                  "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: {}\r\n\r\n",
                  token, ToBase64("sixteen letters!")));
  return NextAnswer().status;
}

// One short frame, masked with zeros.
void BareHttpClient::SendText(std::string_view text) {
  // 0x81 is a final text frame and 0x80 the mask bit that a client must set; a mask of zeros
  // leaves the text as it is. "hi" goes out as 81 82 00 00 00 00 68 69. The size has to stay below
  // 126, since that value announces a longer length field.
  connection_.Send(std::string{'\x81', static_cast<char>(0x80 | text.size()), 0, 0, 0, 0}.append(text));
}

std::string BareHttpClient::NextText() {
  const auto next_byte = [this] { return static_cast<unsigned char>(Take(1)[0]); };
  for (;;) {
    const bool is_text = next_byte() == 0x81;
    size_t size = next_byte();
    // 126 means that the real size follows in two bytes, the high one first: 01 2C is 300.
    if (size == 126) {
      size = next_byte() << 8;
      size |= next_byte();
    }
    // The payload is taken before the kind is tested, so that a skipped frame, such as a ping,
    // leaves the next header at the front of `input_`.
    if (std::string payload = Take(size); is_text) return payload;
  }
}

BareHttpClient::Answer BareHttpClient::NextAnswer() {
  constexpr std::string_view kEndOfHeader = "\r\n\r\n";
  while (!Contains(input_, kEndOfHeader)) ReceiveMore();
  const std::string header = Take(input_.find(kEndOfHeader) + kEndOfHeader.size());
  // "HTTP/1.1 200 OK" gives 200, the text between the first two spaces. Without a Content-Length,
  // as in the 101 of an upgrade, the body is empty and later bytes stay in `input_` for NextText.
  return {ParseInt(Between(header, " ", ' ')).value(),
          Take(ParseInt(Between(header, "Content-Length: ", '\r')).value_or(0))};
}

void BareHttpClient::ReceiveMore() { input_ += ReceiveOrThrow(connection_); }

std::string BareHttpClient::Take(size_t size) {
  while (input_.size() < size) ReceiveMore();
  std::string taken = input_.substr(0, size);
  input_.erase(0, size);
  return taken;
}

// The credential goes before the registration, and the wait for the player count means that the
// server has begun to answer when a test gets the object. Messages that come before that count are
// dropped by Await.
BareRoomClient::BareRoomClient(uint16_t port, const BarePlayer& player) : BareRoomClient(port) {
  ShowCredential("nakama:" + player.token);
  Send({kGameName, QnmFields::kRequest, player.id, QnmFields::kGlobalChannel, QnmKeyCodes::UniqueId});
  Await(QnmKeyCodes::CountOfPlayersInRoom);
}

void BareRoomClient::ShowCredential(std::string_view credential) { SendFrame(FrameKind::Credential, credential); }

void BareRoomClient::Send(const QnmNetworkMessage& message) {
  std::string bytes;
  AppendFrame(bytes, MessageView::Of(message));
  connection_.Send(bytes);
}

void BareRoomClient::Request(int key_code, std::string content) {
  Send({std::move(content), QnmFields::kRequest, "", QnmFields::kGlobalChannel, key_code});
}

void BareRoomClient::Write(const PropertyTable& changes) {
  Request(QnmKeyCodes::UpdateRoomProperties, kRoomProperties.ToText(changes));
}

// The server's pings keep a quiet connection busy, so the wait has a deadline of its own.
QnmNetworkMessage BareRoomClient::Await(int key_code) {
  constexpr auto kPatience = std::chrono::seconds(90);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The clock is looked at only between frames. With no bytes at all, the time-out of 60 s in
  // Loopback ends the wait instead.
  while (std::chrono::steady_clock::now() < deadline) {
    Frame frame = NextFrame();
    if (frame.kind == FrameKind::Message && frame.message.keyCode == key_code) return std::move(frame.message);
  }
  throw std::runtime_error(fmt::format("no message with key code {} came within {} s", key_code, kPatience.count()));
}

PropertyTable BareRoomClient::AwaitWrite() {
  return kRoomProperties.Parse(Await(QnmKeyCodes::OnRoomPropertiesUpdate).content).value();
}

// The pong to this ping marks the end: messages that arrive before it are returned, and frames
// behind it stay in the reader for the next call.
std::vector<QnmNetworkMessage> BareRoomClient::Drain() {
  SendFrame(FrameKind::Ping, "drain");
  std::vector<QnmNetworkMessage> messages;
  for (Frame frame = NextFrame(); frame.kind != FrameKind::Pong; frame = NextFrame()) {
    if (frame.kind == FrameKind::Message) messages.push_back(std::move(frame.message));
  }
  return messages;
}

Frame BareRoomClient::NextFrame() {
  std::optional<Frame> frame;
  while (!(frame = reader_.Next())) reader_.Feed(ReceiveOrThrow(connection_));
  // A ping is answered and still returned, so callers pick out the kinds they want. Nothing is
  // answered while no call is waiting for a frame.
  if (frame->kind == FrameKind::Ping) SendFrame(FrameKind::Pong, frame->body);
  return std::move(*frame);
}

void BareRoomClient::SendFrame(FrameKind kind, std::string_view body) {
  std::string bytes;
  AppendFrame(bytes, kind, body);
  connection_.Send(bytes);
}

// The base connects to the room server first; the temporary HTTP client then logs in and closes
// its connection. `from` applies to the room connection alone.
BareChatter::BareChatter(uint16_t backend_port, uint16_t room_port, std::string_view name, const char* from)
    : BareRoomClient(room_port, from), player(BareHttpClient(backend_port).LogIn(name)) {
  ShowCredential("nakama:" + player.token);
  Request(QnmKeyCodes::StorePlayfabId, player.id);
  // Its answer says that the server has taken the id.
  Request(QnmKeyCodes::UnSubscription, "none");
  Await(QnmKeyCodes::UnSubscriptionDelivery);
}

void BareChatter::Whisper(std::string text, const std::string& to) {
  Send({std::move(text), "", player.id, to, QnmKeyCodes::Whisper});
}

std::vector<std::string> BareChatter::Heard(int key_code, const std::string& sender) {
  std::vector<std::string> contents;
  // Drain takes everything, so messages of another kind or sender are gone for a later call.
  for (const QnmNetworkMessage& message : Drain()) {
    if (message.keyCode == key_code && message.sender == sender) contents.push_back(message.content);
  }
  return contents;
}

}  // namespace dicehaven
