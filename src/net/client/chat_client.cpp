/*
 * Turns chat calls into network messages and incoming network messages into listener calls. Both
 * directions use the same five fields, and the key code decides what the content and the channel
 * mean. Status, friends and subscriptions wait for a connection, while chat texts are handed over
 * at once. An incoming message is offered to the listeners in the order in which they were added.
 */
#include "net/client/chat_client.h"

#include "app/game_controller.h"
#include "base/log.h"

#include "base/numbers.h"
#include "ecs/ecs.h"
#include "net/client/room_client.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

using Keys = QnmKeyCodes;

void SendServerMessage(int key_code, std::string content) {
  DizozezaMirror::SendOverNetwork(
      {std::move(content), "", DizozezaMirror::MyUniqueId(), QnmFields::kServerMessageChannel, key_code});
}

// Only a text of length zero is replaced; one made of spaces goes out as it is.
void SendText(int key_code, std::string text, std::string content2, std::string channel) {
  if (text.empty()) text = "Rdm msg0";
  DizozezaMirror::SendOverNetwork(
      {std::move(text), std::move(content2), DizozezaMirror::MyUniqueId(), std::move(channel), key_code});
}

// The three kinds of chat text are handled before the check for empty content, so an empty text
// still reaches the listener, while an empty status or subscription notice is dropped. A
// redirected text is reported under the fixed name "publicChatRoom", whatever channel it came
// with.
void Report(const QnmNetworkMessage& event, IQNchatListener& listener) {
  // The names bind by position, and several of the fields are strings, so swapping two of those in
  // the struct would still compile and mix up their meaning here.
  const auto& [content, content2, sender, channel, key_code] = event;
  if (key_code == Keys::Global) return listener.OnQnGetMessages(channel, sender, content);
  if (key_code == Keys::Redirect) return listener.OnQnGetMessages("publicChatRoom", sender, content);
  if (key_code == Keys::Whisper) return listener.OnQnPrivateMessage(sender, content, channel);
  if (content.empty()) return;

  // A key code without a case here is passed over with no log line.
  switch (key_code) {
    case Keys::StatusFromServer:
      // A content of "3" is reported as the number 3; one that does not parse is logged and
      // reaches no listener.
      if (const std::optional<int> status = ParseInt(content)) return listener.OnQnStatusUpdate(sender, *status);
      return Log::Warning("Ignoring a status of {} that is no number: {}", sender, content);
    case Keys::AnotherUserSubscribedToChannel: return listener.OnQnUserSubscribed(channel, content);
    case Keys::AnotherUserUnSubscribedToChannel: return listener.OnQnUserUnsubscribed(channel, content);
    case Keys::SubscriptionDelivery: return listener.OnQnSubscribed(content);
    case Keys::UnSubscriptionDelivery: return listener.OnQnUnsubscribed(content);
    case Keys::GiftRefused: return listener.OnQnGiftRefused(content);
  }
}

}  // namespace

std::string DizozezaMirrorClientManager_CHAT::PublicChannel() { return fmt::format("publicChatRoom_{}", kGameName); }

void DizozezaMirrorClientManager_CHAT::JoinServer() { DizozezaMirror::ConnectToNetwork("the chat client"); }
void DizozezaMirrorClientManager_CHAT::LeaveServer() { DizozezaMirror::Disconnect(); }

void DizozezaMirrorClientManager_CHAT::SendStatusToServer(int status) {
  SendWhenConnected(Keys::StatusToServer, std::to_string(status));
}

void DizozezaMirrorClientManager_CHAT::SendFriendListToServer(std::string friends) {
  SendWhenConnected(Keys::FriendList, std::move(friends));
}

// The listener takes the signs down, at the delivery or at a disconnection.
void DizozezaMirrorClientManager_CHAT::SendPublicChatRoomSubscriptionToUpdateOnServer() {
  // The sign goes up before the wait for a connection, so it covers that wait too.
  Core().isChatSubscriptionUnderWay(true);
  SendWhenConnected(Keys::Subscription, PublicChannel());
  SendWhenConnected(Keys::Subscription, fmt::format("Chat_{}", kGameName));
}

// The channel field holds the room the text is for; kGlobalChannel travels beside it as the second
// content.
void DizozezaMirrorClientManager_CHAT::SendPublicMessage(std::string text, std::string channel) {
  SendText(Keys::Global, std::move(text), QnmFields::kGlobalChannel, std::move(channel));
}

// A private message has no channel of its own, so the recipient takes that field.
void DizozezaMirrorClientManager_CHAT::SendPrivateMessage(std::string text, std::string recipient) {
  SendText(Keys::Whisper, std::move(text), "", std::move(recipient));
}

void DizozezaMirrorClientManager_CHAT::OnClientConnected() {
  GameController::ColorfulDebug("OnClientConnected", Rgba::Green());
  // The id goes first, so that the server knows whose status and friends the listeners send.
  SendServerMessage(Keys::StorePlayfabId, DizozezaMirror::MyUniqueId());
  for (IQNchatListener* listener : listeners_) listener->OnQnConnected();
}

void DizozezaMirrorClientManager_CHAT::OnClientDisconnected() {
  Log::Info("OnClientDisConnected");
  for (IQNchatListener* listener : listeners_) listener->OnQnDisconnected();
}

// The message is read anew for each listener, so a malformed status is logged once per listener.
void DizozezaMirrorClientManager_CHAT::ProcessSystemMessage(const QnmNetworkMessage& event) {
  for (IQNchatListener* listener : listeners_) Report(event, *listener);
}

// The content is moved into the closure because the sending may come after this call has returned.
// The sender's id is read only when the message is sent.
void DizozezaMirrorClientManager_CHAT::SendWhenConnected(int key_code, std::string content) {
  When(&DizozezaMirror::IsConnected,
       [key_code, content = std::move(content)] { SendServerMessage(key_code, content); });
}

REGISTER_VIEW(DizozezaMirrorClientManager_CHAT);

}  // namespace dicehaven
