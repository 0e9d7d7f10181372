#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/random.h"
#include "protocol/frames.h"
#include "protocol/key_codes.h"
#include "rooms/room_directory.h"

namespace dicehaven {

// How room requests are answered, written once for the in-process server and the network server. A server derives
// from it, owns the player records (so it handles the UniqueId request itself), and says how an event reaches a
// player and what becomes of a room that somebody leaves. It may override the other steps to add its own rules.
class RoomHost {
 public:
  explicit RoomHost(RandomSource& random) : random_(random) {}
  virtual ~RoomHost() = default;

  // Answers one request; a key code it does not know is ignored. Returns false, with nothing changed, for a request
  // that does not read, would corrupt a record text or would make one too long.
  [[nodiscard]] bool Handle(QnmPlayer_Server& sender, const QnmNetworkMessage& request);

  const RoomDirectory& Rooms() const { return rooms_; }

 protected:
  // Must not change any room or player before it returns.
  virtual void Deliver(const QnmPlayer_Server& receiver, const MessageView& event) = 0;
  // Takes a member out of its room, because it asked to leave or is entering another.
  virtual void Withdraw(QnmPlayer_Server& member) = 0;

  virtual void CreateRoom(QnmPlayer_Server& creator, RoomOptions options);
  // Asked at a join by name, of an open room of the player's game.
  virtual bool Admits(const QnmRoom_Server&, const QnmPlayer_Server&) const { return true; }
  virtual void AppendPlayerToRandomRoom(QnmPlayer_Server& player, const PropertyTable& expected);
  // Seats a player who is in no room, and tells everyone.
  virtual void Enter(QnmRoom_Server& room, QnmPlayer_Server& player);
  virtual void LeaveRoom(QnmPlayer_Server& player);
  // A member's write, already found to be well formed.
  virtual void UpdateRoomProperties(QnmPlayer_Server& writer, PropertyTable changes);
  virtual bool MayPause(const QnmPlayer_Server&) const { return true; }
  // How long a room lives, counted from its making, before a random join forgets it with the empty ones; none for a
  // server that ends its rooms itself.
  virtual std::optional<std::chrono::steady_clock::duration> RoomLifetime() const { return std::nullopt; }
  // A member's message to the others.
  virtual void Relay(QnmPlayer_Server& sender, const std::string& content) {
    Broadcast(*sender.room(), QnmKeyCodes::InRoomMessage, content, &sender);
  }

  // Stores the changes and echoes them to every member.
  void WriteRoomProperties(QnmRoom_Server& room, const PropertyTable& changes);
  // An event with the text of the receiver's room.
  void Send(const QnmPlayer_Server& receiver, int key_code, std::string_view content);
  void Broadcast(const QnmRoom_Server& room, int key_code, std::string_view content,
                 const QnmPlayer_Server* except = nullptr);
  static MessageView Event(int key_code, std::string_view content, std::string_view room_text = {});

  RoomDirectory rooms_;

 private:
  bool HandleInRoom(QnmPlayer_Server& sender, QnmRoom_Server& room, const QnmNetworkMessage& request);
  void AppendPlayerToSpecificRoom(QnmPlayer_Server& player, const std::string& name);
  bool UpdatePlayerProperties(QnmPlayer_Server& player, PropertyTable changes);
  void SendPlayersCustomPropertiesToTeamMates(const QnmPlayer_Server& player);
  bool SetLobby(QnmPlayer_Server& player, const std::string& lobby, bool joined);
  void SwitchMaster(QnmRoom_Server& room, int connection_id);
  void ForgetStaleRooms(std::chrono::steady_clock::duration lifetime);

  RandomSource& random_;
  bool paused_ = false;
};

}  // namespace dicehaven
