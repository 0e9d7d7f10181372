#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/client/room_copy.h"
#include "protocol/room_message.h"

namespace dicehaven {

// What the room client reports. Systems and views do not implement this: MirrorCallbackService raises each call as the
// Game component of the same name.
class IQnmCallbacks {
 public:
  virtual void OnQnConnectedToMaster() = 0;
  virtual void OnQnDisconnected(const std::string& cause) = 0;
  virtual void OnQnCreatedRoom() = 0;
  virtual void OnQnCreateRoomFailed(const std::string& reason) = 0;
  virtual void OnQnJoinRandomFailed(const std::string& reason) = 0;
  virtual void OnQnJoinRoomFailed(const std::string& reason) = 0;
  virtual void OnQnJoinedRoom() = 0;
  virtual void OnQnLeftRoom() = 0;
  virtual void OnQnPlayerEnteredRoom(const std::shared_ptr<QnmPlayer>& player) = 0;
  virtual void OnQnPlayerLeftRoom(const std::shared_ptr<QnmPlayer>& player) = 0;
  virtual void OnQnRoomPropertiesUpdate(const PropertyTable& changes) = 0;
  virtual void OnQnMasterClientSwitched(const std::shared_ptr<QnmPlayer>& master) = 0;
  virtual void OnQnJoinedLobby() = 0;
  virtual void OnQnRoomListUpdate(const std::vector<std::shared_ptr<QnmRoom>>& rooms) = 0;
  virtual void OnQnMessageReceived(const QnmNetworkMessage& message) = 0;

 protected:
  ~IQnmCallbacks() = default;
};

}  // namespace dicehaven
