#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/record_texts.h"

// The room and its members as this client last heard of them. Records are shared: whoever keeps one sees it change.
namespace dicehaven {

class QnmPlayer {
 public:
  explicit QnmPlayer(PlayerText text) { SetPlayerData(std::move(text)); }

  // Takes over what the server says, and hands changed properties to the player's seat in the match.
  void SetPlayerData(PlayerText text);

  const PropertyTable& CustomProperties() const { return *customProperties; }
  // Of the local player: changes the record at once and tells the server.
  void SetCustomProperties(const PropertyTable& changes);

  std::string uniqueId;
  int connectionId = 0;
  bool isMaster = false;
  // Set by the first room text after the join.
  bool isLocal = false;
  // Never null; the seat's CustomProperties component may hold the same table.
  std::shared_ptr<PropertyTable> customProperties;
};

class QnmRoom {
 public:
  explicit QnmRoom(std::string name) : Name(std::move(name)) {}

  // Takes over what the server says. Members are matched by connection and never removed.
  void SetRoomData(RoomText text);

  // Asks the server. The record changes, and OnQnRoomPropertiesUpdate is raised, only when the echo arrives.
  void SetCustomProperties(const PropertyTable& changes) const;

  // These tell the server and change the record at once.
  void SetOpen(bool open);
  void SetVisible(bool visible);
  void SetMaxPlayers(int count);
  void RemovePlayer(const QnmPlayer& member);

  int PlayerCount() const { return static_cast<int>(playersInRoom.size()); }
  // The first member with this id, or null.
  std::shared_ptr<QnmPlayer> FindPlayer(std::string_view unique_id) const;

  std::string Name;
  std::vector<std::shared_ptr<QnmPlayer>> playersInRoom;
  bool IsOpen = true;
  bool IsVisible = true;
  int maxPlayers = 2;
  PropertyTable customProperties;
  std::vector<std::string> PropertiesListedInLobby;
};

}  // namespace dicehaven
