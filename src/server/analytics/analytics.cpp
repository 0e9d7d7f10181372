#include "server/analytics/analytics.h"

#include <fmt/core.h>
#include <sys/statvfs.h>

#include <filesystem>

#include "base/log.h"
#include "server/analytics/batch.h"
#include "server/backend/call.h"
#include "server/backend/database.h"
#include "server/net/sender_log.h"

namespace dicehaven::server {
namespace {

constexpr char kPath[] = "/analytics";
// Batches that may wait for the database; past them a game is told to come back later, and its outbox keeps them.
constexpr size_t kMostBatchesWaiting = 256;
// The events that one delete forgets, in a transaction of its own.
constexpr int64_t kSlice = 500;

// Losing the last moments of analytics to a power cut is acceptable, and the network's thread does not wait for the
// disk at every batch. The log of the pages written ahead of the file goes into it every 4 MB and is cut back to 4 MB,
// so that the room it takes beside the file, and the room that the file takes when it catches up, stay small.
constexpr Database::Sql kSchema = R"(
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 1000;
    PRAGMA journal_size_limit = 4194304;
    CREATE TABLE IF NOT EXISTS events (
      install TEXT NOT NULL, seq INTEGER NOT NULL, day TEXT NOT NULL, time TEXT NOT NULL, name TEXT NOT NULL,
      parameters TEXT NOT NULL, PRIMARY KEY (install, seq)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS events_by_day ON events (day, name);
    CREATE INDEX IF NOT EXISTS events_by_install ON events (install, day);
    CREATE TABLE IF NOT EXISTS skipped (
      day TEXT NOT NULL, reason TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (day, reason)) WITHOUT ROWID;)";

HttpResponse Refusal(const ApiError& error) {
  const int status = error.status != 0 ? error.status : 400;
  return {status, ToText({{"code", error.code}, {"message", error.what()}})};
}

int64_t Number(Database& database, Database::Sql pragma) { return std::stoll(database.Find(pragma).value_or("0")); }

// The size of a file, or 0 if there is none.
int64_t BytesOf(const std::string& path) {
  std::error_code none;
  const auto bytes = std::filesystem::file_size(path, none);
  return none ? 0 : static_cast<int64_t>(bytes);
}

int SkippedCount(const std::map<std::string, int, std::less<>>& skipped) {
  int count = 0;
  for (const auto& [reason, events] : skipped) count += events;
  return count;
}

}  // namespace

Analytics::Analytics(const std::string& database_path, const AnalyticsBounds& bounds, Clock clock)
    : bounds_(bounds),
      clock_(std::move(clock)),
      path_(database_path),
      folder_(std::filesystem::path(database_path).parent_path().string()),
      database_(OpenOrBeginAnew(database_path, kSchema)),
      writer_(1, kMostBatchesWaiting) {
  ForgetOldDays(clock_());
}

Analytics::~Analytics() = default;

bool Analytics::IsItsTarget(std::string_view target) { return target.substr(0, target.find('?')) == kPath; }

size_t Analytics::BodyLimit(std::string_view) const { return static_cast<size_t>(bounds_.bytes_per_batch); }

void Analytics::Serve(HttpRequest request, HttpReply reply) {
  try {
    if (request.method != "POST") throw ApiError(ErrorCode::Unimplemented, "Method Not Allowed", 405);
    AnalyticsBatch read = ReadBatch(request.body, bounds_);
    read.address = std::move(request.peer);
    auto batch = std::make_shared<const AnalyticsBatch>(std::move(read));
    if (!writer_.Submit([this, batch, reply] { KeepAndAnswer(*batch, reply); })) {
      throw ApiError(ErrorCode::Unavailable, "Too many analytics batches are waiting; try again later", 503);
    }
  } catch (const ApiError& refusal) {
    reply(Refusal(refusal));
  } catch (const std::exception& fault) {
    Log::Error("An analytics batch could not be read: {}", fault.what());
    reply({500, ToText({{"code", ErrorCode::Internal}, {"message", "Internal server error."}})});
  }
}

void Analytics::KeepAndAnswer(const AnalyticsBatch& batch, const HttpReply& reply) {
  try {
    const std::optional<Outcome> outcome = Keep(batch);
    if (!outcome) {
      return reply({507, ToText({{"code", ErrorCode::ResourceExhausted}, {"message", "The server's disk is full"}})});
    }
    reply({200, ToText({{"accepted", outcome->accepted}, {"skipped", SkippedCount(outcome->skipped)}})});
  } catch (const std::exception& fault) {
    Log::Error("An analytics batch failed: {}", fault.what());
    reply({500, ToText({{"code", ErrorCode::Internal}, {"message", "Internal server error."}})});
  }
}

// Nothing, when the disk would be left with less than the players' room.
std::optional<Analytics::Outcome> Analytics::Keep(const AnalyticsBatch& batch) {
  const std::lock_guard lock(mutex_);
  if (!LeavesTheDiskItsRoom()) return std::nullopt;
  const int64_t now = clock_();
  ForgetOldDays(now);
  ForgetOldestBeyondTheBound();
  Outcome outcome;
  int64_t from_address = from_address_[batch.address];
  database_->Run("BEGIN");
  try {
    KeepEvents(batch, now, outcome, from_address);
    CountSkipped(outcome, DayText(now));
    // The batch is judged by what it has written to the disk, whatever its events hold and however many batches came
    // before it, and undone when that leaves the players less than their room.
    database_->WriteOut();
    if (!LeavesTheDiskItsRoom()) {
      database_->Abandon();
      // The log gives back the room of what it held for the batch.
      database_->Find("PRAGMA wal_checkpoint(TRUNCATE)");
      return std::nullopt;
    }
    database_->Run("COMMIT");
  } catch (...) {
    database_->Abandon();
    throw;
  }
  from_address_[batch.address] = from_address;
  if (std::exchange(short_of_disk_, false)) {
    SenderLog::Shared().Info(folder_, "room again", "Analytics keeps events again: its disk has room");
  }
  for (const auto& [reason, count] : outcome.skipped) {
    SenderLog::Shared().Warning(batch.address.empty() ? batch.install : batch.address, reason,
                                "Analytics skipped {} of a batch's events from install {}: {}", count, batch.install,
                                reason);
  }
  return outcome;
}

// An event seen before is neither kept again nor counted against its day.
void Analytics::KeepEvents(const AnalyticsBatch& batch, int64_t now, Outcome& outcome, int64_t& from_address) {
  std::map<std::string, int64_t, std::less<>> kept_on_day;
  for (const AnalyticsEvent& event : batch.events) {
    auto reason = Overstep(event, bounds_, now);
    if (!reason && database_->Find("SELECT 1 FROM events WHERE install = ? AND seq = ?", batch.install, event.seq)) {
      ++outcome.accepted;
      continue;
    }
    if (!reason) {
      auto [day, first_of_day] = kept_on_day.try_emplace(event.day, 0);
      if (first_of_day) {
        day->second = std::stoll(
            database_->Find("SELECT COUNT(*) FROM events WHERE install = ? AND day = ?", batch.install, event.day)
                .value_or("0"));
      }
      if (day->second >= bounds_.events_per_install_and_day) reason = "over the install's events of a day";
      ++day->second;
    }
    if (!reason && ++from_address > bounds_.events_per_address_and_day) {
      reason = "over the address's events of a day";
    }
    if (reason) {
      ++outcome.skipped[std::string(*reason)];
      continue;
    }
    database_->Run("INSERT INTO events VALUES (?, ?, ?, ?, ?, ?)", batch.install, event.seq, event.day, event.time,
                   event.name, event.parameters);
    ++outcome.accepted;
  }
}

void Analytics::CountSkipped(const Outcome& outcome, const std::string& today) {
  for (const auto& [reason, count] : outcome.skipped) {
    database_->Run(
        "INSERT INTO skipped VALUES (?, ?, ?) ON CONFLICT (day, reason) DO UPDATE SET count = count + excluded.count",
        today, reason, int64_t{count});
  }
}

void Analytics::ForgetOldDays(int64_t now) {
  const std::string today = DayText(now);
  if (today == purged_on_) return;
  from_address_.clear();
  const std::string first_kept = FirstDayKept(now, bounds_);
  int forgotten = 0;
  for (int gone = -1; gone != 0; forgotten += gone) {
    gone = database_->Run(
        "DELETE FROM events WHERE (install, seq) IN (SELECT install, seq FROM events WHERE day < ? LIMIT ?)",
        first_kept, kSlice);
  }
  database_->Run("DELETE FROM skipped WHERE day < ?", first_kept);
  if (forgotten > 0) Log::Info("Analytics forgot {} events from before {}", forgotten, first_kept);
  purged_on_ = today;
}

// The pages that hold events, without those that deletes have freed for the next to use, and the log beside them.
int64_t Analytics::BytesHeld() {
  return (Number(*database_, "PRAGMA page_count") - Number(*database_, "PRAGMA freelist_count")) *
             Number(*database_, "PRAGMA page_size") +
         BytesOf(path_ + "-wal");
}

// Oldest first, a slice at a time, each in a transaction of its own, until the events fit their bound again.
void Analytics::ForgetOldestBeyondTheBound() {
  const int64_t bound = int64_t{bounds_.megabytes_kept} << 20;
  int forgotten = 0;
  for (int slice = 0; slice < 1000 && BytesHeld() > bound; ++slice) {
    // The log goes into the file and is emptied first, so that the events' own pages alone are weighed.
    database_->Find("PRAGMA wal_checkpoint(TRUNCATE)");
    if (BytesHeld() <= bound) break;
    const int gone = database_->Run(
        "DELETE FROM events WHERE (install, seq) IN (SELECT install, seq FROM events ORDER BY day LIMIT ?)", kSlice);
    forgotten += gone;
    if (gone == 0) break;
  }
  if (forgotten > 0) {
    SenderLog::Shared().Warning(folder_, "over the bound",
                                "Analytics has reached its {} MB: {} of the oldest events are forgotten",
                                bounds_.megabytes_kept, forgotten);
  }
}

// Whether the disk's free room, less what the file will take when it catches up with the pages written ahead of it,
// is more than the players' room. Until a batch is kept again, one line says that it is not.
bool Analytics::LeavesTheDiskItsRoom() {
  struct statvfs disk {};
  const int64_t catching_up = std::max<int64_t>(
      0, Number(*database_, "PRAGMA page_count") * Number(*database_, "PRAGMA page_size") - BytesOf(path_));
  const bool roomy = ::statvfs(folder_.c_str(), &disk) != 0 ||
                     static_cast<int64_t>(disk.f_bavail) * static_cast<int64_t>(disk.f_frsize) - catching_up >=
                         (int64_t{bounds_.megabytes_left_free} << 20);
  if (!roomy && !std::exchange(short_of_disk_, true)) {
    SenderLog::Shared().Warning(
        folder_, "short of room",
        "Analytics keeps nothing while its disk has less than {} MB free, which is the players'",
        bounds_.megabytes_left_free);
  }
  return roomy;
}

// Of one day, or of all when `day` is empty.
std::string Analytics::CountsOf(const char* what, const std::string& day) {
  const std::lock_guard lock(mutex_);
  const std::string first = day, last = day.empty() ? "~" : day;
  std::string lines;
  const auto add = [&](Rows rows) {
    while (rows.Next()) lines += fmt::format("{}\t{}\t{}\n", rows.Text(0), Printable(rows.Text(1)), rows.Number(2));
  };
  if (std::string_view(what) == "events") {
    add(database_->Query("SELECT day, name, COUNT(*) FROM events WHERE day BETWEEN ? AND ? GROUP BY day, name", first,
                         last));
  } else {
    add(database_->Query("SELECT day, reason, count FROM skipped WHERE day BETWEEN ? AND ? ORDER BY day, reason", first,
                         last));
  }
  return lines;
}

void Analytics::AddCommands(Console& console) {
  const auto counts = [this](const char* what) {
    return [this, what](const Words& words) { return CountsOf(what, words.empty() ? "" : words[0]); };
  };
  console.Add({{"events skipped [DAY]", "Count the events skipped over a bound, by reason, per day of arrival",
                counts("skipped")},
               {"events [DAY]", "Count the analytics events of each name, per day", counts("events")}},
              [](const std::function<void()>& task) { task(); });
}

}  // namespace dicehaven::server
