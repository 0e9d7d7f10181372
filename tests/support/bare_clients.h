#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/frames.h"
#include "protocol/key_codes.h"
#include "protocol/record_texts.h"
#include "support/loopback.h"

// Clients that speak the server's two protocols with no game behind them. Each call waits for its answer and throws
// std::runtime_error when the server does not give it.
namespace dicehaven {

struct BarePlayer {
  std::string id;
  std::string username;
  std::string token;
  std::string refresh_token;
};

class BareHttpClient {
 public:
  struct Answer {
    int status = 0;
    std::string body;
  };

  // From another address than 127.0.0.1, where one of 127.0.0.0/8 is given.
  explicit BareHttpClient(uint16_t port, const char* from = nullptr) : connection_(port, from) {}

  static std::string Request(std::string_view method, std::string_view target, std::string_view authorization,
                             std::string_view body);
  static std::string ServerKeyAuthorization();

  Answer Ask(std::string_view method, std::string_view target, std::string_view authorization = "",
             std::string_view body = "");
  // The same name gives the same player.
  BarePlayer LogIn(std::string_view name);

  // Turns the connection into the player's WebSocket; 101 when the server agrees.
  int Upgrade(std::string_view token);
  void SendText(std::string_view text);
  std::string NextText();

  Loopback& connection() { return connection_; }
  Answer NextAnswer();

 private:
  void ReceiveMore();
  std::string Take(size_t size);

  Loopback connection_;
  std::string input_;
};

class BareRoomClient {
 public:
  // From another address than 127.0.0.1, where one of 127.0.0.0/8 is given.
  explicit BareRoomClient(uint16_t port, const char* from = nullptr) : connection_(port, from) {}
  // Connects, shows the player's credential and registers.
  BareRoomClient(uint16_t port, const BarePlayer& player);

  void ShowCredential(std::string_view credential);
  void Send(const QnmNetworkMessage& message);
  void Request(int key_code, std::string content = "");
  void Write(const PropertyTable& changes);

  // Passes over other messages; throws when none has come in 90 s.
  QnmNetworkMessage Await(int key_code);
  // The changes of the next write of room properties.
  PropertyTable AwaitWrite();
  // Every message up to now: whatever the requests that the server has handled so far have caused.
  std::vector<QnmNetworkMessage> Drain();
  // Passes over what still arrives.
  void AwaitClose() { connection_.ReceiveAll(); }

  Loopback& connection() { return connection_; }

 private:
  Frame NextFrame();
  void SendFrame(FrameKind kind, std::string_view body);

  Loopback connection_;
  FrameReader reader_;
};

// A player logged in by name, on the chat's side of a connection: a friend of the game under test, or a stranger.
class BareChatter : public BareRoomClient {
 public:
  BareChatter(uint16_t backend_port, uint16_t room_port, std::string_view name, const char* from = nullptr);

  // A private text as it is, whatever a game would add.
  void Whisper(std::string text, const std::string& to);
  // The contents of the messages of one kind from `sender` since the last look.
  std::vector<std::string> Heard(int key_code, const std::string& sender);

  BarePlayer player;
};

}  // namespace dicehaven
