#pragma once

#include "protocol/property_table.h"

namespace dicehaven {

// The player properties by which the others in a room see this player: looks, standing, name and id.
PropertyTable LocalPlayerCard();

}  // namespace dicehaven
