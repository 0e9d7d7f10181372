// What the room client does with the events of either server.

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "kit/windows/global_pop_up.h"
#include "net/client/callbacks.h"
#include "net/client/chat_client.h"
#include "net/client/net_texts.h"
#include "net/client/room_client.h"
#include "net/client/room_prop_debug_view.h"
#include "net/server/offline_room_server.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

using Keys = QnmKeyCodes;

void LogUnreadable(const QnmNetworkMessage& event) {
  Log::Error("Ignoring a malformed room event with key code {}: \"{}\" in \"{}\"", event.keyCode, event.content,
             event.content2);
}

// Leaves the number as it was when the text cannot be read, so a malformed count does not disturb
// the last good one.
bool ReadNumber(std::string_view text, int& number) {
  const std::optional<int> read = ParseInt(text);
  if (read) number = *read;
  return read.has_value();
}

std::vector<std::shared_ptr<QnmRoom>> RoomsNamed(std::string_view names) {
  std::vector<std::shared_ptr<QnmRoom>> rooms;
  for (std::string& name : SplitSkippingEmpty(names, kRoomProperties.between_entries)) {
    // Only the name is known here; the other fields keep the defaults of QnmRoom, such as open,
    // visible and two players at most.
    rooms.push_back(std::make_shared<QnmRoom>(std::move(name)));
  }
  return rooms;
}

}  // namespace

void DizozezaMirror::OnNetworkMessage(const QnmNetworkMessage& event) {
  // Codes from Global upwards belong to chat and are handed over in either mode, before the
  // offline check below.
  if (event.keyCode >= Keys::Global) return DizozezaMirrorClientManager_CHAT::instance->ProcessSystemMessage(event);
  if (event.keyCode == Keys::OnConnectedToServer) return OnGreeted(event);
  // The connection stays up for chat during an offline match, whose room is none of the network's business.
  if (!offline_mode_ && !Dispatch(event)) LogUnreadable(event);
}

void DizozezaMirror::OnGreeted(const QnmNetworkMessage& event) {
  const std::optional<int> connection_id = ParseInt(event.content);
  // An unreadable greeting leaves greeted_ false, so online requests go on being dropped.
  if (!connection_id) return LogUnreadable(event);
  greeted_ = true;
  lost_ = false;
  // Reset here and not when the transport opens: a server that accepts connections but never
  // greets is still asked less and less often.
  reopen_delay_ = kFirstReopenSeconds;
  SendUniqueId(unique_id_, &SendOverNetwork);
  // The local player is then a member of the offline room, and its connection id must not be
  // replaced by the network's.
  if (offline_mode_) return;
  local_player_->connectionId = *connection_id;
  Tell(&IQnmCallbacks::OnQnConnectedToMaster);
}

void DizozezaMirror::OnOfflineMessageReceived(const QnmNetworkMessage& event) {
  DizozezaMirror& self = *instance;
  // Drops what the offline server still says after the switch to online.
  if (!self.offline_mode_) return;
  if (event.keyCode == Keys::OnConnectedToServer) {
    // Introduces the player under the offline server's fixed id, by which FindLocalPlayer looks
    // for the record later.
    self.SendUniqueId(QnmOfflineServer::kPlayerId, &SendMessageToTheServer);
    self.Tell(&IQnmCallbacks::OnQnConnectedToMaster);
  } else if (!self.Dispatch(event)) {
    LogUnreadable(event);
  }
}

// Returns false for an event that cannot be read or does not fit the present state, and the caller
// logs it. The room text is applied first, so the cases below and the listeners they call see the
// room as it is after the event.
bool DizozezaMirror::Dispatch(const QnmNetworkMessage& event) {
  if (!ApplyRoomText(event.content2)) return false;

  const std::string& content = event.content;
  const auto lose_room = [this](auto callback, const auto&... reason) {
    // Cleared before the listeners are told, so they find InRoom false and may ask for another
    // room.
    current_room_ = nullptr;
    Tell(callback, reason...);
    return true;
  };
  const auto tell_of_player = [&](auto callback) {
    std::optional<PlayerText> player = PlayerText::Parse(content);
    // The listeners get a new record made from the text, not the one in the room's list, so it
    // must be compared by id or connection and not by address.
    if (player) Tell(callback, std::make_shared<QnmPlayer>(std::move(*player)));
    return player.has_value();
  };

  switch (event.keyCode) {
    case Keys::OnCreatedRoomSuccess:
    case Keys::OnJoinedRoomSuccess:
      // The room must have come with this event or an earlier one and must list us, or nobody is
      // told of the join.
      if (!FindLocalPlayer()) return false;
      // A creator hears both callbacks, first of the creation and then of the join.
      if (event.keyCode == Keys::OnCreatedRoomSuccess) Tell(&IQnmCallbacks::OnQnCreatedRoom);
      Tell(&IQnmCallbacks::OnQnJoinedRoom);
      return true;
    case Keys::OnCreatedRoomFailed: return lose_room(&IQnmCallbacks::OnQnCreateRoomFailed, content);
    case Keys::OnJoinedRoomFailed: return lose_room(&IQnmCallbacks::OnQnJoinRandomFailed, content);
    case Keys::OnJoinedSpecificRoomFailed: return lose_room(&IQnmCallbacks::OnQnJoinRoomFailed, content);
    case Keys::OnLeftRoom: return lose_room(&IQnmCallbacks::OnQnLeftRoom);
    case Keys::OnPlayerEnteredRoom: return tell_of_player(&IQnmCallbacks::OnQnPlayerEnteredRoom);
    case Keys::OnPlayerLeftRoom: return tell_of_player(&IQnmCallbacks::OnQnPlayerLeftRoom);
    case Keys::OnRoomPropertiesUpdate: {
      const std::optional<PropertyTable> changes = kRoomProperties.Parse(content);
      if (!changes || !current_room_) return false;
      // Merged before the listeners are told: they receive only the changed entries and can read
      // the rest from the room.
      current_room_->customProperties.Merge(*changes);
      ShowRoomToDevelopers();
      Tell(&IQnmCallbacks::OnQnRoomPropertiesUpdate, *changes);
      return true;
    }
    case Keys::OnMasterClientSwitched: {
      const std::optional<PlayerText> named = PlayerText::Parse(content);
      if (!named || !current_room_) return false;
      // The old master's flag is cleared by the room text.
      if (const std::shared_ptr<QnmPlayer> master = current_room_->FindPlayer(named->uniqueId)) {
        master->isMaster = true;
        Tell(&IQnmCallbacks::OnQnMasterClientSwitched, master);
      }
      // A master who is not in the list is no error; the event counts as read and nobody is told.
      return true;
    }
    case Keys::InRoomMessage: Tell(&IQnmCallbacks::OnQnMessageReceived, event); return true;
    case Keys::OnJoinedLobby:
      in_lobby_ = true;
      Tell(&IQnmCallbacks::OnQnJoinedLobby);
      return true;
    case Keys::OnRoomListUpdate: Tell(&IQnmCallbacks::OnQnRoomListUpdate, RoomsNamed(content)); return true;
    case Keys::CountOfPlayersInRoom: return ReadNumber(content, count_of_players_);
    case Keys::CountOfRooms: return ReadNumber(content, count_of_rooms_);
    case Keys::ServerIsPaused: OnServerPaused(); return true;
    // Codes without a case are accepted in silence, though any room text they carried has been
    // applied by now.
    default: return true;
  }
}

bool DizozezaMirror::ApplyRoomText(const std::string& text) {
  // No text means that the event says nothing new about the room.
  if (text.empty()) return true;
  std::optional<RoomText> room = RoomText::Parse(text);
  if (!room) return false;
  // The name given here lasts only until SetRoomData on the next line takes the one from the text.
  if (!current_room_) current_room_ = std::make_shared<QnmRoom>("test roon");
  current_room_->SetRoomData(std::move(*room));
  ShowRoomToDevelopers();
  return true;
}

void DizozezaMirror::ShowRoomToDevelopers() {
  if (RoomPropDebugView::instance) RoomPropDebugView::instance->SetData();
}

bool DizozezaMirror::FindLocalPlayer() {
  if (!current_room_) return false;
  std::shared_ptr<QnmPlayer> own = current_room_->FindPlayer(offline_mode_ ? QnmOfflineServer::kPlayerId : unique_id_);
  // From here on the local player is the room's own record, so IsLocalPlayer, which compares
  // addresses, recognises it in the member list and later room texts update it. If we are not
  // listed, the old record stays.
  if (own) local_player_ = own;
  return own != nullptr;
}

void DizozezaMirror::OnServerPaused() {
  // Closed as by the game's own will, so no new try is planned.
  Disconnect();
  if (offline_mode_) After(1, [] { ShowNotice(net_texts::kServerUpdate, 7); });
}

}  // namespace dicehaven
