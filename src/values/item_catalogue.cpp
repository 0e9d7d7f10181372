/*
 * Turns the JSON catalogue of each kind of item into CollectionItem values. Both ReadItemCatalogue
 * overloads end in ReadItems and differ only in whether the JSON comes from the kind's file or
 * from a given text. FirstDefaultItemId searches the result and keeps its answer for the run.
 */
#include "values/item_catalogue.h"

#include <algorithm>
#include <map>

#include "base/catalogue.h"
#include "base/per_run.h"

namespace dicehaven {
namespace {

const char* FileOf(CollectionItemType kind) {
  switch (kind) {
    case CollectionItemType::Avatar: return "avatars";
    case CollectionItemType::Title: return "titles";
    case CollectionItemType::Sticker: return "stickers";
    case CollectionItemType::CheckerSet: return "checker_sets";
    case CollectionItemType::DiceSet: return "dice_sets";
    // None has no catalogue, so it leaves the switch and throws.
    case CollectionItemType::None: break;
  }
  throw std::invalid_argument("no such kind of item");
}

CollectionItem ReadItem(CollectionItemType kind, const nlohmann::json& record) {
  CollectionItem item;
  item.Kind = kind;
  item.Id = record.at("id");
  item.Default = record.value("default", false);
  item.UnlockMthd = EnumField<UnlockMethod>(record, "unlock");
  // Must be set before the next line, which picks its key by it: an item unlocked by Achievement
  // with "achievement": 12 gets 12, and its "value" is not read.
  item.PriceOrAchievementId = record.value(item.UnlockMthd == UnlockMethod::Achievement ? "achievement" : "value", 0);
  item.Quality = EnumField<ProductQuality>(record, "quality");
  item.FestivalObjectMode = EnumField<FestivalMode>(record, "festival");
  item.Art = record.value("art", "");
  item.BadWord = record.value("rude", false);
  item.StoreMarked = record.value("store_mark", false);
  // The one key "type" is a figure for avatars and a mood for stickers; other kinds keep Misc in
  // both.
  if (kind == CollectionItemType::Avatar) item.Figure = EnumField<AvatarType>(record, "type");
  if (kind == CollectionItemType::Sticker) item.Mood = EnumField<StickerType>(record, "type");
  if (kind == CollectionItemType::Title) item.MyText = record.at("text");
  return item;
}

std::vector<CollectionItem> ReadItems(CollectionItemType kind, const nlohmann::json& catalogue) {
  return ReadEntries(FileOf(kind), catalogue, [kind](const nlohmann::json& record) { return ReadItem(kind, record); });
}

}  // namespace

int FirstDefaultItemId(CollectionItemType kind) {
  // Asked once for each place of a leaderboard, so each catalogue is read once a run.
  auto& known = PerRun<std::map<CollectionItemType, int>>();
  if (const auto found = known.find(kind); found != known.end()) return found->second;
  const std::vector<CollectionItem> items = ReadItemCatalogue(kind);
  const auto first = std::ranges::find(items, true, &CollectionItem::Default);
  // Stored only after the read has succeeded, so a catalogue that throws is tried again on the
  // next call. A kind without a default is remembered as 0 too.
  return known[kind] = first == items.end() ? 0 : first->Id;
}

std::vector<CollectionItem> ReadItemCatalogue(CollectionItemType kind) {
  return ReadItems(kind, ReadCatalogue(FileOf(kind)));
}

std::vector<CollectionItem> ReadItemCatalogue(CollectionItemType kind, std::string_view catalogue) {
  return ReadItems(kind, ParseCatalogue(FileOf(kind), catalogue));
}

}  // namespace dicehaven
