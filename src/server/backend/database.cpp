#include "server/backend/database.h"

#include <sqlite3.h>

#include <filesystem>

#include "base/arabic_script.h"
#include "base/log.h"

namespace dicehaven::server {
namespace {

constexpr char kDamagedStoreSuffix[] = ".damaged";

bool IsDamage(int result) { return (result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB; }

DatabaseError Failure(const std::string& message, int result) {
  return DatabaseError(message, (result & 0xff) == SQLITE_FULL, IsDamage(result));
}

void CheckSqlite(int result, sqlite3* handle) {
  if (result != SQLITE_OK) throw Failure(std::string("database: ") + sqlite3_errmsg(handle), result);
}

// Every page is read, so that a file cut short or overwritten shows now rather than at some later write.
std::unique_ptr<Database> OpenChecked(const std::string& path, Database::Sql schema) {
  auto database = std::make_unique<Database>(path);
  const std::string verdict = database->Find("PRAGMA quick_check(1)").value_or("");
  if (verdict != "ok") throw DatabaseError("database: " + verdict, false, true);
  database->Script(schema);
  return database;
}

}  // namespace

Rows::~Rows() { sqlite3_reset(statement_); }

bool Rows::Next() {
  const int result = sqlite3_step(statement_);
  if (result != SQLITE_ROW && result != SQLITE_DONE) CheckSqlite(result, sqlite3_db_handle(statement_));
  return result == SQLITE_ROW;
}

std::string Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
}

int64_t Rows::Number(int column) const { return sqlite3_column_int64(statement_, column); }

namespace {

// SQL's `folded(text)`: the text as a search compares it, whichever keyboard typed it (`FoldedForSearch`).
void FoldedForSql(sqlite3_context* context, int, sqlite3_value** values) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  if (!text) return sqlite3_result_null(context);
  const std::string folded =
      FoldedForSearch(std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(values[0]))));
  sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Database::Database(const std::string& path) {
  // Otherwise SQLite counts the memory it takes under a lock of its own, for a figure that nothing here reads. Only
  // the first call can change it, before SQLite has started.
  static const int kUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  (void)kUncounted;
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  // A commit has reached the disk when it returns. Rare checkpoints write each often-changed page only once. The page
  // cache holds the indexes of a few million players, whose device hashes and names land anywhere in them.
  constexpr char kSetUp[] = R"(
      PRAGMA busy_timeout = 5000;
      PRAGMA journal_mode = WAL;
      PRAGMA synchronous = FULL;
      PRAGMA wal_autocheckpoint = 16000;
      PRAGMA cache_size = -262144;
      PRAGMA temp_store = MEMORY;)";
  int result = sqlite3_open_v2(path.c_str(), &handle_, kFlags, nullptr);
  if (result == SQLITE_OK) result = sqlite3_exec(handle_, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) {
    result = sqlite3_create_function_v2(handle_, "folded", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                        &FoldedForSql, nullptr, nullptr, nullptr);
  }
  if (result != SQLITE_OK) {
    const DatabaseError failure = Failure("cannot open " + path + ": " + sqlite3_errmsg(handle_), result);
    sqlite3_close(handle_);
    throw failure;
  }
}

Database::~Database() {
  for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(handle_);
}

void Database::Script(Sql sql) { CheckSqlite(sqlite3_exec(handle_, sql.text, nullptr, nullptr, nullptr), handle_); }

int64_t Database::LastRowId() const { return sqlite3_last_insert_rowid(handle_); }

void Database::Abandon() { sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::WriteOut() { CheckSqlite(sqlite3_db_cacheflush(handle_), handle_); }

sqlite3_stmt* Database::Prepare(Sql sql) {
  sqlite3_stmt*& statement = statements_[sql.text];
  if (!statement)
    CheckSqlite(sqlite3_prepare_v3(handle_, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), handle_);
  return statement;
}

int Database::Changes() const { return sqlite3_changes(handle_); }

void Database::Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // Without an address the value would be NULL.
  const char* bytes = text.empty() ? "" : text.data();
  CheckSqlite(sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
              sqlite3_db_handle(statement));
}

void Database::Bind(sqlite3_stmt* statement, int index, int64_t number) {
  CheckSqlite(sqlite3_bind_int64(statement, index, number), sqlite3_db_handle(statement));
}

std::unique_ptr<Database> OpenOrBeginAnew(const std::string& path, Database::Sql schema) {
  try {
    return OpenChecked(path, schema);
  } catch (const DatabaseError& failure) {
    if (!failure.damaged) throw;
    // The log and its index belong to the damaged file, and would be replayed into the new one.
    for (const char* part : {"", "-wal", "-shm"}) {
      std::error_code ignored;
      std::filesystem::rename(path + part, path + part + kDamagedStoreSuffix, ignored);
    }
    Log::Error("{} is damaged and set aside as {}{}, and begins anew: {}", path, path, kDamagedStoreSuffix,
               failure.what());
  }
  return OpenChecked(path, schema);
}

}  // namespace dicehaven::server
