/*
 * Checks the achievement cards against the item catalogues, the game's languages and the icon
 * files. The first two tests follow the link between card and item from either end: an item names
 * its card by index, and the card names its item by kind and id. The tests after them look at the
 * cards alone: what they pay, how their texts write digits and counts, and whether their icons
 * exist. They read the real data, so a failure usually means that an entry is to be mended, and
 * the messages name the card.
 */
#include "values/achievement_catalogue.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <set>

#include "base/arabic_script.h"
#include "base/enum_names.h"
#include "base/files.h"
#include "base/number_text.h"
#include "values/item_catalogue.h"

namespace dicehaven {
namespace {

// What a card pays, as the collection knows it; None for coins and boxes.
CollectionItemType ItemKind(AchRewardType reward) {
  switch (reward) {
    case AchRewardType::Avatar: return CollectionItemType::Avatar;
    case AchRewardType::CheckerSet: return CollectionItemType::CheckerSet;
    case AchRewardType::Title: return CollectionItemType::Title;
    default: return CollectionItemType::None;
  }
}

// Gives a copy of the item, so the result does not depend on how long the list that was read
// lives.
std::optional<CollectionItem> FindItem(CollectionItemType kind, int id) {
  for (const CollectionItem& item : ReadItemCatalogue(kind)) {
    if (item.Id == id) return item;
  }
  return std::nullopt;
}

// The scripts of the digits in a text: 'l' for 0-9, 'a' for Arabic-Indic, 'p' for Persian.
std::set<char> DigitScripts(std::string_view text) {
  std::set<char> scripts;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Past the end this is 0, which lies in neither range of second bytes below, so a text cut off
    // after a lead byte counts as no digit.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte >= '0' && byte <= '9') scripts.insert('l');
    // In UTF-8 the Arabic-Indic digits U+0660 to U+0669 are D9 A0 to D9 A9, and the Persian ones
    // U+06F0 to U+06F9 are DB B0 to DB B9. U+0663, a three, is D9 A3 and gives 'a'. Neither D9 nor
    // DB can be a later byte of a character, so looking at each byte in turn finds no false pair.
    if (byte == 0xD9 && next >= 0xA0 && next <= 0xA9) scripts.insert('a');
    if (byte == 0xDB && next >= 0xB0 && next <= 0xB9) scripts.insert('p');
  }
  return scripts;
}

TEST(AchievementCatalogue, EveryItemEarnedByAnAchievementIsPaidByThatCard) {
  for (const CollectionItemType kind : EnumValues<CollectionItemType>()) {
    if (kind == CollectionItemType::None) continue;
    for (const CollectionItem& item : ReadItemCatalogue(kind)) {
      if (item.UnlockMthd != UnlockMethod::Achievement) continue;
      // For an item that is earned, `PriceOrAchievementId` holds a card's index, not a price. As
      // the card must name this very kind and id in return, two items cannot share one card.
      const AchievementCard* card = FindAchievementCard(item.PriceOrAchievementId);
      ASSERT_NE(card, nullptr) << EnumName(kind) << " " << item.Id << " names no card";
      EXPECT_EQ(EnumName(ItemKind(card->RewardType)), EnumName(kind)) << "card " << card->index;
      EXPECT_EQ(card->RewardIndex, item.Id) << "card " << card->index;
    }
  }
}

// The other direction: without it a card could pay an item that is sold or drawn from a box, or
// one that belongs to another card.
TEST(AchievementCatalogue, ACardPaysOnlyAnItemThatNamesIt) {
  for (const AchievementCard& card : AchievementCatalogue()) {
    const CollectionItemType kind = ItemKind(card.RewardType);
    if (kind == CollectionItemType::None) continue;
    const auto item = FindItem(kind, card.RewardIndex);
    ASSERT_TRUE(item) << "card " << card.index << " pays the unknown " << EnumName(kind) << " " << card.RewardIndex;
    EXPECT_EQ(EnumName(item->UnlockMthd), EnumName(UnlockMethod::Achievement)) << "card " << card.index;
    EXPECT_EQ(item->PriceOrAchievementId, card.index) << "card " << card.index;
  }
}

TEST(AchievementCatalogue, CoinsAreCountedAndCardsNoOneCanWinPayOnlyCoins) {
  for (const AchievementCard& card : AchievementCatalogue()) {
    if (card.RewardType == AchRewardType::Credit) {
      EXPECT_GT(card.RewardIndex, 0) << "card " << card.index;
    }
  }
  // Before 2022, 15 checker sets of 10, 50 avatars of 25, the test panel's videos, 70 cards of 59.
  for (const int index : {13, 14, 52, 58, 60}) {
    EXPECT_EQ(EnumName(FindAchievementCard(index)->RewardType), EnumName(AchRewardType::Credit)) << "card " << index;
  }
}

// Persian is shown with its own digits; digits typed 0-9 in a right-to-left text become Arabic-Indic ones.
TEST(AchievementCatalogue, EveryTextIsWrittenInEveryLanguageWithItsDigits) {
  const auto allowed = [](GameLanguage language) -> std::set<char> {
    if (language == GameLanguage::Farsi) return {'p'};
    if (language == GameLanguage::Arabic) return {'a', 'l'};
    return {'l'};
  };
  for (const AchievementCard& card : AchievementCatalogue()) {
    for (const LocalizedText* text : {&card.Title, &card.Instruction}) {
      for (const GameLanguage language : kGameLanguages) {
        const std::string& words = text->In(language);
        EXPECT_NE(words, "") << "card " << card.index << " in " << NameOf(language);
        // A subset is enough, since a text without digits gives the empty set and passes in every
        // language.
        EXPECT_THAT(DigitScripts(words), testing::IsSubsetOf(allowed(language))) << words;
      }
    }
  }
}

// "Win 1,000 online games" stands beside its progress, "0/1,000": a card that names its cap writes it in each language
// as that language writes a count.
TEST(AchievementCatalogue, ACapInTheWordsIsWrittenAsTheProgressWritesIt) {
  int named = 0;
  for (const AchievementCard& card : AchievementCatalogue()) {
    // Only from 1,000 on does a count have a separator that could be written wrongly. The English
    // text decides whether the card names its cap; if it does, the other languages must too.
    if (card.ProgressCap < 1000 || card.Instruction.en.find(Grouped(card.ProgressCap)) == std::string::npos) continue;
    ++named;
    for (const GameLanguage language : kGameLanguages) {
      const std::string cap = LocalDigits(Grouped(card.ProgressCap), language);
      EXPECT_NE(card.Instruction.In(language).find(cap), std::string::npos)
          << "card " << card.index << " in " << NameOf(language) << ": " << card.Instruction.In(language);
    }
  }
  // Were no card to name its cap in the form that `Grouped` writes, the loop would check nothing
  // and pass.
  EXPECT_GT(named, 0);
}

TEST(AchievementCatalogue, EveryIconIsDrawn) {
  for (const AchievementCard& card : AchievementCatalogue()) {
    EXPECT_TRUE(std::filesystem::exists(DataPath("art/achievements/" + card.Icon + ".png"))) << card.Icon;
  }
}

}  // namespace
}  // namespace dicehaven
