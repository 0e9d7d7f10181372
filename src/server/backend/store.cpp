#include "server/backend/store.h"

#include <ctime>

#include "base/log.h"

namespace dicehaven::server {
namespace {

// Players are numbered as they come, and their ids and generated names grow with time, so that a new player only
// appends to the table and its indexes. Which player a device hash belongs to the accounts keep in memory.
constexpr char kUsers[] = R"(
  CREATE TABLE IF NOT EXISTS users (
    number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, username TEXT NOT NULL UNIQUE, device_hash TEXT NOT NULL,
    display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', created INTEGER, updated INTEGER);
)";

// Times are Unix seconds.
constexpr char kStoreSchema[] = R"(
  CREATE TABLE IF NOT EXISTS friends (
    user TEXT, other TEXT, state INTEGER, updated INTEGER, PRIMARY KEY (user, other)) WITHOUT ROWID;

  CREATE TABLE IF NOT EXISTS notifications (
    number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT, recipient TEXT, sender TEXT, code INTEGER, subject TEXT,
    content TEXT, created INTEGER);
  CREATE INDEX IF NOT EXISTS notifications_by_recipient ON notifications (recipient);

  CREATE TABLE IF NOT EXISTS objects (
    owner TEXT, collection TEXT, key TEXT, version TEXT, read INTEGER, write INTEGER, created INTEGER, updated INTEGER,
    value TEXT, UNIQUE (owner, collection, key));

  CREATE TABLE IF NOT EXISTS boards (
    number INTEGER PRIMARY KEY, id TEXT UNIQUE, ascending INTEGER, operator INTEGER, reset TEXT);
  CREATE TABLE IF NOT EXISTS records (
    number INTEGER PRIMARY KEY, board INTEGER, expiry INTEGER, owner TEXT, score INTEGER, subscore INTEGER,
    metadata TEXT, created INTEGER, updated INTEGER, UNIQUE (board, expiry, owner));

  CREATE TABLE IF NOT EXISTS shipped_title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
  -- A NULL value is a key that the operator has deleted.
  CREATE TABLE IF NOT EXISTS edited_title_data (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;
)";

// Stores made before the players were numbered kept an index of the device hashes, which only a new table drops. The
// row ids that numbered the players before keep their order.
bool HasUnnumberedUsers(Database& database) {
  return database.Find(R"(
      SELECT EXISTS (SELECT 1 FROM pragma_table_info('users'))
        AND NOT EXISTS (SELECT 1 FROM pragma_table_info('users') WHERE name = 'number'))") == "1";
}

void NumberUsers(Database& database) {
  Log::Info("Numbering the players of a store from before");
  database.Script("ALTER TABLE users RENAME TO unnumbered_users");
  database.Script(kUsers);
  database.Script(R"(
      INSERT INTO users (number, id, username, device_hash, display_name, avatar_url, created, updated)
        SELECT rowid, id, username, device_hash, display_name, avatar_url, created, updated FROM unnumbered_users;
      DROP TABLE unnumbered_users;)");
}

// Whole or not at all, so that a store whose upgrade was cut short is still the store from before.
void Lay(Database& database) {
  database.Run("BEGIN");
  const bool upgrading = HasUnnumberedUsers(database);
  if (upgrading) NumberUsers(database);
  database.Script(kUsers);
  database.Script(kStoreSchema);
  database.Run("COMMIT");
  // The upgrade went through the log whole, which would otherwise keep that size until the server stops.
  if (upgrading) database.Script("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace

Store::Store(const std::string& database_path, std::string_view secret, const Settings& settings)
    : limits(settings.limits),
      database(database_path),
      sessions(secret, "session", settings.token_life),
      refreshes(secret, "refresh", settings.refresh_token_life) {
  Lay(database);
  accounts.LoadDevices();
  storage.ForgetForgedOperatorRecords();
}

int64_t UnixTime() { return std::time(nullptr); }

}  // namespace dicehaven::server
