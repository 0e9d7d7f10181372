#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/chat/chat_server.h"
#include "server/credential_check.h"
#include "server/net/transport.h"
#include "server/rooms/room_server.h"

namespace dicehaven::server {

// The door to rooms and chat, which share one connection. It reads the frames, learns from a client's credential who
// it is, and passes on only the requests of proven players. Whatever a connection does wrong closes that connection.
class Gateway final : public StreamService {
 public:
  using Check = std::function<void(Credential, CredentialCheck::Verdict)>;

  Gateway(Transport& transport, Check check, ChatArchive& archive, KeptGifts& gifts, const Settings& settings);

  void OnOpened(ConnectionId id, std::string address) override;
  void OnBytes(ConnectionId id, std::string_view bytes) override;
  void OnClosed(ConnectionId id) override;

  std::string DescribeLoad() const;
  std::string DescribeChatters() const { return chat_.Describe(); }

 private:
  enum class Stage { AwaitingCredential, Checking, Proven, Identified };

  struct Peer {
    std::string address;
    FrameReader reader;
    Stage stage = Stage::AwaitingCredential;
    std::string player;
    // What came during the check, in order.
    std::vector<QnmNetworkMessage> held;
    size_t held_bytes = 0;
    // Player properties that came before the registration.
    std::optional<QnmNetworkMessage> card;
    int64_t opened_at = 0;
    int64_t heard_at = 0;
    // The frame read and not yet served, and whether it waits for the connection's gifts to reach the disk.
    std::optional<Frame> next;
    bool awaiting_the_disk = false;
  };

  // Each returns why the connection must be closed, or null.
  void ServeFrames(ConnectionId id, Peer& peer);
  const char* OnFrame(ConnectionId id, Peer& peer, Frame frame);
  const char* OnCredential(ConnectionId id, Peer& peer, std::string_view body);
  const char* OnVerdict(ConnectionId id, Peer& peer, const std::optional<ProvenPlayer>& proven);
  const char* OnRequest(ConnectionId id, Peer& peer, QnmNetworkMessage request);
  const char* Register(ConnectionId id, Peer& peer, const QnmNetworkMessage& request);
  const char* Overdue(const Peer& peer) const;

  void OnSecond();
  void SendControl(ConnectionId id, FrameKind kind, std::string_view body);
  void Drop(ConnectionId id, const char* reason);

  Transport& transport_;
  Check check_;
  const Settings& settings_;
  RandomSource random_;
  RoomServer rooms_;
  ChatServer chat_;
  std::unordered_map<ConnectionId, Peer> peers_;
  std::unordered_map<std::string, ConnectionId> connection_of_;
  int64_t seconds_ = 0;
};

}  // namespace dicehaven::server
