#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The five reward cards of the box panel, by the id of the sub-loot each one shows (0 to 4). A card enters itself when
// its view starts and leaves when it goes; when a box opens, the box's systems make each card the listener of the
// sub-loot entity with its id.
class SubLootCards {
 public:
  static void Enter(int id, const ecs::Listener& card);
  static void Leave(const ecs::Listener& card);
  // Null while no card has that id.
  static const ecs::Listener* Find(int id);
};

}  // namespace dicehaven
