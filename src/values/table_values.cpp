/*
 * Reads tables from a catalogue, turns the backend's short table records into text and back, and
 * picks a table to suggest. Both forms of ReadTables use ReadTable for the entries and differ only
 * in where the catalogue comes from. Parse checks a record's fields before it builds one, so a
 * text yields either a whole record or none.
 */
#include "values/table_values.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/catalogue.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// The cube's last face is 64, and the stake must stay a number.
constexpr int kMostCubeLevels = 6;
// At the last face a stake is 64 times the fee: 10,000,000 becomes 640,000,000, and twice that,
// 1,280,000,000, still fits a 32-bit int.
constexpr int kHighestFee = 10'000'000;

TableValues ReadTable(const nlohmann::json& entry) {
  TableValues table;
  table.Id = entry.at("id");
  table.EntryFee = entry.at("fee");
  table.Prize = entry.at("prize");
  table.MaxDoubleBetStack = entry.at("cubeLevels");
  table.Playable = entry.value("playable", true);
  table.MyGameMode = EnumField<TableValues::GameMode>(entry, "mode");
  table.MySubGameMode = EnumField<TableValues::SubGameMode>(entry, "subMode");
  table.Name = entry.at("name");
  table.TurboMode = entry.value("turbo", false);
  table.TurnNumForFirstBettingPermission = entry.at("turnsBeforeCube");
  table.WeeklyTournamentXp = entry.at("tournamentPoints");
  // Needs MySubGameMode, so it comes after the line that reads it. A ranked table that names no
  // tickets costs one; for other tables the entry's number is ignored.
  table.RequiredTicket = table.IsRanked() ? entry.value("tickets", 1) : 0;
  table.IsFestivalTable = entry.value("festival", false);
  table.PlusOnly = entry.value("plusOnly", false);
  table.ComingSoon = entry.value("comingSoon", false);
  table.UnderConstruction = entry.value("underConstruction", false);
  table.StartsCentred = entry.value("startsCentred", false);
  table.Looks = entry.at("looks");
  return table;
}

}  // namespace

std::optional<TableRecord> TableRecord::Parse(std::string_view text) {
  const auto fields = Split(text, ",");
  if (fields.size() < 5) return std::nullopt;
  const auto id = ParseInt(fields[0]), fee = ParseInt(fields[1]), prize = ParseInt(fields[2]),
             levels = ParseInt(fields[3]);
  const auto playable = ParseBool(fields[4]);
  if (!id || !fee || !prize || !levels || !playable) return std::nullopt;
  // "3,50,100,7,True" is refused here, as 7 levels would take the cube past 64.
  if (*fee < 0 || *fee > kHighestFee || *prize < 0 || *levels < 0 || *levels > kMostCubeLevels) return std::nullopt;
  return TableRecord{*id, *fee, *prize, *levels, *playable};
}

std::string TableRecord::ToString() const {
  return fmt::format("{},{},{},{},{}", Id, EntryFee, Prize, MaxDoubleBetStack, BoolText(Playable));
}

std::vector<TableValues> ReadTables() { return ReadEntries("tables", ReadCatalogue("tables"), ReadTable); }

std::vector<TableValues> ReadTables(std::string_view catalogue) {
  return ReadEntries("tables", ParseCatalogue("tables", catalogue), ReadTable);
}

// Just the field after the first '+' is replaced: "1.0+7+x" with "N" gives "1.0+N+x".
std::string WithVariantToken(const std::string& variant, std::string_view token) {
  auto fields = Split(variant, "+");
  if (fields.size() > 1) fields[1] = token;
  return Join(fields, "+");
}

const TableValues* SuggestTable(std::vector<const TableValues*> tables, const Purse& purse) {
  std::erase_if(tables, [&](const TableValues* table) {
    const bool everyday = table->MySubGameMode == TableValues::SubGameMode::Normal || table->IsRanked();
    return !everyday || table->IsFestivalTable || table->TurboMode || (table->PlusOnly && !purse.is_plus) ||
           table->EntryFee > purse.coins;
  });
  // With the highest fee first, the first match below is also the dearest online one; the stable
  // sort leaves equal fees in the order given. With 100 coins, fees of 500, 100 and 50 leave 100
  // and 50.
  std::ranges::stable_sort(tables, std::greater(), &TableValues::EntryFee);
  const auto online = std::ranges::find_if(
      tables, [&](const TableValues* table) { return table->IsOnline() && table->RequiredTicket <= purse.tickets; });
  if (online != tables.end()) return *online;
  return tables.empty() ? nullptr : tables.front();
}

}  // namespace dicehaven
