#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/record_texts.h"

// A room server's records of its players and rooms. A player is in at most one room, and a room with members has
// exactly one master.
namespace dicehaven {

class QnmRoom_Server;

// One registered client. It must have left its room before it is destroyed.
class QnmPlayer_Server {
 public:
  QnmPlayer_Server(std::string unique_id, int connection_id, std::string game);
  QnmPlayer_Server(const QnmPlayer_Server&) = delete;
  QnmPlayer_Server& operator=(const QnmPlayer_Server&) = delete;

  // Null outside a room.
  QnmRoom_Server* room() const { return room_; }
  bool MasterClient() const;
  std::string GetPlayerRawData() const;

  const std::string uniqueId;
  const int connectionId;
  const std::string GameMode;
  PropertyTable customProperties;
  std::vector<std::string> Lobbies;
  std::string LastOpponentPlayfabId = "Null";

 private:
  friend QnmRoom_Server;

  QnmRoom_Server* room_ = nullptr;
};

class QnmRoom_Server {
 public:
  // The creator, who must be in no room, becomes its master on seat 1.
  QnmRoom_Server(RoomSettings settings, QnmPlayer_Server& creator);
  QnmRoom_Server(const QnmRoom_Server&) = delete;
  QnmRoom_Server& operator=(const QnmRoom_Server&) = delete;
  // Its members are then in no room.
  ~QnmRoom_Server();

  // In order of joining.
  const std::vector<QnmPlayer_Server*>& playersInRoom() const { return members_; }
  int PlayerCount() const { return static_cast<int>(members_.size()); }
  // Seats a player who is in no room, in place of a member with the same id or connection. A room that fills up turns
  // invisible.
  void AddPlayer(QnmPlayer_Server& player);
  // The seat stays reserved. A leaving master's role goes to the oldest member.
  void RemovePlayer(QnmPlayer_Server& member);

  // Null in an empty room.
  QnmPlayer_Server* master() const { return master_; }
  void MasterClientChanged(QnmPlayer_Server& member) { master_ = &member; }

  // The seat of a member or of a former one.
  std::optional<int> SeatOf(std::string_view unique_id) const;
  void FreeSeat(const std::string& unique_id) { seats_.erase(unique_id); }
  // The seats that the room's properties give to bots and fake players.
  std::vector<int> ComputerSeats() const;

  const PropertyTable& customProperties() const { return settings.CustomRoomProperties; }
  bool HasStarted() const { return customProperties().Has(RoomKeys::kStart); }
  std::string GetRoomRawData() const;

  // After changing these or the members, call RoomDirectory::Refresh. The name must stay.
  RoomSettings settings;
  const std::string game;
  std::chrono::steady_clock::time_point creationDateTime = std::chrono::steady_clock::now();

 private:
  void AssignIdToPlayer(QnmPlayer_Server& member);
  std::optional<int> LowestFreeSeat() const;

  std::vector<QnmPlayer_Server*> members_;
  QnmPlayer_Server* master_ = nullptr;
  std::map<std::string, int, std::less<>> seats_;
};

}  // namespace dicehaven
