#pragma once

#include <string>
#include <vector>

#include "engine/view.h"
#include "protocol/room_message.h"

namespace dicehaven {

// What the chat client reports. A listener overrides what it cares for.
class IQNchatListener {
 public:
  virtual void OnQnConnected() {}
  virtual void OnQnDisconnected() {}
  virtual void OnQnGetMessages(const std::string& /*channel*/, const std::string& /*sender*/,
                               const std::string& /*text*/) {}
  virtual void OnQnPrivateMessage(const std::string& /*sender*/, const std::string& /*text*/,
                                  const std::string& /*channel*/) {}
  virtual void OnQnStatusUpdate(const std::string& /*user*/, int /*status*/) {}
  // `channels` are all the player's channels, joined by 'ô'.
  virtual void OnQnSubscribed(const std::string& /*channels*/) {}
  virtual void OnQnUnsubscribed(const std::string& /*channels*/) {}
  virtual void OnQnUserSubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
  virtual void OnQnUserUnsubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
  // A gift of this player's that the server could not keep for the player named, who is away.
  virtual void OnQnGiftRefused(const std::string& /*addressee*/) {}

 protected:
  ~IQNchatListener() = default;
};

// Presence, friend chat and the public chat room, over the room client's network connection. It keeps nothing from one
// connection to the next: send the status, the friends and the subscription again at every OnQnConnected.
class DizozezaMirrorClientManager_CHAT final : public Service<DizozezaMirrorClientManager_CHAT> {
 public:
  static std::string PublicChannel();

  // The listener must stay for the run.
  void AddListener(IQNchatListener& listener) { listeners_.push_back(&listener); }
  void JoinServer();
  void LeaveServer();

  // These wait for a connection.
  void SendStatusToServer(int status);
  // Backend ids joined by ','.
  void SendFriendListToServer(std::string friends);
  void SendPublicChatRoomSubscriptionToUpdateOnServer();

  // These are dropped without one.
  void SendPublicMessage(std::string text, std::string channel);
  void SendPrivateMessage(std::string text, std::string recipient);

  // For the room client.
  void OnClientConnected();
  void OnClientDisconnected();
  void ProcessSystemMessage(const QnmNetworkMessage& event);

 private:
  void SendWhenConnected(int key_code, std::string content);

  std::vector<IQNchatListener*> listeners_;
};

}  // namespace dicehaven
