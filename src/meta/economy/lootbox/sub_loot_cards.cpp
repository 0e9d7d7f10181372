/*
 * Keeps the cards in one list shared by the whole program, as ids with pointers it does not own,
 * so a card must leave before it is destroyed.
 */
#include "meta/economy/lootbox/sub_loot_cards.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dicehaven {
namespace {

std::vector<std::pair<int, const ecs::Listener*>>& Cards() {
  static std::vector<std::pair<int, const ecs::Listener*>> cards;
  return cards;
}

}  // namespace

void SubLootCards::Enter(int id, const ecs::Listener& card) {
  // Removing the old entry first lets a card enter again under another id without being listed
  // twice.
  Leave(card);
  Cards().emplace_back(id, &card);
}

void SubLootCards::Leave(const ecs::Listener& card) {
  std::erase_if(Cards(), [&](const auto& entry) { return entry.second == &card; });
}

const ecs::Listener* SubLootCards::Find(int id) {
  const auto found = std::ranges::find(Cards(), id, &std::pair<int, const ecs::Listener*>::first);
  return found == Cards().end() ? nullptr : found->second;
}

}  // namespace dicehaven
