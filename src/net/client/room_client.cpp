// The room client's connection and its requests; room_events.cpp handles what comes back.

#include "net/client/room_client.h"

#include <algorithm>
#include <cmath>

#include "app/game_controller.h"
#include "app/settings.h"
#include "base/log.h"
#include "kit/windows/global_pop_up.h"
#include "net/client/callbacks.h"
#include "net/client/chat_client.h"
#include "net/client/net_texts.h"
#include "net/client/player_card.h"
#include "net/client/server_link.h"
#include "net/client/server_settings.h"
#include "net/server/offline_room_server.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

using Keys = QnmKeyCodes;

// Counted from the arrival of the backend's id to the first try.
constexpr float kConnectAfterLoginSeconds = 0.1f;
constexpr float kLongestReopenSeconds = 60;

// Fills in this player's id as the sender. Everything here passes through SendMessageToTheServer,
// so an online request made before the server's greeting is dropped without an answer.
void Request(int key_code, std::string content, std::string content2 = QnmFields::kRequest,
             std::string channel = QnmFields::kGlobalChannel) {
  DizozezaMirror::SendMessageToTheServer(
      {std::move(content), std::move(content2), DizozezaMirror::MyUniqueId(), std::move(channel), key_code});
}

}  // namespace

// The offline server reports through a plain static function, which finds the client through its
// instance.
DizozezaMirror::DizozezaMirror() : offline_server_(std::make_unique<QnmOfflineServer>(&OnOfflineMessageReceived)) {}
// Defined here because the header only declares ServerLink and QnmOfflineServer, and unique_ptr
// needs the complete types to destroy them.
DizozezaMirror::~DizozezaMirror() = default;

void DizozezaMirror::Start() {
  Core().Listen(*this);
  if (GameController::instance) GameController::instance->WriteRoomProperties = &WriteRoomProperties;
  // A stand-by id until the backend names one. It leaves has_unique_id_ false, so no network
  // connection is opened under it.
  if (unique_id_.empty()) unique_id_ = "UID" + std::to_string(Random().Range(0, 100));
  ResetLocalPlayer();
}

void DizozezaMirror::OnApplicationPause(bool paused) {
  // During an offline match the connection carries only chat and is left open.
  if (paused && !offline_mode_) Disconnect();
}

void DizozezaMirror::OnAnyBackendId(CoreEntity&, const std::string& id) {
  // The server knows a connection by the id it opened with.
  if (id != unique_id_) Disconnect();
  // Must follow the comparison above, which needs the old id. With an unchanged id an open
  // connection stays, and the delayed ConnectToNetwork then finds it and returns.
  SetUniqueId(id);
  if (connect_to_master_on_start_) After(kConnectAfterLoginSeconds, [] { ConnectToNetwork("the backend's login"); });
}

void DizozezaMirror::SetUniqueId(const std::string& id) {
  instance->unique_id_ = id;
  instance->has_unique_id_ = true;
  // In a room the local player is the room's own record, whose id is the server's to say.
  if (!InRoom()) LocalPlayer().uniqueId = id;
}

void DizozezaMirror::AddListener(IQnmCallbacks& listener) {
  // Listeners are compared by address; one entered twice would hear each event twice.
  if (std::ranges::count(instance->listeners_, &listener) > 0) return;
  Log::Info("adding listener: {}", static_cast<const void*>(&listener));
  instance->listeners_.push_back(&listener);
}

const PropertyTable& DizozezaMirror::RoomProperties() {
  // Static, so that the reference returned outside a room stays valid.
  static const PropertyTable kNone;
  return InRoom() ? CurrentRoom()->customProperties : kNone;
}

void DizozezaMirror::WriteRoomProperties(const PropertyTable& changes) {
  if (InRoom()) CurrentRoom()->SetCustomProperties(changes);
}

void DizozezaMirror::SetOfflineMode(bool offline) {
  if (offline == IsOffline()) return;
  // A room belongs to one of the two servers, and from now on only the other is heard.
  if (InRoom()) LeaveRoom();
  // LeaveRoom has to come before the flag changes, because the flag decides which server gets the
  // request. The room is dropped here without waiting, since the old server's answer may no longer
  // be heard.
  instance->current_room_ = nullptr;
  instance->offline_mode_ = offline;
}

// Ends in OnQnConnectedToMaster by one of three ways: the offline server's greeting, at once if
// the network server has already greeted us, or through OnGreeted once a link is open. If a try is
// already under way, OpenLink does nothing and that try's greeting serves this call too.
void DizozezaMirror::ConnectToTheMaster(std::string_view caller, bool show_connecting_pop_up) {
  DizozezaMirror& self = *instance;
  Log::Info("Connecting To Master From: {}", caller);
  self.ResetLocalPlayer();
  if (!self.offline_mode_ && !self.has_unique_id_) {
    if (show_connecting_pop_up) ShowPopUp(net_texts::kConnecting, 5, Rgba::Red());
    return;
  }

  // Must follow the reset, which discards the old record, and precede the connection, because
  // SendUniqueId sends whatever properties the record holds when the greeting arrives.
  LocalPlayer().SetCustomProperties(LocalPlayerCard());
  if (self.offline_mode_) {
    self.offline_server_->OnConnectedEvent();
  } else if (self.greeted_) {
    // The server greets a connection once, so the listeners would wait in vain for another
    // greeting.
    self.Tell(&IQnmCallbacks::OnQnConnectedToMaster);
  } else {
    self.OpenLink();
  }
}

void DizozezaMirror::ConnectToNetwork(std::string_view caller) {
  if (IsConnectingOrConnected() || !instance->has_unique_id_) return;
  if (IsOffline()) {
    // Only the link is opened for chat. ConnectToTheMaster would replace the local player and
    // greet the offline server again in the middle of a match.
    instance->OpenLink();
  } else {
    ConnectToTheMaster(caller, false);
  }
}

void DizozezaMirror::ResetLocalPlayer() {
  // While the new record is being built, local_player_ still points to the old one, so
  // IsLocalPlayer is false for it and isLocal stays unset.
  local_player_ = std::make_shared<QnmPlayer>(PlayerText{.uniqueId = unique_id_});
  // Set afterwards, or the match would hand the placeholder to whichever seat has connection 1.
  local_player_->connectionId = 1;
  local_player_->customProperties->Set(kPlaceholder, kPlaceholder);
}

void DizozezaMirror::OpenLink() {
  if (attempt_) return;
  // Set before the credential is asked for, so IsConnectingOrConnected is already true while the
  // answer is awaited and a second call cannot start another try.
  attempt_ = std::make_unique<Lifetime>();
  auto open = attempt_->Bind([this](const std::optional<Credential>& credential) {
    if (!credential) return OnConnectionLost("the backend gave no login token");
    // The first link is number 1, which leaves 0 to mean a mark made without a connection.
    ++links_made_;
    link_ = std::make_unique<ServerLink>(
        RoomServerAddress(), Settings::Current().room_port, *credential,
        ServerLink::Handlers{.connected =
                                 [this] {
                                   // Only the transport is up now. Requests wait for greeted_,
                                   // which OnGreeted sets.
                                   connected_ = true;
                                   DizozezaMirrorClientManager_CHAT::instance->OnClientConnected();
                                 },
                             .received = [this](const QnmNetworkMessage& event) { OnNetworkMessage(event); },
                             .closed = [this](const std::string& reason) { OnConnectionLost(reason); }});
  });
  if (credential_source_) {
    credential_source_(open);
  } else {
    // Without a source the try fails just as it does when the backend gives no token, and is
    // repeated later.
    open(std::nullopt);
  }
}

// Calls OnTransportClosed directly and not OnConnectionLost, so no new try is planned. Clearing
// lost_ also keeps ReopenIfLost from undoing a close that the game wanted.
void DizozezaMirror::Disconnect() {
  instance->reopening_.Stop();
  instance->lost_ = false;
  if (IsConnectingOrConnected()) instance->OnTransportClosed("the game closed it");
}

void DizozezaMirror::ReopenByItself() {
  DizozezaMirror& self = *instance;
  // A pending try is left to run; starting over would lengthen the wait with each call.
  if (self.has_unique_id_ && !IsConnectingOrConnected() && !self.reopening_.IsRunning()) self.ReopenLater();
}

void DizozezaMirror::ReopenIfLost() {
  if (instance->lost_) ReopenByItself();
}

// In an online room the offer to rejoin it stands for coming back, and leaves the choice to the player.
void DizozezaMirror::OnConnectionLost(const std::string& reason) {
  const bool in_online_room = InRoom() && !offline_mode_;
  OnTransportClosed(reason);
  lost_ = true;
  if (!in_online_room) ReopenLater();
}

// Every try asks for a fresh credential, so that a backend restarted with a new token secret costs one quiet login,
// and chat and presence follow it without waiting for the next search of a match.
void DizozezaMirror::ReopenLater() {
  Log::Info("The room server is tried again in {} s", reopen_delay_);
  reopening_.Stop();
  reopening_ = After(reopen_delay_, [] { ConnectToNetwork("the lost connection"); });
  // The waits run 3, 6, 12, 24 and 48 seconds, then stay at 60, because 96 is cut to the limit.
  // OnGreeted sets the wait back to 3.
  reopen_delay_ = std::min(reopen_delay_ * 2, kLongestReopenSeconds);
}

void DizozezaMirror::OnTransportClosed(const std::string& reason) {
  Log::Info("The connection to the room server has ended: {}", reason);
  attempt_ = nullptr;
  link_ = nullptr;
  connected_ = greeted_ = in_lobby_ = false;
  // Never in the middle of a system that asked for it.
  Network::Post(WhileAlive([this, was_offline = offline_mode_] {
    // Chat hears of the end in either mode. The room's listeners hear of it only if the client was
    // online both when the link closed and when this runs, since an offline match has a room of
    // its own that must not be cleared.
    DizozezaMirrorClientManager_CHAT::instance->OnClientDisconnected();
    if (!was_offline && !offline_mode_) ReportDisconnection();
  }));
}

void DizozezaMirror::ReportDisconnection() {
  // Cleared first, so that listeners already find InRoom false.
  current_room_ = nullptr;
  Tell(&IQnmCallbacks::OnQnLeftRoom);
  Tell(&IQnmCallbacks::OnQnDisconnected, "we don't know yet");
}

double DizozezaMirror::Ping() {
  // The round trip is in seconds: 0.0426 becomes 43.
  return IsConnected() ? std::nearbyint(instance->link_->RoundTrip().count() * 1000) : 0;
}

// The caller chooses the way out, because the network server must learn the identity even during
// an offline match, when SendMessageToTheServer would hand it to the offline server.
void DizozezaMirror::SendUniqueId(const std::string& id, void (*send)(const QnmNetworkMessage&)) {
  send({kGameName, QnmFields::kRequest, id, QnmFields::kGlobalChannel, Keys::UniqueId});
  send({kPlayerPropertiesUpdate.ToText(local_player_->CustomProperties()), QnmFields::kRequest, id,
        QnmFields::kGlobalChannel, Keys::UpdatePlayerProperties});
}

void DizozezaMirror::SendMessageToTheServer(const QnmNetworkMessage& request) {
  if (IsOffline()) {
    Log::Info("1sending message: {}", request.content);
    Log::Info("1key code: {}", request.keyCode);
    instance->offline_server_->ProcessOfflineMessage(request);
  } else if (instance->greeted_) {
    Log::Info("2sending message: {}", request.content);
    Log::Info("2key code: {}", request.keyCode);
    SendOverNetwork(request);
  }
}

// A message that the server handles at once, a private one among them, is followed by a ping of its own.
DizozezaMirror::SentMark DizozezaMirror::MarkSent() {
  if (!IsConnected()) return {};
  // With 7 pings sent on the second link the mark is {2, 7}, and HasTaken is true once that link
  // has received 7 pongs.
  return {instance->links_made_, instance->link_->pings_sent()};
}

bool DizozezaMirror::IsOfThisLink(const SentMark& mark) {
  return IsConnected() && mark.link != 0 && mark.link == instance->links_made_;
}

bool DizozezaMirror::HasTaken(const SentMark& mark) {
  return IsOfThisLink(mark) && instance->link_->pongs_received() >= mark.ping;
}

void DizozezaMirror::SendOverNetwork(const QnmNetworkMessage& message) {
  // Needs only the transport and not the greeting, unlike SendMessageToTheServer; the identity
  // itself goes out through here.
  if (IsConnected()) instance->link_->Send(message);
}

void DizozezaMirror::CreateRoom(RoomOptions options) {
  PropertyTable& properties = options.CustomRoomProperties;
  if (!properties.Has(RoomKeys::kMainGame)) properties.Set(RoomKeys::kMainGame, kGameName);
  // Overwrites any value from the caller, while a main game that the caller has set is kept.
  properties.Set(RoomKeys::kNewServerSideMode, "1");
  Request(Keys::CreateRoom, options.GetRawString());
}

void DizozezaMirror::JoinRandomRoom(PropertyTable expected) {
  // Gives the filter at least one entry, so its text is never that of an empty table.
  if (!expected.Has(kPlaceholder)) expected.Set(kPlaceholder, kPlaceholder);
  Request(Keys::JoinRandomRoom, RoomOptions::WithRandomName().GetRawString(), kRoomProperties.ToText(expected));
}

void DizozezaMirror::JoinRoom(const std::string& name) { Request(Keys::JoinRoom, name); }
// The room stays current until the server answers with OnLeftRoom.
void DizozezaMirror::LeaveRoom() { Request(Keys::LeaveRoom, ""); }
void DizozezaMirror::JoinLobby(const std::string& name) { Request(Keys::JoinLobby, name + kGameName); }
void DizozezaMirror::LeaveLobby(const std::string& name) {
  // Cleared without waiting for an answer; only OnJoinedLobby sets it again.
  instance->in_lobby_ = false;
  Request(Keys::LeaveLobby, name);
}

void DizozezaMirror::SendInRoomMessage(std::string text) {
  Request(Keys::InRoomMessage, std::move(text), QnmFields::kRequest, QnmFields::kInRoomChannel);
}

REGISTER_VIEW(DizozezaMirror);

}  // namespace dicehaven
