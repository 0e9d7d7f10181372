#pragma once

#include "ecs/ecs.h"
#include "rules/place.h"

namespace dicehaven {

// The connection id of a seat that the computer plays is its seat id plus this.
inline constexpr int kComputerConnectionBase = 100'000'000;

// None outside a room, and once the reset has begun.
GameEntityRef PlayerAt(Seat seat);
inline Seat SeatOf(const GameEntity& player) { return SeatWithId(player.id().id).value(); }
// Marks the seat of the connection that the room gave the local player; nothing when no seat has it.
void TakeOwnSeat();
// Also a computer that passes for a person.
bool AnySeatHasBot();
// Empty, or held by a person who has lost the connection.
bool AnySeatIsAway();

}  // namespace dicehaven
