/*
 * Keeps the client's copy of a room and its members in step with the server. Room texts flow in
 * through SetRoomData, which updates each member through SetPlayerData, and that in turn passes
 * properties on to the seats of the match. Changes made by the game flow out as requests through
 * DizozezaMirror, which picks the server.
 */
#include "net/client/room_copy.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "ecs/ecs.h"
#include "net/client/room_client.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

void UpdatePlayerPropertiesOnMatchPlayer(const QnmPlayer& player) {
  for (GameEntity& seat : Game().GetGroup(GameMatcher::Player)) {
    if (!seat.hasConnectionId() || seat.connectionId().id != player.connectionId) continue;
    // A seat that already holds all these entries is skipped, so a room text that changes nothing
    // does not replace the component.
    if (seat.hasCustomProperties() && seat.customProperties().hash->Includes(player.CustomProperties())) continue;
    seat.ReplaceCustomProperties(player.customProperties);
  }
}

void SendForRoom(int key_code, std::string content) {
  DizozezaMirror::SendMessageToTheServer(
      {std::move(content), QnmFields::kRequest, "", QnmFields::kGlobalChannel, key_code});
}

}  // namespace

void QnmPlayer::SetPlayerData(PlayerText text) {
  uniqueId = std::move(text.uniqueId);
  connectionId = text.connectionId;
  isMaster = text.isMaster;
  if (DizozezaMirror::IsLocalPlayer(*this)) isLocal = true;
  // A new table and not a merge: entries missing from the server's text disappear, and a holder of
  // the old table keeps the old values.
  customProperties = std::make_shared<PropertyTable>(std::move(text.properties));
  UpdatePlayerPropertiesOnMatchPlayer(*this);
}

void QnmPlayer::SetCustomProperties(const PropertyTable& changes) {
  // The whole table is sent after the merge, not just the changes.
  customProperties->Merge(changes);
  // Without a connection this is dropped, and the properties go out with the identity when there is one.
  DizozezaMirror::SendMessageToTheServer({kPlayerPropertiesUpdate.ToText(*customProperties), QnmFields::kRequest,
                                          uniqueId, QnmFields::kGlobalChannel, QnmKeyCodes::UpdatePlayerProperties});
}

void QnmRoom::SetRoomData(RoomText text) {
  Name = std::move(text.settings.Name);
  IsOpen = text.settings.IsOpen;
  IsVisible = text.settings.IsVisible;
  maxPlayers = text.settings.MaxPlayer;
  customProperties = std::move(text.settings.CustomRoomProperties);
  PropertiesListedInLobby = std::move(text.settings.CustomPropertiesForLobby);

  for (PlayerText& member : text.members) {
    // If the list holds connection 4 and the text names 4 and 9, then 4 is updated in place, so
    // pointers to it stay good, and 9 is appended.
    const auto known = std::ranges::find(playersInRoom, member.connectionId, &QnmPlayer::connectionId);
    if (known == playersInRoom.end()) {
      playersInRoom.push_back(std::make_shared<QnmPlayer>(std::move(member)));
    } else {
      (*known)->SetPlayerData(std::move(member));
    }
  }
}

void QnmRoom::SetCustomProperties(const PropertyTable& changes) const {
  Log::Info("setting room props:");
  for (const auto& [key, value] : changes) Log::Info("{} {}", key, value);

  // Only the changed entries are sent, unlike a player's properties.
  SendForRoom(QnmKeyCodes::UpdateRoomProperties, kRoomProperties.ToText(changes));
}

void QnmRoom::SetOpen(bool open) {
  SendForRoom(QnmKeyCodes::MakeRoomOpen, BoolText(open));
  IsOpen = open;
}

void QnmRoom::SetVisible(bool visible) {
  SendForRoom(QnmKeyCodes::MakeRoomVisible, BoolText(visible));
  IsVisible = visible;
}

void QnmRoom::SetMaxPlayers(int count) {
  SendForRoom(QnmKeyCodes::RoomMaxPlayers, std::to_string(count));
  maxPlayers = count;
}

void QnmRoom::RemovePlayer(const QnmPlayer& member) {
  // Compares addresses, so a separate record of the same player is not found and nothing is sent.
  const auto record = std::ranges::find_if(playersInRoom, [&](const auto& listed) { return listed.get() == &member; });
  if (record == playersInRoom.end()) return;
  // Sent before the erase, which may destroy the record that the argument refers to.
  SendForRoom(QnmKeyCodes::KickFromRoom, std::to_string(member.connectionId));
  playersInRoom.erase(record);
}

std::shared_ptr<QnmPlayer> QnmRoom::FindPlayer(std::string_view unique_id) const {
  const auto member = std::ranges::find(playersInRoom, unique_id, &QnmPlayer::uniqueId);
  return member == playersInRoom.end() ? nullptr : *member;
}

}  // namespace dicehaven
