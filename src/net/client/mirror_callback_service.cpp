#include "base/log.h"
#include "net/client/callbacks.h"
#include "net/client/in_room_messages.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

// Raises each room callback as a component on a new Game entity, so that any number of systems and views can react to
// it in the next pass. All but OnQnConnectedToMaster and RoomList last one frame.
class MirrorCallbackService final : public View, IQnmCallbacks {
  using Player = std::shared_ptr<QnmPlayer>;

  void Start() override { DizozezaMirror::AddListener(*this); }

  static GameEntity& Event() { return Game().CreateEntity(); }

  void OnQnConnectedToMaster() override {
    // A new entity, so that every report wakes the systems again.
    Game().isOnQnConnectedToMaster(false);
    Game().isOnQnConnectedToMaster(true);
  }
  void OnQnDisconnected(const std::string& cause) override {
    Log::Info("Disconnected from the room server: {}", cause);
    Event().isOnQnDisconnected(true);
  }

  void OnQnCreateRoomFailed(const std::string& reason) override {
    Log::Warning("The room was not created: {}", reason);
    Event().isOnQnCreateRoomFailed(true);
  }
  void OnQnJoinRandomFailed(const std::string& reason) override {
    Log::Info("No waiting room was joined: {}", reason);
    Event().isOnQnJoinRandomFailed(true);
  }
  void OnQnJoinRoomFailed(const std::string& reason) override {
    Log::Warning("The room was not joined: {}", reason);
    Event().isOnQnJoinRoomFailed(true);
  }

  void OnQnCreatedRoom() override { Event().isOnQnCreatedRoom(true); }
  void OnQnJoinedRoom() override { Event().isOnQnJoinedRoom(true); }
  void OnQnLeftRoom() override { Event().isOnQnLeftRoom(true); }
  void OnQnPlayerEnteredRoom(const Player& player) override { Event().AddOnQnPlayerEnteredRoom(player); }
  void OnQnPlayerLeftRoom(const Player& player) override { Event().AddOnQnPlayerLeftRoom(player); }
  void OnQnMasterClientSwitched(const Player& master) override { Event().AddOnQnMasterClientSwitched(master); }
  void OnQnRoomPropertiesUpdate(const PropertyTable& changes) override { Event().AddOnQnRoomPropertiesUpdate(changes); }

  void OnQnJoinedLobby() override {}
  void OnQnRoomListUpdate(const std::vector<std::shared_ptr<QnmRoom>>& rooms) override {
    Game().ReplaceRoomList(rooms);
  }
  void OnQnMessageReceived(const QnmNetworkMessage& message) override {
    PhotonSendAndReceiveService::NetworkingClientOnEventReceived(message.content);
  }
};
REGISTER_VIEW(MirrorCallbackService);

}  // namespace
}  // namespace dicehaven
