/*
 * Keeps one player entity per seat and fills the seats from the room. Joining destroys the old
 * seats, makes empty ones, then seats the members and after them the computers; somebody who
 * enters later takes a seat that exists already. The `Player` flag of the new entities sets off
 * the follow-up work: finding the local player's seat, numbering the seats and attaching their
 * listeners. The `Self` flag that comes out of this lets the room's master make the room visible.
 */
#include "match/flow/seats.h"

#include <array>

#include "app/game_controller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "match/flow/flow_features.h"
#include "match/flow/player_view.h"
#include "match/match_room.h"
#include "match/match_systems.h"
#include "protocol/property_keys.h"

namespace dicehaven {
namespace {

GameGroup Players() { return Game().GetGroup(GameMatcher::Player); }

// Nothing for a spectator, who needs no entity.
std::optional<Seat> SeatIn(std::string_view id) { return SeatWithId(ParseInt(id).value_or(0)); }
std::optional<Seat> SeatOfMember(const QnmPlayer& member) {
  return SeatIn(member.CustomProperties().Get(PlayerKeys::kSeat));
}

// The seat's entity must exist, as it is dereferenced unchecked. The join makes all seats before
// it fills them, and the system for later arrivals looks the seat up first.
void Occupy(Seat seat, int connection_id, PlayerController controller) {
  GameEntity& player = *PlayerAt(seat);
  player.ReplaceConnectionState(PlayerConnectionState::Connected);
  player.ReplaceConnectionId(connection_id);
  player.ReplaceController(controller);
}

void SeatMember(const QnmPlayer& member, Seat seat, PlayerController controller) {
  Occupy(seat, member.connectionId, controller);
  // After a reconnect no later event would bring them.
  PlayerAt(seat)->ReplaceCustomProperties(member.customProperties);
}

class CreateAndEditPlayersWithJoinRoomSystem final : public GameReactiveSystem {
 public:
  explicit CreateAndEditPlayersWithJoinRoomSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnJoinedRoom)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    const QnmRoom* room = DizozezaMirror::CurrentRoom();
    // Without a room the old seats stay as they are.
    if (!room) return;
    // A rejoin makes the seats anew, and the doubling cube stays with whoever held it; a new match hands it out again.
    std::array<bool, std::size(kSeats)> holds_cube{};
    // Has to be read before the seats are destroyed below. Seat ids count from 1 and the array
    // from 0, so seat 1 uses slot 0.
    for (const Seat seat : kSeats) holds_cube[SeatId(seat) - 1] = PlayerAt(seat) && PlayerAt(seat)->isDoublingCube();
    // The seats of a reset that is under way are no players any more, but still hold their unique flags.
    Log::Info("#Destroy# player{}", game.GetGroup(GameMatcher::Player).Count());
    Log::Info("#Destroy# self{}", game.GetGroup(GameMatcher::Self).Count());
    game.GetGroup(
            GameMatcher::AnyOf(GameMatcher::Player, GameMatcher::Self, GameMatcher::Player1, GameMatcher::Player2))
        .DestroyAll();
    // A new seat is disconnected and has no controller, so one that nobody takes below counts as
    // away.
    for (const Seat seat : kSeats) CreateEmptySeat(seat).isDoublingCube(holds_cube[SeatId(seat) - 1]);

    for (const auto& member : room->playersInRoom) {
      Log::Warning("Creating player join room 52");
      // Holding a seat is not enough to play it: a member whose type is anything but "Player" is
      // seated as a spectator.
      const bool plays = member->CustomProperties().Get(PlayerKeys::kType) == "Player";
      if (const auto seat = SeatOfMember(*member))
        SeatMember(*member, *seat, plays ? PlayerController::Player : PlayerController::Spectator);
    }
    // Runs after the members, so a seat listed here ends up with the computer even if a member
    // names it too. Both properties hold seat ids joined by "_" and are treated alike: "2" gives
    // seat 2 a bot with the connection id 100,000,002.
    for (const char* key : {RoomKeys::kBotData, RoomKeys::kFakePlayerData}) {
      for (const std::string& id : Split(room->customProperties.Get(key), "_")) {
        if (const auto seat = SeatIn(id)) Occupy(*seat, kComputerConnectionBase + SeatId(*seat), PlayerController::Bot);
      }
    }
  }

  GameEntity& CreateEmptySeat(Seat seat) {
    GameEntity& player = game.CreateEntity();
    player.isPlayer(true);
    // `PlayerAt` reads the id of the players it searches, so the id must be there before the next
    // lookup. A connection id is added only by `Occupy`, which is why `TakeOwnSeat` asks whether
    // there is one.
    player.AddId(SeatId(seat));
    player.AddConnectionState(PlayerConnectionState::Disconnected);
    player.AddController(PlayerController::None);
    return player;
  }
};

// A seat outlives its player: the room client reports a loss through `ConnectionState`.
class CreateAndEditPlayersWithOnPlayerEnteredOrLeftRoomSystem final : public GameReactiveSystem {
 public:
  explicit CreateAndEditPlayersWithOnPlayerEnteredOrLeftRoomSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnPlayerEnteredRoom),
                           Added(GameMatcher::OnQnPlayerLeftRoom)) {}

 private:
  void Execute(GameEntity& event) override {
    // Entering and leaving both end the loading state; only an entry goes on to seat somebody.
    core.isGlobalLoading(false);
    if (!event.hasOnQnPlayerEnteredRoom()) return;
    // Only the newcomer: the room's record still lists those who have left.
    const QnmPlayer& member = *event.onQnPlayerEnteredRoom().newPlayer;
    // The seat may have no entity, for example while a reset is under way, and the newcomer is
    // then not seated here.
    if (const auto seat = SeatOfMember(member); seat && PlayerAt(*seat))
      SeatMember(member, *seat, PlayerController::Player);
  }
};

struct NewPlayerSystem : FlagSystem {
  explicit NewPlayerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Player) {}
};

class AddSelfAndSitPosToPlayerSystem final : public NewPlayerSystem {
 public:
  using NewPlayerSystem::NewPlayerSystem;

 private:
  // Takes the batch as a whole, since one wait serves all the new seats. A wait left from an
  // earlier join is stopped first, so that two never run side by side.
  void ExecuteBatch(Batch<GameEntity>) override {
    // The room names the local player only with the event that follows the join.
    waiting_.Stop();
    waiting_ = GameController::instance->When(
        [] { return DizozezaMirror::InRoom() && DizozezaMirror::LocalPlayer().isLocal; }, TakeOwnSeat);
  }

  // Kept so that the next batch of new seats can cancel the wait.
  RoutineHandle waiting_;
};

struct CreatePlayer1AndPlayer2System final : NewPlayerSystem {
  using NewPlayerSystem::NewPlayerSystem;
  void Execute(GameEntity& player) override {
    SeatOf(player) == Seat::One ? player.isPlayer1(true) : player.isPlayer2(true);
  }
};

struct AddListenersToPlayersSystem final : NewPlayerSystem {
  using NewPlayerSystem::NewPlayerSystem;
  // A rejoin replaces the entities, so the seat's card has to listen to the new one again.
  void Execute(GameEntity& player) override { player.Listen(PlayersService::instance->CardOf(SeatOf(player))); }
};

// A room is made invisible, so that nobody joins before its maker is seated. One that random joins cannot take, as an
// invited friend's, stays so.
struct MakeRoomVisibleAsMasterWithSelfSystem final : GameReactiveSystem {
  explicit MakeRoomVisibleAsMasterWithSelfSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Self)) {}
  bool Filter(const GameEntity& player) const override {
    // Any text other than "0", an empty one included, lets the room be shown.
    return player.isSelf() && DizozezaMirror::InRoom() && IsRoomMaster() &&
           DizozezaMirror::RoomProperties().Get(RoomKeys::kJoinable) != "0";
  }
  void Execute(GameEntity&) override { DizozezaMirror::CurrentRoom()->SetVisible(true); }
};

}  // namespace

GameEntityRef PlayerAt(Seat seat) {
  return Players().Find([=](const GameEntity& player) { return player.id().id == SeatId(seat); });
}

// Finds the seat by connection id, which `Occupy` must have set before. Without a match, as for
// somebody who holds no seat, neither `Self` nor the sitting positions change.
void TakeOwnSeat() {
  const GameEntityRef self = Players().Find([](const GameEntity& player) {
    return player.hasConnectionId() && player.connectionId().id == DizozezaMirror::LocalPlayer().connectionId;
  });
  if (!self) return;
  // Comes before the loop, which reads the flag to put the own seat on the right and the other on
  // the left.
  self->isSelf(true);
  for (GameEntity& player : Players())
    player.ReplaceSitPos(player.isSelf() ? PlayerSitPosition::Right : PlayerSitPosition::Left);
}

bool AnySeatHasBot() {
  return Players().Any([](const GameEntity& player) { return player.hasBot(); });
}

// A seat with a bot does not count, whatever its connection state says.
bool AnySeatIsAway() {
  return Players().Any([](const GameEntity& player) {
    return player.connectionState().State == PlayerConnectionState::Disconnected && !player.hasBot();
  });
}

BackgammonPlayersFeature::BackgammonPlayersFeature(Contexts& contexts) : Feature("PlayersFeature") {
  Add<CreateAndEditPlayersWithJoinRoomSystem>(contexts);
  Add<CreateAndEditPlayersWithOnPlayerEnteredOrLeftRoomSystem>(contexts);
  Add<AddSelfAndSitPosToPlayerSystem>(contexts);
  Add<CreatePlayer1AndPlayer2System>(contexts);
  Add<AddListenersToPlayersSystem>(contexts);
  Add<MakeRoomVisibleAsMasterWithSelfSystem>(contexts);
}

}  // namespace dicehaven
