#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "values/economy_types.h"
#include "values/item_catalogue.h"

// What a box holds and what it costs, as plain rules. Draw numbers run from 0 to 999, tenths of a percent: a chance of
// 15 covers 150 of them.
namespace dicehaven {

inline constexpr int kLastDrawNumber = 999;
// The cards of a box, by the id of their sub-loot.
inline constexpr int kCardsInABox = 5;
// A card that cannot find a reward of its own after this many draws gives tickets instead.
inline constexpr int kMostRedraws = 10;
inline constexpr int kFewestFallbackTickets = 3;
inline constexpr int kMostFallbackTickets = 5;

// The chances of a box, in percent. The ranges of the kinds follow one another from the bottom, in the order of the
// fields; avatars take what lies above them all.
struct LootChances {
  // The bottom range, which the draws of items skip.
  float Ticket = 0;
  float Sticker = 0;
  float Title = 0;
  float CheckerSet = 0;
  // Boxes, in a legendary box; a normal box draws again.
  float Plus = 0;
  // Kept, but avatars take the rest whatever it says.
  float Avatar = 0;
  float Golden = 0;
  // The rarity thresholds of a roll from 1 to 100.
  float Common = 0;
  float Rare = 0;
  float Epic = 0;
  // Kept; legendary items take the rest.
  float Legendary = 0;
  int Default = 0;

  friend bool operator==(const LootChances&, const LootChances&) = default;
};

// "Ticket-20_Sticker-15_Common-60": each pair names a field and its new value; the others keep theirs. Pairs with other
// keys, and empty ones, are skipped. Nothing when a pair of a known key has no number, so that a broken text changes
// no chance at all.
std::optional<LootChances> ParseLootChances(std::string_view text, const LootChances& earlier);

// The kind a draw number falls to.
enum class DrawnRange { Sticker, Title, CheckerSet, Boxes, Avatar };
DrawnRange RangeOf(int number, const LootChances& chances);
// The item kind of a range; avatars for the boxes' range, which gives none.
CollectionItemType KindOf(DrawnRange range);
// What kind of item a card holds; None for a reward that is no item.
CollectionItemType ItemKindOf(LootType type);
LootType LootTypeOf(CollectionItemType kind);
inline bool IsItemReward(LootType type) { return ItemKindOf(type) != CollectionItemType::None; }

// Where the draws of an item begin: above the tickets' range.
int FirstItemNumber(const LootChances& chances);
// The first number above `range`, where a draw goes on when that kind has nothing left to give.
int FirstNumberAbove(DrawnRange range, const LootChances& chances);

// Which rarity to choose from, for a roll from 1 to 100 (100 in a legendary box), among the rarities that the
// candidates have (indexed by `ProductQuality`). None: choose from them all.
std::optional<ProductQuality> RarityToKeep(int roll, const LootChances& chances, const std::array<bool, 4>& present);

// A card turns golden when a roll from 0 to 999 is above this; a Plus member's chance is twice as large.
int GoldenThreshold(float golden_chance, bool is_plus);

// What a golden card becomes: tickets grow by `extra_tickets`, experience and boxes take their golden amounts. Nothing
// for the other kinds, which keep their reward.
std::optional<int> GoldenIndex(LootType type, int index, int extra_tickets);

// The card that a legendary box makes golden, for a roll from 1 to 100.
int GoldenGuaranteeCard(int roll);

// The coins that a box pays for an item the player has already.
int DuplicateCoins(float coefficient, int price);

// The seed of the next box, from the stored one and the product of the minute and the second of the clock, read
// twice: the second reading starts afresh when the sum grows too large.
int NextLootSeed(int stored, int first_reading, int second_reading);

// The ticket prices of a normal and a legendary box.
struct BoxTicketPrices {
  int Normal = 50;
  int Legendary = 100;

  friend bool operator==(const BoxTicketPrices&, const BoxTicketPrices&) = default;
};
// "70-140". A normal price that is no number gives both defaults; a missing or broken legendary one its default.
BoxTicketPrices ParseBoxTicketPrices(std::string_view text);
// The stored form is the same as the title data's.
std::string WriteBoxTicketPrices(const BoxTicketPrices& prices);

// The coin price of a box, from the coins of the players around this one on the board of coins.
int BoxCoinPrice(const std::vector<int64_t>& coins_around);

}  // namespace dicehaven
