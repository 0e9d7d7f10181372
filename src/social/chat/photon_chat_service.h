#pragma once

#include <string>
#include <string_view>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "net/client/chat_client.h"

namespace dicehaven {

// Friend chat and presence, on the chat side of the room connection. Every notice of the chat client becomes a
// one-frame Core component on an entity of its own, for the systems of the next pass; private messages that carry a
// command word are answered here, and the others go on as OnPhotonChatGetPrivateMessages.
//
//   PhotonChatService::instance->SentMessageToUser(friend_id, "GameInvitation");
class PhotonChatService final : public Service<PhotonChatService>,
                                public IQNchatListener,
                                public IAnyOnMainMenuListener {
 public:
  // The payload goes out with '|' and the player's own id after it. Lost without a connection.
  void SentMessageToUser(const std::string& recipient, std::string_view payload);
  // Sent once the connection is up.
  void SetMyChatStatus(int status);
  // Starts one upload of the friends' ids, which waits for a login and, a while, for a first friend.
  void SendMyFriendsToChatServer();

 private:
  void Start() override;
  void OnAnyOnMainMenu(CoreEntity&) override;

  void OnQnConnected() override;
  void OnQnDisconnected() override;
  void OnQnPrivateMessage(const std::string& sender, const std::string& text, const std::string& channel) override;
  void OnQnStatusUpdate(const std::string& user, int status) override;
  void OnQnGetMessages(const std::string& channel, const std::string& sender, const std::string& text) override;
  void OnQnSubscribed(const std::string& channels) override;
  void OnQnUnsubscribed(const std::string& channels) override;
  void OnQnUserSubscribed(const std::string& channel, const std::string& user) override;
  void OnQnUserUnsubscribed(const std::string& channel, const std::string& user) override;
  void OnQnGiftRefused(const std::string& addressee) override;

  Routine SendStatusEvery10Seconds();
  Routine UploadFriends();

  RoutineHandle status_routine_;
  // A try that never connected ends in a disconnection too, which is none of the chat's.
  bool connected_ = false;
};

}  // namespace dicehaven
