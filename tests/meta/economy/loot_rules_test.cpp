/*
 * Checks the arithmetic and the text formats behind loot boxes by plain calls, with no server or
 * running game. Chances parsed from text feed the draw: one number picks a card's kind of reward,
 * and a separate roll picks the rarity. The remaining tests cover golden cards, seeds, prices and
 * the text that an opening is stored as. The tests keep no state between them; several read the
 * constant kExample.
 */
#include "meta/economy/lootbox/loot_rules.h"

#include <gmock/gmock.h>

#include <limits>

#include "meta/economy/lootbox/stored_opening.h"

namespace dicehaven {
namespace loot_rules_test {

const LootChances kExample = *ParseLootChances(
    "Ticket-20_Sticker-15_Title-10_CheckerSet-10_Plus-5_Golden-5_Common-60_Rare-25_Epic-10", LootChances{});

TEST(LootChancesTest, ATextChangesTheChancesItNamesAndABrokenOneNone) {
  EXPECT_EQ(kExample.Ticket, 20);
  EXPECT_EQ(kExample.CheckerSet, 10);
  EXPECT_EQ(kExample.Epic, 10);
  EXPECT_EQ(kExample.Avatar, 0);

  // The empty piece between the two underscores and the unknown name Gold are skipped, and Ticket
  // keeps its 20 from kExample.
  const auto changed = ParseLootChances("Golden-2.5__Gold-9_Default-3_Avatar-40", kExample);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->Golden, 2.5f);
  EXPECT_EQ(changed->Default, 3);
  EXPECT_EQ(changed->Avatar, 40);
  EXPECT_EQ(changed->Ticket, 20);

  // Each text starts with a valid Golden-9, so one bad piece has to reject the whole text, not
  // just itself.
  for (const char* broken : {"Ticket-abc", "Sticker", "Ticket--5", "Rare-1-2", "Default-1.5", "Epic-nan"}) {
    EXPECT_FALSE(ParseLootChances(std::string("Golden-9_") + broken, kExample)) << broken;
  }
}

TEST(LootChancesTest, TheKindsTakeTheirRangesFromTheBottom) {
  // One percent is ten draw numbers. Tickets take 0 to 199, stickers the next 150 up to 349, and
  // so on; avatars get what is left from 600, although their own chance is 0 here.
  const std::pair<int, DrawnRange> cases[] = {
      {200, DrawnRange::Sticker},    {349, DrawnRange::Sticker},    {350, DrawnRange::Title}, {449, DrawnRange::Title},
      {450, DrawnRange::CheckerSet}, {549, DrawnRange::CheckerSet}, {550, DrawnRange::Boxes}, {599, DrawnRange::Boxes},
      {600, DrawnRange::Avatar},     {999, DrawnRange::Avatar},
  };
  for (const auto& [number, range] : cases) EXPECT_EQ(RangeOf(number, kExample), range) << number;
  EXPECT_EQ(FirstItemNumber(kExample), 200);
  EXPECT_EQ(FirstNumberAbove(DrawnRange::Sticker, kExample), 350);
  EXPECT_EQ(FirstNumberAbove(DrawnRange::CheckerSet, kExample), 550);
  // Ranges that reach the top leave nothing above them, and no number past the last.
  const LootChances full = *ParseLootChances("Ticket-20_Plus-80", LootChances{});
  EXPECT_EQ(RangeOf(999, full), DrawnRange::Boxes);
  EXPECT_EQ(FirstNumberAbove(DrawnRange::Boxes, full), kLastDrawNumber);
}

TEST(LootChancesTest, ChancesBeyondAnyBoxStillDrawWithinTheNumbers) {
  // 3e9 is more than a 32-bit int holds, and ten times 3e38 is more than a float holds, so results
  // must be clamped before they become draw numbers.
  const LootChances huge = *ParseLootChances("Ticket-3e9_Sticker-3e38_Title-3e38_Golden-3e37", LootChances{});
  EXPECT_EQ(FirstItemNumber(huge), kLastDrawNumber);
  EXPECT_EQ(FirstNumberAbove(DrawnRange::Sticker, huge), kLastDrawNumber);
  EXPECT_EQ(FirstNumberAbove(DrawnRange::Title, huge), kLastDrawNumber);
  EXPECT_LT(GoldenThreshold(huge.Golden, true), 0);
  EXPECT_GT(GoldenThreshold(-huge.Golden, false), kLastDrawNumber);
  EXPECT_EQ(DuplicateCoins(1e30f, 200), std::numeric_limits<int>::max());
}

TEST(LootChancesTest, ARollKeepsOneRarityThatTheCandidatesHave) {
  constexpr std::array<bool, 4> kAll = {true, true, true, true};
  constexpr std::array<bool, 4> kNoLegendary = {true, true, true, false};
  constexpr std::array<bool, 4> kRareOnly = {false, true, false, false};
  // The bounds add up: Normal below 60, Rare below 85, Epic below 95, then Legendary. A roll of 1
  // without Normal candidates moves up to Rare, but a roll above the rarest candidate gives
  // nothing instead of falling back.
  EXPECT_EQ(RarityToKeep(59, kExample, kAll), ProductQuality::Normal);
  EXPECT_EQ(RarityToKeep(60, kExample, kAll), ProductQuality::Rare);
  EXPECT_EQ(RarityToKeep(94, kExample, kAll), ProductQuality::Epic);
  EXPECT_EQ(RarityToKeep(100, kExample, kAll), ProductQuality::Legendary);
  EXPECT_EQ(RarityToKeep(100, kExample, kNoLegendary), std::nullopt);
  EXPECT_EQ(RarityToKeep(1, kExample, kRareOnly), ProductQuality::Rare);
  EXPECT_EQ(RarityToKeep(99, kExample, kRareOnly), std::nullopt);
}

TEST(LootRewardsTest, GoldenCards) {
  // 5 % is the top 50 of 1000 numbers; the flag doubles that to 100.
  EXPECT_EQ(GoldenThreshold(5, false), 950);
  EXPECT_EQ(GoldenThreshold(5, true), 900);
  EXPECT_EQ(GoldenIndex(LootType::Ticket, 4, 6), 10);
  EXPECT_EQ(GoldenIndex(LootType::Xp, 50, 6), 100);
  EXPECT_EQ(GoldenIndex(LootType::NormalLootBox, 1, 6), 3);
  EXPECT_EQ(GoldenIndex(LootType::Avatar, 7, 6), std::nullopt);
  EXPECT_EQ(GoldenIndex(LootType::Coins, 300, 6), std::nullopt);
  // 4 % of legendary boxes make card 4 golden, 48 % each of cards 1 and 2.
  EXPECT_EQ(GoldenGuaranteeCard(97), 4);
  // Rolls run from 1 to 100: 97 to 100 give card 4, 49 to 96 card 1, and the rest card 2.
  EXPECT_EQ(GoldenGuaranteeCard(96), 1);
  EXPECT_EQ(GoldenGuaranteeCard(49), 1);
  EXPECT_EQ(GoldenGuaranteeCard(48), 2);
  EXPECT_EQ(DuplicateCoins(0.25f, 200), 50);
  EXPECT_EQ(DuplicateCoins(0.25f, 202), 50);
}

TEST(LootRewardsTest, TheSeedOfABoxStartsAfreshWhenItGrowsTooLarge) {
  EXPECT_EQ(NextLootSeed(1000, 600, 7), 1600);
  // The sum, 1,000,000,500, would still fit an int, but is past the limit, so the third argument
  // becomes the seed.
  EXPECT_EQ(NextLootSeed(999'999'900, 600, 7), 7);
}

TEST(BoxPricesTest, TicketPrices) {
  // Each price falls back by itself, to 50 or 100, when its half is missing or unreadable.
  const std::pair<const char*, BoxTicketPrices> cases[] = {
      {"70-140", {70, 140}}, {"abc", {50, 100}}, {"70", {70, 100}}, {"70-x", {70, 100}}, {"", {50, 100}},
  };
  for (const auto& [text, prices] : cases) EXPECT_EQ(ParseBoxTicketPrices(text), prices) << text;
  EXPECT_EQ(WriteBoxTicketPrices({70, 140}), "70-140");
}

TEST(BoxPricesTest, TheCoinPriceIsAnEightiethOfTheNeighboursCoinsAndNoLessThan5000) {
  EXPECT_EQ(BoxCoinPrice({}), 5000);
  // The coins are summed first: 300,000 / 80 is 3,750, which the minimum lifts to 5,000.
  EXPECT_EQ(BoxCoinPrice({100'000, 200'000}), 5000);
  EXPECT_EQ(BoxCoinPrice({1'000'000}), 12'500);
  // More coins than 32 bits hold.
  EXPECT_EQ(BoxCoinPrice(std::vector<int64_t>(100, 30'000'000)), 37'500'000);
}

TEST(StoredOpeningTest, ReadsWhatItWritesAndNothingElse) {
  const StoredOpening opening{
      .stage = StoredOpening::Stage::Accepted,
      .grade = LootboxQualityType::Legendary,
      .count_after = 2,
      .cards = {{0, LootType::Ticket, 4, false, 0, true}, {1, LootType::Avatar, 7, true, 50, false}}};
  // Grades and loot types are stored as their enum numbers, here 1 for Legendary and 3 for Ticket,
  // so renumbering either enum would misread openings already stored.
  EXPECT_EQ(opening.Write(), "Accepted_1_2_0-3-4-0-0-1_1-1-7-1-50-0");
  EXPECT_EQ(StoredOpening::Read(opening.Write()), opening);
  EXPECT_EQ(StoredOpening::Read("Asked_0_0"), (StoredOpening{.count_after = 0}));
  // Among these are an unknown stage, a grade and a loot type out of range, a card one field
  // short, a flag of 2 and two cards with the same id.
  for (const char* broken :
       {"", "Asked", "Opened_0_1", "Asked_2_1", "Asked_0_x", "Accepted_0_1_0-3-4-0-0", "Accepted_0_1_0-11-4-0-0-0",
        "Accepted_0_1_0-3-4-2-0-0", "Accepted_0_1_0-3-4-0-0-0_0-3-4-0-0-0"}) {
    EXPECT_FALSE(StoredOpening::Read(broken)) << broken;
  }
}

}  // namespace loot_rules_test
}  // namespace dicehaven
