/*
 * Plays the room server for one client in the same process: a request waits 0.05 s, is handled by
 * the RoomHost base, and each resulting event waits another 0.1 s before it reaches the client.
 */
#include "net/server/offline_room_server.h"

#include "base/log.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

constexpr float kSecondsToServer = 0.05f;
constexpr float kSecondsToClient = 0.1f;

}  // namespace

void QnmOfflineServer::OnConnectedEvent() {
  SendOfflineMessage(Event(QnmKeyCodes::OnConnectedToServer, std::to_string(kConnectionId)));
}

void QnmOfflineServer::ProcessOfflineMessage(QnmNetworkMessage request) {
  After(kSecondsToServer, [this, request = std::move(request)] { Answer(request); });
}

void QnmOfflineServer::Answer(const QnmNetworkMessage& request) {
  if (request.keyCode == QnmKeyCodes::CreateRoom) Log::Info("SetRoomOptionData: {}", request.content);
  if (player_) {
    if (Handle(*player_, request)) return;
    Log::Error("The offline room server refuses a request with key code {}: {}", request.keyCode, request.content);
  } else if (request.keyCode == QnmKeyCodes::UniqueId) {
    // The first UniqueId request creates the player; until then any other request goes unanswered.
    player_.emplace(kPlayerId, kConnectionId, request.content);
    Send(*player_, QnmKeyCodes::CountOfPlayersInRoom, "1");
  }
}

void QnmOfflineServer::CreateRoom(QnmPlayer_Server& creator, RoomOptions options) {
  // Logged first, because the options are moved away below.
  for (const auto& [key, value] : options.CustomRoomProperties) Log::Info("Reading props: {}*{}", key, value);
  RoomHost::CreateRoom(creator, std::move(options));
}

void QnmOfflineServer::SendOfflineMessage(const MessageView& event) {
  // Copied because the event is a view: the text made in OnConnectedEvent, for one, is gone before
  // the delay ends.
  After(kSecondsToClient, [this, event = event.Copy()] { client_(event); });
}

// The destructor calls this as well, while client_ and player_ still exist.
void QnmOfflineServer::CloseRooms() {
  rooms_.RemoveIf([](const QnmRoom_Server&) { return true; });
}

}  // namespace dicehaven
