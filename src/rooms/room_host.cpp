/*
 * Answers room requests by changing the records and then sending events. Handle checks sizes and
 * the pause, then acts by key code; what needs a room goes on to HandleInRoom. Both refuse a
 * malformed request before anything is stored. A change that can affect matchmaking is followed by
 * a Refresh of the directory. Events come last, because each carries the text of the receiver's
 * room as it stands when sent.
 */
#include "rooms/room_host.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

using Keys = QnmKeyCodes;

// Far above what a match needs, and small enough that an event with its room text fits a frame.
constexpr size_t kMaxRoomPropertyBytes = 8192;
constexpr size_t kMaxPlayerPropertyBytes = 2048;
constexpr size_t kMaxMessageBytes = 8192;
// In bytes, for room names, lobby names and the keys listed for random joins.
constexpr size_t kMaxNameBytes = 128;
constexpr size_t kMaxLobbies = 16;

// Whether the table stays within its bounds once the changes are merged into it.
bool HasRoomFor(const PropertyTable& table, const PropertyTable& changes, size_t max_bytes) {
  size_t entries = 0;
  size_t bytes = 0;
  const auto count = [&](const PropertyTable::Entry& entry) {
    ++entries;
    bytes += entry.first.size() + entry.second.size();
  };
  // Changes count first, and the entries they replace are skipped. A table of 128 entries can thus
  // have one of them rewritten, but a new key would make 129 and is refused.
  std::ranges::for_each(changes, count);
  for (const PropertyTable::Entry& entry : table) {
    if (!changes.Has(entry.first)) count(entry);
  }
  // Half the entries that a reader takes: the rest is kept for what the server writes itself.
  return entries <= kMaxProperties / 2 && bytes <= max_bytes;
}

bool IsSoundName(std::string_view name) { return name.size() <= kMaxNameBytes && FitsRoomText(name); }

// A new room has nothing to merge into, so its properties are measured against an empty table.
bool IsSound(const RoomSettings& room) {
  return IsSoundName(room.Name) && std::ranges::all_of(room.CustomPropertiesForLobby, IsSoundName) &&
         FitsRoomText(room.CustomRoomProperties) && HasRoomFor({}, room.CustomRoomProperties, kMaxRoomPropertyBytes);
}

template <class T>
bool Store(T& setting, std::optional<T> value) {
  if (value) setting = *value;
  return value.has_value();
}

}  // namespace

bool RoomHost::Handle(QnmPlayer_Server& sender, const QnmNetworkMessage& request) {
  const std::string& content = request.content;
  if (std::max(content.size(), request.content2.size()) > kMaxMessageBytes) return false;
  // A pause turns away joins only; rooms can still be created and those that exist carry on.
  if (paused_ && (request.keyCode == Keys::JoinRoom || request.keyCode == Keys::JoinRandomRoom)) {
    Send(sender, Keys::ServerIsPaused, "");
    return true;
  }

  switch (request.keyCode) {
    case Keys::CreateRoom: {
      std::optional<RoomOptions> options = RoomOptions::Parse(content);
      if (!options || !IsSound(*options)) return false;
      CreateRoom(sender, std::move(*options));
      return true;
    }
    case Keys::JoinRoom: AppendPlayerToSpecificRoom(sender, content); return true;
    case Keys::JoinRandomRoom: {
      // The expected properties travel in the second text, written like room properties.
      const std::optional<PropertyTable> expected = kRoomProperties.Parse(request.content2);
      if (expected) AppendPlayerToRandomRoom(sender, *expected);
      return expected.has_value();
    }
    case Keys::LeaveRoom: LeaveRoom(sender); return true;
    case Keys::UpdatePlayerProperties: {
      std::optional<PropertyTable> changes = kPlayerPropertiesUpdate.Parse(content);
      return changes && UpdatePlayerProperties(sender, std::move(*changes));
    }
    // Stored as an ordinary player property, so it meets the same separator and size checks and is
    // echoed with the whole table.
    case Keys::PlayerControllerType: return UpdatePlayerProperties(sender, {{PlayerKeys::kPlayerType, content}});
    case Keys::JoinLobby:
    case Keys::LeaveLobby: return SetLobby(sender, content, request.keyCode == Keys::JoinLobby);
    case Keys::LastOpponentPlayfabId: sender.LastOpponentPlayfabId = content; return true;
    case Keys::PauseServer:
      // The request counts as handled whether or not the sender may pause, and neither outcome is
      // announced.
      if (MayPause(sender)) paused_ = true;
      return true;
    // A request that needs a room is ignored, not refused, when the sender is in none.
    default: return !sender.room() || HandleInRoom(sender, *sender.room(), request);
  }
}

bool RoomHost::HandleInRoom(QnmPlayer_Server& sender, QnmRoom_Server& room, const QnmNetworkMessage& request) {
  const std::string& content = request.content;
  // These settings help decide whether a room waits, so closing one takes it out of its pool at
  // once. No event is sent; members see the new value in the room text of the next one.
  const auto change = [&](auto& setting, auto value) {
    const bool stored = Store(setting, value);
    rooms_.Refresh(room);
    return stored;
  };

  switch (request.keyCode) {
    case Keys::UpdateRoomProperties: {
      std::optional<PropertyTable> changes = kRoomProperties.Parse(content);
      // Parsing splits at the two separators of this form, but a value can still contain another,
      // such as the æ between the fields of a room text.
      if (!changes || !FitsRoomText(*changes)) return false;
      if (!HasRoomFor(room.customProperties(), *changes, kMaxRoomPropertyBytes)) return false;
      UpdateRoomProperties(sender, std::move(*changes));
      return true;
    }
    case Keys::InRoomMessage: Relay(sender, content); return true;
    case Keys::SwitchMasterClient: {
      const std::optional<int> connection_id = ParseInt(content);
      // Only the current master can pass the role on. From anyone else a readable id is ignored,
      // yet the request counts as handled.
      if (connection_id && sender.MasterClient()) SwitchMaster(room, *connection_id);
      return connection_id.has_value();
    }
    case Keys::MakeRoomOpen: return change(room.settings.IsOpen, ParseBool(content));
    case Keys::MakeRoomVisible: return change(room.settings.IsVisible, ParseBool(content));
    case Keys::RoomMaxPlayers: return change(room.settings.MaxPlayer, ParseInt(content));
    default: return true;
  }
}

void RoomHost::CreateRoom(QnmPlayer_Server& creator, RoomOptions options) {
  // The new room's constructor seats the creator, who must be in no room by then.
  if (creator.room()) Withdraw(creator);
  // Only the RoomSettings part is kept; EmptyRoomTtl is dropped here.
  rooms_.Create(std::move(options), creator);
  SendPlayersCustomPropertiesToTeamMates(creator);
  Send(creator, Keys::CountOfRooms, std::to_string(rooms_.size()));
  Send(creator, Keys::OnCreatedRoomSuccess, "RoomCreated");
  Send(creator, Keys::OnMasterClientSwitched, creator.GetPlayerRawData());
}

void RoomHost::AppendPlayerToSpecificRoom(QnmPlayer_Server& player, const std::string& name) {
  QnmRoom_Server* room = rooms_.Find(name);
  // Visibility is not asked about, so a room hidden from random joins can still be entered by
  // name.
  if (!room || !room->settings.IsOpen || room->game != player.GameMode || !Admits(*room, player)) {
    return Send(player, Keys::OnJoinedSpecificRoomFailed, "NoSpecificRoomFound");
  }
  if (player.room() == room) {
    // Withdraw might end the very room being entered. Removing the member directly keeps the room
    // alive, and its reserved seat is waiting when Enter adds it again.
    room->RemovePlayer(player);
  } else if (player.room()) {
    Withdraw(player);
  }
  Enter(*room, player);
}

void RoomHost::AppendPlayerToRandomRoom(QnmPlayer_Server& player, const PropertyTable& expected) {
  // The client forgets its room whichever way a search ends, and must never be matched with itself.
  if (player.room()) Withdraw(player);
  // Stale rooms go before the draw, which could otherwise return one that has outlived its time.
  if (const auto lifetime = RoomLifetime()) ForgetStaleRooms(*lifetime);
  QnmRoom_Server* room = rooms_.FindRandom(player.GameMode, expected, random_);
  if (!room) return Send(player, Keys::OnJoinedRoomFailed, "NoRandomRoomFound");
  Enter(*room, player);
}

void RoomHost::ForgetStaleRooms(std::chrono::steady_clock::duration lifetime) {
  const size_t before = rooms_.size();
  const auto now = std::chrono::steady_clock::now();
  // Age alone is enough: a room past its lifetime goes even with members in it, who are then in no
  // room and get no event from here.
  rooms_.RemoveIf(
      [&](const QnmRoom_Server& room) { return room.PlayerCount() == 0 || now - room.creationDateTime > lifetime; });
  Log::Info("total rooms before: {}, after: {}", before, rooms_.size());
}

void RoomHost::Enter(QnmRoom_Server& room, QnmPlayer_Server& player) {
  // Seating comes first, so that the room text in every event below already shows the newcomer and
  // its seat.
  room.AddPlayer(player);
  rooms_.Refresh(room);
  SendPlayersCustomPropertiesToTeamMates(player);
  Send(player, Keys::OnJoinedRoomSuccess, room.settings.Name);
  Broadcast(room, Keys::OnPlayerEnteredRoom, player.GetPlayerRawData(), &player);
  // A client recognises its own record only in a room text that comes after the join.
  Send(player, Keys::OnMasterClientSwitched, room.master()->GetPlayerRawData());
}

void RoomHost::LeaveRoom(QnmPlayer_Server& player) {
  if (player.room()) Withdraw(player);
  // Sent after the withdrawal, so the player's text no longer marks it as master. A player who was
  // in no room gets the same answer.
  Send(player, Keys::OnLeftRoom, player.GetPlayerRawData());
}

// A derived server can put its own rules on members' writes here and still call
// WriteRoomProperties directly for writes of its own.
void RoomHost::UpdateRoomProperties(QnmPlayer_Server& writer, PropertyTable changes) {
  WriteRoomProperties(*writer.room(), changes);
}

void RoomHost::WriteRoomProperties(QnmRoom_Server& room, const PropertyTable& changes) {
  room.settings.CustomRoomProperties.Merge(changes);
  // Properties choose the pool and show whether the match has started, so writing the start key
  // takes a waiting room out.
  rooms_.Refresh(room);
  Broadcast(room, Keys::OnRoomPropertiesUpdate, kRoomProperties.ToText(changes));
}

bool RoomHost::UpdatePlayerProperties(QnmPlayer_Server& player, PropertyTable changes) {
  // A client sends its whole table back, but the seat is the server's to give.
  changes.Remove(PlayerKeys::kSeat);
  // Both checks come before the merge, so a refused write leaves the table as it was.
  if (!FitsPlayerText(changes) || !HasRoomFor(player.customProperties, changes, kMaxPlayerPropertyBytes)) return false;
  player.customProperties.Merge(changes);
  SendPlayersCustomPropertiesToTeamMates(player);
  return true;
}

// Sends the whole table, not just the changes; outside a room only the player itself receives it.
void RoomHost::SendPlayersCustomPropertiesToTeamMates(const QnmPlayer_Server& player) {
  const std::string properties = kPlayerPropertiesUpdate.ToText(player.customProperties);
  if (player.room()) {
    Broadcast(*player.room(), Keys::OnPlayerPropertiesUpdated, properties);
  } else {
    Send(player, Keys::OnPlayerPropertiesUpdated, properties);
  }
}

bool RoomHost::SetLobby(QnmPlayer_Server& player, const std::string& lobby, bool joined) {
  if (!joined) {
    std::erase(player.Lobbies, lobby);
  } else if (std::ranges::find(player.Lobbies, lobby) == player.Lobbies.end()) {
    // The limits apply to new names only. With 16 lobbies, joining one of them again is still
    // answered with the list, while a seventeenth is refused without an event.
    if (lobby.size() > kMaxNameBytes || player.Lobbies.size() == kMaxLobbies) return false;
    player.Lobbies.push_back(lobby);
  }
  Send(player, joined ? Keys::OnJoinedLobby : Keys::OnLeftLobby, Join(player.Lobbies, "|"));
  return true;
}

void RoomHost::SwitchMaster(QnmRoom_Server& room, int connection_id) {
  const auto heir = std::ranges::find(room.playersInRoom(), connection_id, &QnmPlayer_Server::connectionId);
  if (heir == room.playersInRoom().end()) return;
  // The master plays no part in pooling, so no Refresh is needed.
  room.MasterClientChanged(**heir);
  Broadcast(room, Keys::OnMasterClientSwitched, (*heir)->GetPlayerRawData());
}

void RoomHost::Send(const QnmPlayer_Server& receiver, int key_code, std::string_view content) {
  Deliver(receiver, Event(key_code, content, receiver.room() ? receiver.room()->GetRoomRawData() : ""));
}

void RoomHost::Broadcast(const QnmRoom_Server& room, int key_code, std::string_view content,
                         const QnmPlayer_Server* except) {
  // Built once for all receivers. This and the loop over the members rely on Deliver changing no
  // room.
  const std::string room_text = room.GetRoomRawData();
  for (const QnmPlayer_Server* member : room.playersInRoom()) {
    if (member != except) Deliver(*member, Event(key_code, content, room_text));
  }
}

MessageView RoomHost::Event(int key_code, std::string_view content, std::string_view room_text) {
  return {content, room_text, QnmFields::kServer, QnmFields::kCallbacksChannel, key_code};
}

}  // namespace dicehaven
