#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "rules/place.h"

// What the checkers' systems do to the pointers.
namespace dicehaven {

class Board;

// Sets the pointers' counts and owners from the board: those whose piles differ from `before`'s, or every one.
void CountCheckersOnPointers(const Board* before = nullptr);

// Makes `checker` the selected one and lights its destinations.
void Select(GameEntity& checker, const std::vector<Place>& destinations);
void DropSelection();

}  // namespace dicehaven
