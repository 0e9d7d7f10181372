#pragma once

#include <functional>
#include <optional>

#include "engine/routine.h"
#include "rooms/room_host.h"

namespace dicehaven {

// The room server of games against the computer. It lives in this process and has one client, which it answers like
// the network server and after a like delay, so that the match cannot tell the two apart.
class QnmOfflineServer final : public RoomHost, RoutineOwner {
 public:
  static constexpr char kPlayerId[] = "p1";
  static constexpr int kConnectionId = 1;

  using Client = std::function<void(const QnmNetworkMessage& event)>;
  explicit QnmOfflineServer(Client client) : RoomHost(Random()), client_(std::move(client)) {}
  ~QnmOfflineServer() override { CloseRooms(); }

  void OnConnectedEvent();
  void ProcessOfflineMessage(QnmNetworkMessage request);

 private:
  void Deliver(const QnmPlayer_Server&, const MessageView& event) override { SendOfflineMessage(event); }
  void Withdraw(QnmPlayer_Server&) override { CloseRooms(); }
  std::optional<std::chrono::steady_clock::duration> RoomLifetime() const override { return std::chrono::minutes(60); }
  void CreateRoom(QnmPlayer_Server& creator, RoomOptions options) override;

  void Answer(const QnmNetworkMessage& request);
  void SendOfflineMessage(const MessageView& event);
  void CloseRooms();

  Client client_;
  std::optional<QnmPlayer_Server> player_;
};

}  // namespace dicehaven
