#pragma once

#include <map>

#include "server/backend/call.h"
#include "server/backend/database.h"
#include "server/backend/ranking.h"
#include "server/backend/reset_schedule.h"

namespace dicehaven::server {

// Boards of scores, one record per player. The records are in the database; a board's order is read into memory when
// it is first needed.
class Leaderboards {
 public:
  // How a new score combines with the stored one. The numbers are the wire's.
  enum class Operator { BoardsOwn, Best, Set, Increment, Decrement };

  struct Rules {
    bool ascending = false;
    Operator combine = Operator::Set;
    std::string reset;
  };

  struct Score {
    int64_t score = 0;
    int64_t subscore = 0;
  };

  explicit Leaderboards(Database& database) : database_(database) {}

  Json WriteRecord(const Call& call);
  Json ListRecords(const Call& call);
  Json ListRecordsAroundOwner(const Call& call);

  static std::string IdOfStatistic(std::string_view statistic);
  bool Exists(const std::string& id);
  int64_t Count();
  // A board that exists keeps its rules.
  void Create(const std::string& id, const Rules& rules);
  // Empty metadata keeps the stored one. Returns the record as the wire shows it.
  Json Submit(const std::string& id, const std::string& owner, Score score, Operator combine,
              const std::string& metadata, int64_t now);

  // For when the database has lost changes that the orders in memory already show.
  void ForgetOrders() { boards_.clear(); }

 private:
  struct Board {
    Ranking::Entry EntryOf(Score score, int64_t record) const;

    std::string id;
    int64_t number = 0;
    bool ascending = false;
    Operator combine = Operator::Set;
    int64_t expiry = 0;
    Ranking ranking;
  };
  struct Record {
    int64_t number = 0;
    Score score;
  };

  Board& Open(const std::string& id, int64_t now);
  Board Load(const std::string& id, int64_t now);
  std::optional<Record> Find(const Board& board, const std::string& owner);
  static Score Combine(const Board& board, Operator combine, std::optional<Score> stored, Score given);
  Json Listing(const Board& board, const Page& page);
  Json ToJson(const Board& board, const Record& record);
  Json ToJson(const Board& board, int64_t record, size_t place);

  Database& database_;
  std::map<std::string, Board> boards_;
};

}  // namespace dicehaven::server
