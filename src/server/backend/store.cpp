#include "server/backend/store.h"

#include <ctime>

namespace dicehaven::server {
namespace {

// Times are Unix seconds.
constexpr char kSchema[] = R"(
  BEGIN;
  CREATE TABLE IF NOT EXISTS users (
    id TEXT NOT NULL UNIQUE, username TEXT NOT NULL UNIQUE, device_hash TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', created INTEGER, updated INTEGER);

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
  COMMIT;
)";

}  // namespace

Store::Store(const std::string& database_path, std::string_view secret, const Settings& settings)
    : limits(settings.limits),
      database(database_path),
      sessions(secret, "session", settings.token_life),
      refreshes(secret, "refresh", settings.refresh_token_life) {
  database.Script(kSchema);
  storage.ForgetForgedOperatorRecords();
}

int64_t UnixTime() { return std::time(nullptr); }

}  // namespace dicehaven::server
