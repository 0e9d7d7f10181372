#pragma once

#include "rules/place.h"
#include "values/flow_types.h"

namespace dicehaven {

// Seconds to answer a request. The one who was asked has less, so that a last-moment answer still arrives in time.
constexpr float RematchWindow(RematchState state) { return state == RematchState::RequestSent ? 15 : 14; }

// In the present series.
int WonMatches(Seat seat);

// While a side's farewell is on its way to the score screen or stands by its card.
bool AFarewellIsSaid();

}  // namespace dicehaven
