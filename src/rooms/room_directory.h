#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/random.h"
#include "rooms/room_records.h"

namespace dicehaven {

// A server's rooms. Those waiting for a player are also kept in pools by what the game's searches ask for, so that
// finding one costs the same among five rooms as among five thousand.
class RoomDirectory {
 public:
  // A name that is taken grows until it is free: N, N1, N12, N123.
  QnmRoom_Server& Create(RoomSettings settings, QnmPlayer_Server& creator);
  void Remove(QnmRoom_Server& room);
  void RemoveIf(const std::function<bool(const QnmRoom_Server&)>& doomed);
  // Must follow every change of a room's settings or members.
  void Refresh(QnmRoom_Server& room);

  size_t size() const { return rooms_.size(); }
  // Null when no room has the name.
  QnmRoom_Server* Find(const std::string& name) const;
  // Any waiting room of the game that lists and has every expected property, each with the same chance; or null.
  QnmRoom_Server* FindRandom(const std::string& game, const PropertyTable& expected, RandomSource& random) const;

 private:
  using Pool = std::vector<QnmRoom_Server*>;
  struct PlaceInPool {
    std::string pool;
    size_t index;
  };

  void LeavePool(const QnmRoom_Server& room);

  std::unordered_map<std::string, std::unique_ptr<QnmRoom_Server>> rooms_;
  std::unordered_map<std::string, Pool> pools_;
  std::unordered_map<const QnmRoom_Server*, PlaceInPool> places_;
};

}  // namespace dicehaven
