#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The player's boxes, normal and legendary, and the opening of one, from the press to the reset.
//
// The stock is `NumberOfOwnedLootBoxes`: whoever grants boxes replaces it with the new counts. Every change is kept on
// the device and uploaded as the statistics "Lootbox" and "Lootbox_Legendary", marked until the backend has it; while
// the mark stands the backend's counts do not overwrite the device's, and they are sent again at the next read.
//
// An opening is a chain of components:
//
//   OnLootBoxClicked   the panel asks for a box of a grade; dropped while another is asked for or open
//   GiveLoot           the backend took the lowered count; the panel plays the box's opening
//   LootAnimationDone  the panel's opening ended; it carries `LootTypeQuality`
//   Loot               the open box; five `SubLoot` entities follow, each with the listener of its card
//                      (`SubLootCards`), and `LootBoxService` draws their `LootType`s one by one
//   OnSubLootBoxClicked, SubLootOpened
//                      a card was tapped, and has turned
//   LootReadyToReset   every card is open; the panel offers the next step
//   ResetLootBox       the next step: the box and its cards go
//
// What a card gives when it is drawn (items, their pieces or the coins of a repeat, boxes, coins, the two bonuses) is
// paid here, in the frame after the draw. What it gives at its tap (tickets, experience, festival points) the card
// pays when it is tapped, in the same frame as it raises `OnSubLootBoxClicked`.
//
// A game that ends halfway opens the same box at its next start. The opening is stored from the press until the reset,
// with each card once it is drawn and paid, and marked once tapped. At the start:
// - a box the backend has taken comes back as a `Loot` entity once the collection has loaded its items' pieces, a few
//   frames in, with no `GiveLoot` or `LootAnimationDone` before it: the panel shows its cards as soon as it is shown,
//   without playing the opening;
// - its drawn cards come back with their `LootType`, `Golden` and `DuplicateLootCreditReward`, and the flag
//   `ReopenedSubLoot`: nothing is paid for them again here. A reopened card that also has `SubLootOpened` was tapped
//   and paid before: it shows its face and pays nothing. One without it is still to be tapped, and pays at its tap as
//   any card does. Cards that were not yet drawn are drawn anew;
// - a box that was asked for, but whose answer never came, is looked up on the backend once the statistics arrive:
//   a lowered count means the backend took it, and the box reopens; otherwise the press is forgotten.
class LootboxFeature final : public Feature {
 public:
  explicit LootboxFeature(Contexts& contexts);
};

}  // namespace dicehaven
