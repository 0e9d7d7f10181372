/*
 * Owns a server's rooms by name and keeps the waiting ones findable. Refresh takes a room out of
 * its pool and, if it still waits, files it under its game and its values for the two pool keys.
 * FindRandom looks only in the pools, so a room that changed without a Refresh is still found
 * where it used to belong. A record of each pooled room's position lets it leave without a search.
 */
#include "rooms/room_directory.h"

#include <algorithm>

#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

// The most members with which a room of the game still takes a stranger; no room of an unknown game does.
int MostMembersWhileWaiting(std::string_view game) {
  if (game == kGameName || game == "ClassicFennwick" || game == "RemasteredFennwick") return 1;
  return game == "Brambleton" ? 3 : 0;
}

const std::string& GameOf(const QnmRoom_Server& room) { return room.customProperties().Get(RoomKeys::kMainGame); }

// The stricter of the room's own maximum and the game's limit decides: a Brambleton room with a
// MaxPlayer of 10 waits with one to three members and no longer with four.
bool IsWaiting(const QnmRoom_Server& room) {
  const int members = room.PlayerCount();
  return room.settings.IsOpen && room.settings.IsVisible && members > 0 && members < room.settings.MaxPlayer &&
         members <= MostMembersWhileWaiting(GameOf(room)) && !room.HasStarted();
}

// An expected value must be set in the room and its key must also be listed for the lobby. The
// placeholder, which stands for an empty table, demands nothing.
bool Suits(const QnmRoom_Server& room, const std::string& game, const PropertyTable& expected) {
  const std::vector<std::string>& listed = room.settings.CustomPropertiesForLobby;
  return GameOf(room) == game && std::ranges::all_of(expected, [&](const PropertyTable::Entry& entry) {
           if (entry.first == kPlaceholder) return true;
           const std::string* value = room.customProperties().Find(entry.first);
           return value && *value == entry.second && std::ranges::find(listed, entry.first) != listed.end();
         });
}

constexpr const char* kPoolKeys[] = {RoomKeys::kGameVariant, RoomKeys::kJoinable};

// Rooms and searches both build the name here, with the keys in the same order, so equal values
// lead to the same pool.
std::string PoolName(std::string game, const PropertyTable& properties) {
  for (const char* key : kPoolKeys) game.append(kRoomProperties.between_entries).append(properties.Get(key));
  return game;
}

// A search that leaves out one of these keys can match rooms in several pools, so it has to go
// through them all.
bool NamesAPool(const PropertyTable& expected) {
  return std::ranges::all_of(kPoolKeys, [&expected](const char* key) { return expected.Has(key); });
}

}  // namespace

QnmRoom_Server& RoomDirectory::Create(RoomSettings settings, QnmPlayer_Server& creator) {
  for (int attempt = 1; rooms_.contains(settings.Name); ++attempt) settings.Name += std::to_string(attempt);
  // The map copies the name as its key here, before the settings are moved into the room.
  std::unique_ptr<QnmRoom_Server>& room = rooms_[settings.Name];
  room = std::make_unique<QnmRoom_Server>(std::move(settings), creator);
  Refresh(*room);
  return *room;
}

void RoomDirectory::Remove(QnmRoom_Server& room) {
  // The pools hold plain pointers, so the room must be out of them before it is destroyed.
  LeavePool(room);
  rooms_.erase(rooms_.find(room.settings.Name));
}

void RoomDirectory::RemoveIf(const std::function<bool(const QnmRoom_Server&)>& doomed) {
  for (auto next = rooms_.begin(); next != rooms_.end();) {
    // The iterator moves on first, because Remove erases the entry it would otherwise stand on.
    QnmRoom_Server& room = *(next++)->second;
    if (doomed(room)) Remove(room);
  }
}

void RoomDirectory::Refresh(QnmRoom_Server& room) {
  LeavePool(room);
  if (!IsWaiting(room)) return;
  std::string name = PoolName(GameOf(room), room.customProperties());
  Pool& pool = pools_[name];
  places_[&room] = {std::move(name), pool.size()};
  pool.push_back(&room);
}

QnmRoom_Server* RoomDirectory::Find(const std::string& name) const {
  const auto room = rooms_.find(name);
  return room == rooms_.end() ? nullptr : room->second.get();
}

QnmRoom_Server* RoomDirectory::FindRandom(const std::string& game, const PropertyTable& expected,
                                          RandomSource& random) const {
  const auto suits = [&](const QnmRoom_Server* room) { return Suits(*room, game, expected); };
  Pool candidates;
  const auto gather = [&](const Pool& pool) { std::ranges::copy_if(pool, std::back_inserter(candidates), suits); };

  if (!NamesAPool(expected)) {
    for (const auto& [name, pool] : pools_) gather(pool);
  } else if (const auto pool = pools_.find(PoolName(game, expected)); pool != pools_.end()) {
    // For the game's own searches every room of the pool suits, so the first draw settles it.
    if (QnmRoom_Server* drawn = random.Pick(pool->second); suits(drawn)) return drawn;
    // The room drawn missed some expectation, so the choice is repeated among only those that
    // suit.
    gather(pool->second);
  }
  return candidates.empty() ? nullptr : random.Pick(candidates);
}

// Fills the gap with the pool's last room instead of shifting the rest: removing A from [A, B, C]
// gives [C, B], and C's recorded index becomes 0.
void RoomDirectory::LeavePool(const QnmRoom_Server& room) {
  const auto place = places_.find(&room);
  if (place == places_.end()) return;
  const auto& [name, index] = place->second;
  Pool& pool = pools_.at(name);
  pool[index] = pool.back();
  places_.at(pool.back()).index = index;
  pool.pop_back();
  // The name lives in the place record, so the pool is erased before the record.
  if (pool.empty()) pools_.erase(name);
  places_.erase(place);
}

}  // namespace dicehaven
