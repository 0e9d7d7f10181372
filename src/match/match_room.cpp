/*
 * Answers questions about seats and turns from the current entities and the room mirror; nothing
 * is cached. A seat is found by the id on a player's entity. A missing entity, or one without an
 * id, gives no seat, and that empty answer is handed on to the caller.
 */
#include "match/match_room.h"

#include "match/flow/seats.h"

namespace dicehaven {
namespace {

std::optional<Seat> SeatOf(const GameEntityRef& player) {
  return player && player->hasId() ? SeatWithId(player->id().id) : std::nullopt;
}

}  // namespace

bool IsRoomMaster() { return DizozezaMirror::InRoom() && DizozezaMirror::LocalPlayer().isMaster; }

std::string OwnBackendId() {
  const CoreEntityRef backend = Core().backendEntity();
  return backend && backend->hasBackendId() ? backend->backendId().value : "";
}

std::string UniqueIdOf(const GameEntity& player) {
  const bool is_named = player.hasCustomProperties() && player.customProperties().hash->Has(PlayerKeys::kUniqueId);
  return is_named ? player.customProperties().hash->Get(PlayerKeys::kUniqueId) : OwnBackendId();
}

std::optional<Seat> OwnSeat() { return SeatOf(Game().selfEntity()); }

std::optional<std::string> OpponentSeatId() {
  const std::optional<Seat> own = OwnSeat();
  if (!own) return std::nullopt;
  const GameEntityRef rival = PlayerAt(Rival(*own));
  if (!rival || !rival->hasCustomProperties() || !rival->customProperties().hash->Has(PlayerKeys::kUniqueId))
    return std::nullopt;
  return rival->customProperties().hash->Get(PlayerKeys::kUniqueId);
}

std::optional<Seat> SeatOnTurn() { return SeatOf(Game().turnEntity()); }

// Two empty optionals compare equal, so without the first test a spectator would be on turn before
// the first turn.
bool IsOwnTurn() { return OwnSeat() && OwnSeat() == SeatOnTurn(); }

// The owner id must belong to a seat: value() throws on an empty answer.
Seat OwnerOf(const GameEntity& checker) { return SeatWithId(checker.ownerId().playerId).value(); }

}  // namespace dicehaven
