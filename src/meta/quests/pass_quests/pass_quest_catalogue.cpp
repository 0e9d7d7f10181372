/*
 * Reads the quest catalogue once and checks it strictly, while a stored record that can't be read
 * just gives nothing. A broken catalogue throws; a broken record is refused whole.
 */
#include "meta/quests/pass_quests/pass_quest_catalogue.h"

#include <set>

#include "base/catalogue.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// Longer than one byte in UTF-8, so it is a string and not a `char`. Stored records contain it, so
// changing it makes them unreadable.
constexpr std::string_view kPassQuestSeparator = "▲";
constexpr int kDaysOfTheYear = 365;
// A day's points are meant to come mostly from matches; a quest tops them up.
constexpr int kMostPoints = 100;

BPQBluePrint ReadBluePrint(const nlohmann::json& entry) {
  // `at` throws when a key is missing; only the delay may be left out, and is then 0.
  BPQBluePrint blueprint{
      .Id = entry.at("id"),
      .CapProgress = entry.at("cap"),
      ._xp = entry.at("xp"),
      .ShowProgressDelay = entry.value("showProgressDelay", 0.0f),
      .Description = entry.at("description"),
  };
  if (blueprint.CapProgress < 1) throw std::invalid_argument("a quest must count to 1 at least");
  if (blueprint._xp < 0 || blueprint._xp > kMostPoints) throw std::invalid_argument("a quest pays 0 to 100 points");
  return blueprint;
}

std::vector<BPQBluePrint> ReadBluePrints() {
  std::vector<BPQBluePrint> all = ReadEntries("pass_quests", ReadCatalogue("pass_quests"), ReadBluePrint);
  std::set<int> ids;
  for (const BPQBluePrint& blueprint : all) {
    // `insert` reports false in `second` when the id is already in the set.
    if (!ids.insert(blueprint.Id).second) {
      throw BrokenDataFile(CataloguePath("pass_quests") + ": two quests have the id " + std::to_string(blueprint.Id));
    }
  }
  return all;
}

}  // namespace

const std::vector<BPQBluePrint>& PassQuestBluePrints() {
  static const std::vector<BPQBluePrint> blueprints = ReadBluePrints();
  return blueprints;
}

const BPQBluePrint* FindPassQuestBluePrint(int id) {
  for (const BPQBluePrint& blueprint : PassQuestBluePrints()) {
    // The pointer stays valid, since the list is static and never changes.
    if (blueprint.Id == id) return &blueprint;
  }
  return nullptr;
}

std::optional<PassQuestRecord> PassQuestRecord::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, kPassQuestSeparator);
  PassQuestRecord record;
  const std::optional<int> day = ParseInt(fields.front());
  if (!day || *day < 1 || *day > kDaysOfTheYear || fields.size() < 2) return std::nullopt;
  record.day = *day;
  for (size_t i = 1; i < fields.size(); ++i) {
    // "37▲4-0▲7-2" gives day 37, quest 4 at 0 and quest 7 at 2. Ids are not looked up in the
    // catalogue here, so a caller may meet one that `FindPassQuestBluePrint` doesn't find.
    const auto quest = ParseIntPair(fields[i], '-');
    if (!quest || quest->second < 0) return std::nullopt;
    record.quests.push_back({quest->first, quest->second});
  }
  return record;
}

std::string PassQuestRecord::ToString() const {
  std::string text = std::to_string(day);
  for (const Quest& quest : quests) text += fmt::format("{}{}-{}", kPassQuestSeparator, quest.id, quest.count);
  return text;
}

}  // namespace dicehaven
