#include <benchmark/benchmark.h>

#include <deque>

#include "protocol/key_codes.h"
#include "rooms/room_directory.h"

namespace dicehaven {
namespace {

// A guest finds one of the waiting rooms, sits down, is sent the room's text, and leaves it waiting again.
void JoinARandomRoom(benchmark::State& state) {
  const PropertyTable terms = {
      {RoomKeys::kMainGame, kGameName}, {RoomKeys::kGameVariant, "V+N"}, {RoomKeys::kJoinable, "1"}};
  std::deque<QnmPlayer_Server> hosts;
  QnmPlayer_Server guest("guest", 0, kGameName);
  RoomDirectory rooms;
  for (int i = 1; i <= state.range(0); ++i) {
    rooms.Create({.Name = std::to_string(i),
                  .CustomRoomProperties = terms,
                  .CustomPropertiesForLobby = {RoomKeys::kMainGame, RoomKeys::kGameVariant, RoomKeys::kJoinable}},
                 hosts.emplace_back(std::to_string(i), i, kGameName));
  }

  RandomSource random(1);
  for (auto _ : state) {
    QnmRoom_Server& room = *rooms.FindRandom(guest.GameMode, terms, random);
    room.AddPlayer(guest);
    rooms.Refresh(room);
    benchmark::DoNotOptimize(room.GetRoomRawData());
    room.RemovePlayer(guest);
    rooms.Refresh(room);
  }
}
BENCHMARK(JoinARandomRoom)->Arg(50)->Arg(5000);

}  // namespace
}  // namespace dicehaven
