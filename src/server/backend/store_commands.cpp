#include <fmt/core.h>

#include "base/numbers.h"
#include "protocol/key_codes.h"
#include "server/backend/store.h"
#include "values/operator_texts.h"

namespace dicehaven::server {
namespace {

constexpr char kUserDataCollection[] = "UserData";
constexpr char kStatistics[] = "Statistic";

std::string Plain(const Json& value) { return Printable(value.is_string() ? value.get<std::string>() : ToText(value)); }

// The value of the key at `words[index]`, or without one a KEY=VALUE line for each.
std::string Show(const Json& values, const Words& words, size_t index) {
  if (index < words.size()) {
    if (!values.contains(words[index])) throw std::runtime_error("there is no " + words[index]);
    return Plain(values[words[index]]) + '\n';
  }
  std::string lines;
  for (const auto& [key, value] : values.items()) lines += fmt::format("{}={}\n", Printable(key), Plain(value));
  return lines;
}

// A player is named by id or by user name.
Storage::Address PlayersObject(Store& store, const char* collection, const std::string& player) {
  const auto id = store.accounts.Username(player) ? player : store.accounts.IdOf(player);
  if (!id) throw std::runtime_error("there is no player " + player);
  return {collection, kGameName, *id};
}

// The keys that only the operator sets go to the player's operator record, and the rest to what the game stores.
Storage::Address UserDataOf(Store& store, const std::string& player, const std::string& key) {
  Storage::Address address = PlayersObject(store, kUserDataCollection, player);
  return OperatorRecord::Holds(key) ? Storage::OperatorRecordOf(std::move(address.owner)) : address;
}

// As the game reads it, but with every key the player has stored.
Json UserDataAsSeen(Store& store, const std::string& player) {
  const Storage::Address own = PlayersObject(store, kUserDataCollection, player);
  Json values = store.storage.Load(own);
  values.update(store.storage.Load(Storage::OperatorRecordOf(own.owner)));
  return values;
}

// Without a value, the key is removed.
void Edit(Store& store, const Storage::Address& address, const std::string& key, std::optional<std::string> value) {
  Json values = store.storage.Load(address);
  if (value) {
    values[key] = *value;
  } else if (values.erase(key) == 0) {
    throw std::runtime_error("there is no " + key);
  }
  store.storage.Save(address, values, UnixTime());
}

// A mute that the game passed itself lies in what it stores, and the operator may lift that one too.
void DeleteUserData(Store& store, const std::string& player, const std::string& key) {
  const Storage::Address own = PlayersObject(store, kUserDataCollection, player);
  bool found = false;
  for (const Storage::Address& address : {Storage::OperatorRecordOf(own.owner), own}) {
    Json values = store.storage.Load(address);
    if (values.erase(key) == 0) continue;
    store.storage.Save(address, values, UnixTime());
    found = true;
  }
  if (!found) throw std::runtime_error("there is no " + key);
}

// As the game does it: into the player's statistics, and onto the board of that name. A board holds no debts.
void SetStatistic(Store& store, const Words& words) {
  const auto value = ParseInt(words[2]);
  if (!value) throw std::runtime_error(words[2] + " is not a 32-bit integer");
  const Storage::Address address = PlayersObject(store, kStatistics, words[0]);
  Edit(store, address, words[1], std::to_string(*value));
  if (const std::string board = Leaderboards::IdOfStatistic(words[1]); store.leaderboards.Exists(board)) {
    store.leaderboards.Submit(board, address.owner, {std::max(*value, 0)}, Leaderboards::Operator::Set, "", UnixTime());
  }
}

// Each player's newest bug report, which replaces the one before, and how many the player's game has counted.
std::string BugReports(Store& store) {
  constexpr char kBugReport[] = "BugReport";
  std::string lines;
  Rows rows =
      store.database.Query("SELECT owner, value FROM objects WHERE collection = ? AND key = ? ORDER BY updated DESC",
                           std::string(kUserDataCollection), std::string(kGameName));
  while (rows.Next()) {
    const Json data = ParseJson(rows.Text(1)).value_or(Json());
    if (!data.is_object() || !data.contains(kBugReport)) continue;
    const std::string player = rows.Text(0);
    const Json statistics = store.storage.Load({kStatistics, kGameName, player});
    const std::string count = statistics.contains(kBugReport) ? Plain(statistics[kBugReport]) : "0";
    lines +=
        fmt::format("{}\t{} {}\t{}\n", player, count, count == "1" ? "report" : "reports", Plain(data[kBugReport]));
  }
  return lines;
}

}  // namespace

std::vector<Command> StoreCommands(Store& store) {
  const auto show_players = [&store](const char* collection) {
    return [&store, collection](const Words& words) {
      return Show(store.storage.Load(PlayersObject(store, collection, words[0])), words, 1);
    };
  };
  return {
      {"title get [KEY]", "Show the title data",
       [&store](const Words& words) { return Show(store.title_data.Current(), words, 0); }},
      {"title set KEY VALUE", "Set a title-data key; it stays so across restarts",
       Silent([&store](const Words& words) { store.title_data.Set(words[0], words[1], UnixTime()); })},
      {"title delete KEY", "Delete a title-data key, a shipped one too",
       Silent([&store](const Words& words) { store.title_data.Delete(words[0], UnixTime()); })},
      {"title reset KEY", "Let a title-data key follow the shipped value again",
       Silent([&store](const Words& words) { store.title_data.Reset(words[0], UnixTime()); })},
      {"players [TEXT]", "List the newest 100 players whose id or names hold the text",
       [&store](const Words& words) { return store.accounts.Search(words.empty() ? "" : words[0]); }},
      {"data get PLAYER [KEY]",
       "Show a player's user data, the operator's keys over the game's; PLAYER is an id or a "
       "user name",
       [&store](const Words& words) { return Show(UserDataAsSeen(store, words[0]), words, 1); }},
      {"data set PLAYER KEY VALUE", "Set a key of a player's user data; the operator's own keys no player can write",
       Silent(
           [&store](const Words& words) { Edit(store, UserDataOf(store, words[0], words[1]), words[1], words[2]); })},
      {"data delete PLAYER KEY", "Delete a key of a player's user data, the operator's and the game's",
       Silent([&store](const Words& words) { DeleteUserData(store, words[0], words[1]); })},
      {"stat get PLAYER [NAME]", "Show a player's statistics", show_players(kStatistics)},
      {"stat set PLAYER NAME VALUE", "Set a statistic and its leaderboard score",
       Silent([&store](const Words& words) { SetStatistic(store, words); })},
      {"reports", "List each player's newest bug report and the player's count of them, newest first",
       [&store](const Words&) { return BugReports(store); }},
  };
}

}  // namespace dicehaven::server
