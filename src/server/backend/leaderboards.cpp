/*
 * Scores are written to the database and mirrored in a ranking per board, which gives places and
 * pages without sorting in SQL. Each operation goes through `Open`, which loads a board on first
 * use and again once its period has expired. A submission combines the new score with the stored
 * one, writes the row, then replaces the entry in the ranking. Rows and ranking must agree: the
 * entry to erase or to look up is rebuilt from the stored score and record number.
 */
#include "server/backend/leaderboards.h"

#include <fmt/core.h>

#include <algorithm>

#include "protocol/key_codes.h"

namespace dicehaven::server {
namespace {

constexpr size_t kMaxMetadataBytes = 2048;

ApiError Unstorable() { return {ErrorCode::Internal, "Error writing score to leaderboard."}; }

// The builtin returns true when the sum does not fit, so an overflow is refused rather than
// wrapped.
int64_t Sum(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw Unstorable();
  return sum;
}

// Stops at zero: 5 less 8 gives 0. Since stored scores are never negative, refusing a negative `b`
// also keeps the subtraction from overflowing.
int64_t DifferenceOrZero(int64_t a, int64_t b) {
  if (b < 0) throw Unstorable();
  return std::max<int64_t>(a - b, 0);
}

}  // namespace

// The smaller entry stands higher. Where high scores win, the complement turns the order round: 10
// becomes -11 and 7 becomes -8, so 10 comes first. Unlike negation, it cannot overflow for any
// value.
Ranking::Entry Leaderboards::Board::EntryOf(Score score, int64_t record) const {
  if (ascending) return {score.score, score.subscore, record};
  return {~score.score, ~score.subscore, record};
}

Json Leaderboards::WriteRecord(const Call& call) {
  const Fields request = call.fields();
  const int64_t combine = request.Number("operator").value_or(0);
  // The range is checked before the cast to `Operator`; a missing operator counts as 0, the
  // board's own.
  Require(combine >= 0 && combine <= static_cast<int>(Operator::Decrement), "Invalid operator.");
  const std::string metadata = request.Text("metadata").value_or("");
  Require(metadata.size() <= kMaxMetadataBytes, "Metadata is too long.");
  if (!metadata.empty()) RequireJsonObject(metadata, "Metadata value must be JSON, if provided.");
  const Score score{request.Number("score").value_or(0), request.Number("subscore").value_or(0)};
  return Submit(call.arguments[0], call.user_id, score, static_cast<Operator>(combine), metadata, call.now);
}

Json Leaderboards::ListRecords(const Call& call) {
  const Page page = call.PageAsked(1, 1000);
  const std::vector<std::string> owners = call.Ids("owner_ids");
  const Board& board = Open(call.arguments[0], call.now);
  Json listing = Listing(board, page);
  for (const std::string& owner : owners) {
    // These come on top of the page, whether or not they are on it; owners without a record in
    // this period are left out.
    if (const auto record = Find(board, owner)) listing["owner_records"].push_back(ToJson(board, *record));
  }
  return listing;
}

Json Leaderboards::ListRecordsAroundOwner(const Call& call) {
  Page page = call.PageAsked(1, 100);
  const std::string owner = RequireUserId(call.arguments[1]);
  const Board& board = Open(call.arguments[0], call.now);
  // A cursor means the caller is paging on from an earlier answer, so its offset counts and the
  // owner's place does not.
  if (!call.target.Value("cursor").empty()) return Listing(board, page);

  const auto record = Find(board, owner);
  if (!record) return Json::object();
  // The owner stands in the middle, unless that would leave part of the page beyond an end of the board.
  const int64_t place = board.ranking.Place(board.EntryOf(record->score, record->number));
  const int64_t last_page = std::max<int64_t>(std::ssize(board.ranking) - page.limit, 0);
  // With 10 records and a limit of 4, place 9 would start at 7 but is held to 6, and place 0 would
  // start at -2 but is held to 0.
  page.offset = std::clamp<int64_t>(place - page.limit / 2, 0, last_page);
  return Listing(board, page);
}

std::string Leaderboards::IdOfStatistic(std::string_view statistic) {
  return fmt::format("{}_{}", kGameName, statistic);
}

bool Leaderboards::Exists(const std::string& id) {
  return database_.Find("SELECT 1 FROM boards WHERE id = ?", id).has_value();
}

int64_t Leaderboards::Count() {
  Rows count = database_.Query("SELECT count(*) FROM boards");
  count.Next();
  return count.Number(0);
}

void Leaderboards::Create(const std::string& id, const Rules& rules) {
  // `Load` takes the parsed schedule without checking it, so a reset that does not parse must not
  // get into the table.
  Require(ResetSchedule::Parse(rules.reset).has_value(), "Only daily and weekly reset schedules are supported.");
  database_.Run("INSERT OR IGNORE INTO boards (id, ascending, operator, reset) VALUES (?, ?, ?, ?)", id,
                rules.ascending, static_cast<int>(rules.combine), rules.reset);
}

Json Leaderboards::Submit(const std::string& id, const std::string& owner, Score score, Operator combine,
                          const std::string& metadata, int64_t now) {
  Board& board = Open(id, now);
  // Read before the write, since the old score is needed both to combine and to find the old entry
  // in the ranking.
  const auto stored = Find(board, owner);
  score = Combine(board, combine, stored ? std::optional(stored->score) : std::nullopt, score);
  // Tested after combining and before anything is written, so a refused score leaves row and
  // ranking as they were.
  if (score.score < 0 || score.subscore < 0) throw Unstorable();

  database_.Run(R"(
      INSERT INTO records (board, expiry, owner, score, subscore, metadata, created, updated)
      VALUES (?1, ?2, ?3, ?4, ?5, iif(?6 = '', '{}', ?6), ?7, ?7)
      ON CONFLICT DO UPDATE SET score = ?4, subscore = ?5, metadata = iif(?6 = '', metadata, ?6), updated = ?7)",
                board.number, board.expiry, owner, score.score, score.subscore, metadata, now);
  // An update keeps the record's number; `LastRowId` is right only when a row was inserted.
  const Record record{stored ? stored->number : database_.LastRowId(), score};
  if (stored) board.ranking.Erase(board.EntryOf(stored->score, record.number));
  board.ranking.Insert(board.EntryOf(score, record.number));
  return ToJson(board, record);
}

Leaderboards::Score Leaderboards::Combine(const Board& board, Operator combine, std::optional<Score> stored,
                                          Score given) {
  const Score old = stored.value_or(Score{});
  switch (combine == Operator::BoardsOwn ? board.combine : combine) {
    // Both entries get record 0, so only the scores decide. On a descending board, stored 50
    // against given 40 compares -51 < -41 and keeps 50; without a stored score the given one is
    // taken.
    case Operator::Best: return stored && board.EntryOf(old, 0) < board.EntryOf(given, 0) ? old : given;
    case Operator::Increment: return {Sum(old.score, given.score), Sum(old.subscore, given.subscore)};
    case Operator::Decrement:
      return {DifferenceOrZero(old.score, given.score), DifferenceOrZero(old.subscore, given.subscore)};
    default: return given;
  }
}

Leaderboards::Board& Leaderboards::Open(const std::string& id, int64_t now) {
  const auto known = boards_.find(id);
  // An expiry of 0 means the board never resets. At the very second of expiry the board is loaded
  // again.
  if (known != boards_.end() && (known->second.expiry == 0 || now < known->second.expiry)) return known->second;
  // `Load` runs before the map changes, so an unknown board leaves no entry behind.
  return boards_.insert_or_assign(id, Load(id, now)).first->second;
}

// A reset deletes nothing: records belong to the period that ends at their expiry.
Leaderboards::Board Leaderboards::Load(const std::string& id, int64_t now) {
  Rows row = database_.Query("SELECT number, ascending, operator, reset FROM boards WHERE id = ?", id);
  if (!row.Next()) throw ApiError(ErrorCode::NotFound, "Leaderboard not found.");
  Board board{.id = id,
              .number = row.Number(0),
              .ascending = row.Number(1) != 0,
              .combine = static_cast<Operator>(row.Number(2)),
              .expiry = ResetSchedule::Parse(row.Text(3)).value().NextAfter(now)};
  // Matches the expiry exactly, so a board loaded after a reset starts without the earlier
  // period's records.
  Rows records = database_.Query("SELECT score, subscore, number FROM records WHERE board = ? AND expiry = ?",
                                 board.number, board.expiry);
  while (records.Next()) board.ranking.Insert(board.EntryOf({records.Number(0), records.Number(1)}, records.Number(2)));
  return board;
}

std::optional<Leaderboards::Record> Leaderboards::Find(const Board& board, const std::string& owner) {
  Rows row = database_.Query("SELECT number, score, subscore FROM records WHERE board = ? AND expiry = ? AND owner = ?",
                             board.number, board.expiry, owner);
  if (!row.Next()) return std::nullopt;
  return Record{row.Number(0), {row.Number(1), row.Number(2)}};
}

Json Leaderboards::Listing(const Board& board, const Page& page) {
  Json records = Json::array();
  size_t place = page.offset;
  for (const auto& entry : board.ranking.From(page.offset, page.limit)) {
    records.push_back(ToJson(board, entry.record, place++));
  }
  // From offset 5 with a limit of 10, the previous page starts at 0, not -5.
  const std::string previous = std::to_string(std::max<int64_t>(page.offset - page.limit, 0));
  return Sparse({{"records", std::move(records)},
                 {"next_cursor", page.CursorAfter(place < board.ranking.size())},
                 {"prev_cursor", page.offset > 0 ? previous : ""}});
}

Json Leaderboards::ToJson(const Board& board, const Record& record) {
  // The record must already be in the ranking for its place to be right, so `Submit` inserts it
  // first.
  return ToJson(board, record.number, board.ranking.Place(board.EntryOf(record.score, record.number)));
}

// `place` counts from 0 and the rank from 1. The left join keeps a record whose owner has no row
// in `users`.
Json Leaderboards::ToJson(const Board& board, int64_t record, size_t place) {
  Rows row = database_.Query(R"(
      SELECT owner, username, score, subscore, metadata, records.created, records.updated
      FROM records LEFT JOIN users ON users.id = owner WHERE records.number = ?)",
                             record);
  row.Next();
  return Sparse({{"leaderboard_id", board.id},
                 {"owner_id", row.Text(0)},
                 {"username", row.Text(1)},
                 {"score", Int64Text(row.Number(2))},
                 {"subscore", Int64Text(row.Number(3))},
                 {"metadata", row.Text(4)},
                 {"rank", std::to_string(place + 1)},
                 {"create_time", TimeText(row.Number(5))},
                 {"update_time", TimeText(row.Number(6))},
                 {"expiry_time", board.expiry != 0 ? TimeText(board.expiry) : ""}});
}

}  // namespace dicehaven::server
