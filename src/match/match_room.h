#pragma once

#include <optional>
#include <string>

#include "ecs/ecs.h"
#include "net/client/room_client.h"
#include "protocol/property_keys.h"
#include "rules/place.h"

// The questions that every part of a match asks of its room and its seats.
namespace dicehaven {

bool IsRoomMaster();
// Empty before the first login.
std::string OwnBackendId();
// The id on a seat's card; the local player's own when it has none.
std::string UniqueIdOf(const GameEntity& player);

// Nothing for a spectator, and outside a match.
std::optional<Seat> OwnSeat();
// The id that the server wrote on the card of the seat across the board: the only player whose in-room messages of
// gifts, reports and friend requests count. Nothing while nobody sits there; the computer has a card of its own.
std::optional<std::string> OpponentSeatId();
// Nothing before the first turn.
std::optional<Seat> SeatOnTurn();
bool IsOwnTurn();

Seat OwnerOf(const GameEntity& checker);

}  // namespace dicehaven
