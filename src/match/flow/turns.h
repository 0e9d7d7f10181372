#pragma once

#include "ecs/ecs.h"
#include "rules/place.h"

namespace dicehaven {

bool IsComputersTurn();
// This client plays the seat on turn: it is the local player's or the computer's.
bool OwnsTheTurn();
// Moves `Turn` to that seat, as the room's "Turn" does.
void GiveTurnTo(Seat seat);

// The turn passes when this countdown runs out. A running one starts again.
void StartChangeTurnTimer(float seconds);
// The same once the last die is used: long enough for a person to undo, short for the computer and at turbo tables.
void StartChangeTurnTimerIfPlayedOut();

// As the master: the next round begins in that many seconds.
void WriteRoundStart(int seconds, PropertyTable also = {});

}  // namespace dicehaven
