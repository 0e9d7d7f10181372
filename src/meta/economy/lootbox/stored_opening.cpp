/*
 * Turns an opening into one line of text and back. "_" separates the fields and "-" the six values
 * of a card, so a card's numbers must not be negative: a minus sign would be taken for a
 * separator. Reading is all or nothing, and one bad card rejects the whole text.
 */
#include "meta/economy/lootbox/stored_opening.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// Indexed by `Stage`, so the order must follow the enum. Stored texts hold these words, and
// renaming one makes such texts unreadable.
constexpr const char* kStageNames[] = {"Asked", "Accepted"};
// A kind with a higher value than this is refused on reading until the bound is moved.
constexpr int kLastLootType = static_cast<int>(LootType::NormalLootBox);

// Accepts exactly "0" or "1", so a damaged flag rejects its card instead of passing for false.
std::optional<bool> ReadBit(std::string_view text) {
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

std::optional<StoredOpening::Card> ReadCard(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "-");
  if (fields.size() != 6) return std::nullopt;
  const auto id = ParseInt(fields[0]);
  const auto type = ParseInt(fields[1]);
  const auto index = ParseInt(fields[2]);
  const auto golden = ReadBit(fields[3]);
  const auto duplicate_coins = ParseInt(fields[4]);
  const auto opened = ReadBit(fields[5]);
  if (!id || !type || !index || !golden || !duplicate_coins || !opened) return std::nullopt;
  // The type's range is checked before the cast below turns it into a `LootType`.
  if (*id < 0 || *type < 0 || *type > kLastLootType) return std::nullopt;
  return StoredOpening::Card{*id, static_cast<LootType>(*type), *index, *golden, *duplicate_coins, *opened};
}

std::string WriteCard(const StoredOpening::Card& card) {
  return Join({std::to_string(card.id), std::to_string(static_cast<int>(card.type)), std::to_string(card.index),
               card.golden ? "1" : "0", std::to_string(card.duplicate_coins), card.opened ? "1" : "0"},
              "-");
}

}  // namespace

// The pointer leads into `cards`, so adding or removing a card can invalidate it.
const StoredOpening::Card* StoredOpening::CardOf(int id) const {
  const auto found = std::ranges::find(cards, id, &Card::id);
  return found == cards.end() ? nullptr : &*found;
}

std::optional<StoredOpening> StoredOpening::Read(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "_");
  if (fields.size() < 3) return std::nullopt;
  StoredOpening opening;
  const auto* stage = std::ranges::find(kStageNames, fields[0]);
  const auto grade = ParseInt(fields[1]);
  const auto count_after = ParseInt(fields[2]);
  // An unknown stage word leaves `stage` at the end of the names, which must be ruled out before
  // its position becomes a `Stage`.
  if (stage == std::end(kStageNames) || !grade || (*grade != 0 && *grade != 1) || !count_after) return std::nullopt;
  opening.stage = static_cast<Stage>(stage - std::begin(kStageNames));
  opening.grade = static_cast<LootboxQualityType>(*grade);
  opening.count_after = *count_after;
  // Three fields alone are a valid opening with no card drawn yet.
  for (size_t i = 3; i < fields.size(); ++i) {
    const auto card = ReadCard(fields[i]);
    // A repeated id is refused because `CardOf` would only ever find the first card that has it.
    if (!card || opening.CardOf(card->id)) return std::nullopt;
    opening.cards.push_back(*card);
  }
  return opening;
}

// The order of the fields must stay the one `Read` expects.
std::string StoredOpening::Write() const {
  std::vector<std::string> fields = {kStageNames[static_cast<int>(stage)], std::to_string(static_cast<int>(grade)),
                                     std::to_string(count_after)};
  for (const Card& card : cards) fields.push_back(WriteCard(card));
  return Join(fields, "_");
}

}  // namespace dicehaven
