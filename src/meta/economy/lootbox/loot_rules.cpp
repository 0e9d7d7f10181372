/*
 * Turns draw numbers, rolls and title-data texts into kinds, rarities, amounts and prices. Nothing
 * here keeps state or draws at random: the caller passes in the chances and the roll, so equal
 * arguments give equal results. `RangeOf` and `FirstNumberAbove` share the running sums of
 * `RangeTops`; with sums of their own, a draw that moves up could land in the range it has just
 * left.
 */
#include "meta/economy/lootbox/loot_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// The title data's keys, and the fields they set.
struct ChanceKey {
  const char* key;
  float LootChances::*field;
};
// `Default` has no row because it is an int; `ParseLootChances` handles it before it searches
// here.
constexpr ChanceKey kChanceKeys[] = {
    {"Ticket", &LootChances::Ticket},       {"Sticker", &LootChances::Sticker},
    {"Title", &LootChances::Title},         {"CheckerSet", &LootChances::CheckerSet},
    {"Plus", &LootChances::Plus},           {"Avatar", &LootChances::Avatar},
    {"Golden", &LootChances::Golden},       {"Common", &LootChances::Common},
    {"Rare", &LootChances::Rare},           {"Epic", &LootChances::Epic},
    {"Legendary", &LootChances::Legendary},
};

// The cards of items.
constexpr std::pair<LootType, CollectionItemType> kItemLoots[] = {
    {LootType::Emoji, CollectionItemType::Sticker},
    {LootType::Title, CollectionItemType::Title},
    {LootType::CheckerSet, CollectionItemType::CheckerSet},
    {LootType::Avatar, CollectionItemType::Avatar},
};

// Where each range ends, in percent, from the bottom.
std::array<float, 4> RangeTops(const LootChances& chances) {
  // Tickets get no top of their own, so a number in their range falls to stickers. Ticket 20,
  // Sticker 15, Title 10, CheckerSet 5 and Plus 10 give the tops 35, 45, 50 and 60.
  const float stickers = chances.Ticket + chances.Sticker;
  const float titles = stickers + chances.Title;
  const float checker_sets = titles + chances.CheckerSet;
  return {stickers, titles, checker_sets, checker_sets + chances.Plus};
}

// A whole number worked out from the title data's floats, which nothing holds to a range: one beyond an int is held at
// its end, which a plain conversion leaves undefined.
int Whole(double value) {
  // `clamp` would let a NaN through to the cast.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The first whole number at or above a range's top.
int NumberAt(float percent) { return std::clamp(Whole(std::ceil(percent * 10)), 0, kLastDrawNumber); }

}  // namespace

std::optional<LootChances> ParseLootChances(std::string_view text, const LootChances& earlier) {
  // The pairs are written to a copy, so a return halfway through leaves no chance half changed for
  // the caller.
  LootChances chances = earlier;
  for (const std::string& pair : Split(text, "_")) {
    const std::vector<std::string> fields = Split(pair, "-");
    if (fields[0] == "Default") {
      const auto number = fields.size() == 2 ? ParseInt(fields[1]) : std::nullopt;
      if (!number) return std::nullopt;
      chances.Default = *number;
      continue;
    }
    const auto* known = std::ranges::find(kChanceKeys, fields[0], &ChanceKey::key);
    if (known == std::end(kChanceKeys)) continue;
    const auto number = fields.size() == 2 ? ParseFloat(fields[1]) : std::nullopt;
    if (!number || !std::isfinite(*number)) return std::nullopt;
    chances.*known->field = *number;
  }
  return chances;
}

DrawnRange RangeOf(int number, const LootChances& chances) {
  const std::array<float, 4> tops = RangeTops(chances);
  // A top belongs to the next range: with tops 35 and 45, number 349 is a sticker and 350 a title.
  // A number above all four tops gives index 4, `Avatar`, so the enum must keep the order of the
  // tops.
  const auto above = std::ranges::find_if(tops, [&](float top) { return static_cast<float>(number) < top * 10; });
  return static_cast<DrawnRange>(above - tops.begin());
}

CollectionItemType KindOf(DrawnRange range) {
  // `Boxes` is index 3, the row of avatars, and `Avatar`, index 4, is held to that row too.
  const int index = std::min(static_cast<int>(range), static_cast<int>(std::size(kItemLoots)) - 1);
  return kItemLoots[index].second;
}

CollectionItemType ItemKindOf(LootType type) {
  const auto* found = std::ranges::find(kItemLoots, type, &std::pair<LootType, CollectionItemType>::first);
  return found == std::end(kItemLoots) ? CollectionItemType::None : found->second;
}

LootType LootTypeOf(CollectionItemType kind) {
  const auto* found = std::ranges::find(kItemLoots, kind, &std::pair<LootType, CollectionItemType>::second);
  return found == std::end(kItemLoots) ? LootType::Avatar : found->first;
}

int FirstItemNumber(const LootChances& chances) {
  // The chance is cut to whole percents before it is scaled: 20.7 gives 200, not 207.
  return std::clamp(Whole(std::trunc(chances.Ticket) * 10.0), 0, kLastDrawNumber);
}

int FirstNumberAbove(DrawnRange range, const LootChances& chances) {
  // Avatars have no top, and index 4 would read past the end of the array.
  if (range == DrawnRange::Avatar) return kLastDrawNumber;
  return NumberAt(RangeTops(chances)[static_cast<int>(range)]);
}

std::optional<ProductQuality> RarityToKeep(int roll, const LootChances& chances, const std::array<bool, 4>& present) {
  const float value = static_cast<float>(roll);
  const auto has = [&](ProductQuality quality) { return present[static_cast<int>(quality)]; };
  // Each test is strict and also needs a candidate, so a roll moves up past a missing rarity. With
  // Common 60, Rare 25 and Epic 10, roll 70 means rare; without rare candidates it gives epic,
  // then legendary, and then nothing, even if normal ones are there.
  if (value < chances.Common && has(ProductQuality::Normal)) return ProductQuality::Normal;
  if (value < chances.Common + chances.Rare && has(ProductQuality::Rare)) return ProductQuality::Rare;
  if (value < chances.Common + chances.Rare + chances.Epic && has(ProductQuality::Epic)) return ProductQuality::Epic;
  if (has(ProductQuality::Legendary)) return ProductQuality::Legendary;
  return std::nullopt;
}

int GoldenThreshold(float golden_chance, bool is_plus) {
  // A chance of 5 gives 950, so rolls 951 to 999 turn golden; for a Plus member it gives 900. A
  // chance of 0 gives 1000, which no roll exceeds.
  return Whole(std::trunc(100 - (is_plus ? 2 : 1) * golden_chance) * 10.0);
}

std::optional<int> GoldenIndex(LootType type, int index, int extra_tickets) {
  constexpr int kGoldenExperience = 100;
  constexpr int kGoldenBoxes = 3;
  switch (type) {
    case LootType::Ticket: return index + extra_tickets;
    case LootType::Xp: return kGoldenExperience;
    case LootType::NormalLootBox: return kGoldenBoxes;
    default: return std::nullopt;
  }
}

int GoldenGuaranteeCard(int roll) {
  // Rolls 1 to 48 give card 2, 49 to 96 card 1, and 97 to 100 card 4.
  if (roll >= 97) return 4;
  return roll >= 49 ? 1 : 2;
}

int DuplicateCoins(float coefficient, int price) { return Whole(std::floor(coefficient * static_cast<float>(price))); }

int NextLootSeed(int stored, int first_reading, int second_reading) {
  constexpr int64_t kLargestSeed = 1'000'000'000;
  // Added in 64 bits, since a large stored seed could overflow an int before the test sees it.
  const int64_t seed = static_cast<int64_t>(stored) + first_reading;
  return seed > kLargestSeed || seed < 0 ? second_reading : static_cast<int>(seed);
}

BoxTicketPrices ParseBoxTicketPrices(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "-");
  const auto normal = ParseInt(fields[0]);
  if (!normal) return {};
  const auto legendary = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
  return {.Normal = *normal, .Legendary = legendary.value_or(BoxTicketPrices().Legendary)};
}

std::string WriteBoxTicketPrices(const BoxTicketPrices& prices) {
  return std::to_string(prices.Normal) + "-" + std::to_string(prices.Legendary);
}

int BoxCoinPrice(const std::vector<int64_t>& coins_around) {
  constexpr int64_t kPlayersPerBox = 80;
  constexpr int64_t kLowestPrice = 5000;
  const int64_t sum = std::accumulate(coins_around.begin(), coins_around.end(), int64_t{0});
  // Ten players with 100,000 coins each give 12,500. A sum below 400,000, or an empty board, gives
  // the lowest price.
  return static_cast<int>(std::clamp<int64_t>(sum / kPlayersPerBox, kLowestPrice, INT32_MAX));
}

}  // namespace dicehaven
