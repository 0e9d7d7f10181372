#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "match/rules/place.h"

// What the checkers' systems do to the pointers.
namespace dicehaven {

// Sets every pointer's count and owner from the board, changed or not.
void CountCheckersOnPointers();

// Makes `checker` the selected one and lights its destinations.
void Select(GameEntity& checker, const std::vector<Place>& destinations);
void DropSelection();

}  // namespace dicehaven
