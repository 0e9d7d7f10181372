#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace dicehaven::server {

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(const std::string& message, bool disk_full = false, bool damaged = false)
      : runtime_error(message), disk_full(disk_full), damaged(damaged) {}
  bool disk_full;
  // The file is no database, or its pages do not hold together.
  bool damaged;
};

// The answer to a query, read a row at a time.
class Rows {
 public:
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  ~Rows();

  // Moves to the first row, then to each following one; false when there is none.
  bool Next();
  std::string Text(int column) const;
  int64_t Number(int column) const;

 private:
  friend class Database;
  explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}

  sqlite3_stmt* statement_;
};

// A SQLite file, used by one thread at a time. Failures are thrown as DatabaseError.
class Database {
 public:
  // Only a constant can be a statement, so that outside text reaches SQLite as a bound value or not at all.
  struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
  };

  explicit Database(const std::string& path);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Several statements without values.
  void Script(Sql sql);

  // Each statement is prepared once, so its rows must be done with before it is asked again.
  template <class... Values>
  Rows Query(Sql sql, const Values&... values) {
    sqlite3_stmt* statement = Prepare(sql);
    int index = 0;
    (Bind(statement, ++index, values), ...);
    return Rows(statement);
  }

  // Returns the number of rows changed.
  template <class... Values>
  int Run(Sql sql, const Values&... values) {
    Query(sql, values...).Next();
    return Changes();
  }

  // The first column of the first row, if there is a row.
  template <class... Values>
  std::optional<std::string> Find(Sql sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
  }

  int64_t LastRowId() const;
  // Rolls back the open transaction, if there is one.
  void Abandon();
  // Writes what the open transaction has changed so far to the disk's files, its log or the database, without
  // committing it, so that the room it takes shows in the disk's free space.
  void WriteOut();

 private:
  sqlite3_stmt* Prepare(Sql sql);
  int Changes() const;
  static void Bind(sqlite3_stmt* statement, int index, std::string_view text);
  static void Bind(sqlite3_stmt* statement, int index, int64_t number);

  sqlite3* handle_ = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

// A store that the server can do without: the file is opened and checked whole, and laid out with `schema`. One that
// is damaged is set aside as PATH.damaged, its log beside it, and begun anew, with one line in the log. Throws
// DatabaseError for anything else, such as a full disk.
std::unique_ptr<Database> OpenOrBeginAnew(const std::string& path, Database::Sql schema);

}  // namespace dicehaven::server
