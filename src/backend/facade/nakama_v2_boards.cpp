// The part of Nakama_V2Service that treats the leaderboards, rather than the storage, as the truth.

#include "app/debug_service.h"
#include "backend/facade/nakama_v2_service.h"
#include "base/numbers.h"
#include "wire/qn_json_converter.h"

namespace dicehaven {
namespace {

using Record = std::optional<NakamaRecord>;

// Counts lookups, the first included, so a record that stays unranked is asked for three times.
constexpr int kRankAttempts = 3;
constexpr float kSecondsBetweenAttempts = 1;

std::string Naming(const std::string& board) { return QnJsonConverter::DictionaryToJson({{"leaderboard_id", board}}); }

// The returned callback holds its own copy of the prefix, so it can run long after the call that
// made it. It serves for results and for errors alike.
auto Logging(std::string prefix) {
  return [=](const std::string& text) { DebugService::Log(prefix + text); };
}

}  // namespace

void Nakama_V2Service::SendLeaderboard(const Scores& scores, OnResult<> done, OnFailure failed) {
  const auto completed = [=] {
    Log::Info("✅ SendLeaderboard completed");
    done();
  };
  Connected() ? link_.PostScores(scores, {}, completed, failed) : failed("❌ User is not authenticated with Nakama.");
}

// Works by recursion, one lookup at a time: it takes the first name off its own copy of the list,
// looks it up, and asks itself for the rest. For {"A", "B"} it finds A, then B, then the empty
// list answers with an empty map, into which B's score and then A's are put on the way back. Each
// step checks the connection again, and the first failure ends the whole read without a partial
// result.
void Nakama_V2Service::GetOwnScores(std::vector<std::string> statistics, OnResult<Scores> done, OnFailure failed) {
  if (!Connected()) return failed(kNotConnected);
  if (statistics.empty()) return done({});
  const std::string name = statistics.front();
  statistics.erase(statistics.begin());

  const auto read_the_rest = [=, this](const Record& record) {
    const auto score = record ? ParseInt64(record->Score) : std::nullopt;
    // Also reached when there is a record whose score is no number; both cases count as 0 and do
    // not stop the read.
    if (!score) Log::Warning("[Leaderboard] No record found for '{}'", name);
    const auto complete = [=](Scores scores) {
      scores[name] = static_cast<int>(score.value_or(0));
      done(scores);
    };
    GetOwnScores(statistics, complete, failed);
  };
  const auto unread = [=](const std::string& why) {
    Log::Error("[Leaderboard] Error fetching leaderboard for '{}': {}", name, why);
    failed(why);
  };
  link_.FindRecord(name, {}, read_the_rest, unread);
}

// Three steps, each started by the success of the one before: post, read back, store. The order
// matters because the board decides the value: 30 posted to a board that adds up and holds 100 is
// stored as "130", and on one that keeps the best as "100". If posting or reading back fails, the
// stored statistics are not touched.
void Nakama_V2Service::UpdatePlayerStatistics(const Scores& scores, OnResult<> done, OnFailure failed) {
  if (!MayWrite(!scores.empty(), failed)) return;
  std::vector<std::string> names;
  for (const auto& score : scores) names.push_back(score.first);

  const auto store = [=, this](const Scores& read_back) {
    const auto edit = [=](TextMap& stored) {
      for (const auto& [name, value] : read_back) stored[name] = std::to_string(value);
    };
    link_.EditRecords(kStatistics, edit, done, failed);
  };
  const auto read_back = [=, this] { GetOwnScores(names, store, failed); };
  SendLeaderboard(scores, read_back, failed);
}

void Nakama_V2Service::GetPlayerRank(const std::string& statistic, const std::string& user_id, OnResult<int> done,
                                     OnFailure failed) {
  if (!Connected()) return failed(kNotConnected);
  // A missing rank is a failure at once here, while GetPlayerRankAndScore asks again. These two
  // refusals reach `failed` as they stand; an error of the lookup itself goes through Prefixed.
  const auto answer = [=](const Record& record) {
    if (!record) return failed("No records found for player in leaderboard.");
    const auto rank = ParseInt(record->Rank);
    rank ? done(*rank) : failed("Player record or rank not found.");
  };
  link_.FindRecord(statistic, user_id, answer, Prefixed("Error getting player rank: ", failed));
}

void Nakama_V2Service::GetPlayerRankAndScore(const std::string& statistic, const std::string& user_id,
                                             OnResult<std::optional<Standing>> done) {
  Connected() ? AskForStanding(statistic, user_id, done, 1) : done(std::nullopt);
}

// A fresh record can come before the server has ranked it.
void Nakama_V2Service::AskForStanding(const std::string& statistic, const std::string& user_id,
                                      OnResult<std::optional<Standing>> done, int attempt) {
  // A failed lookup is final; a new attempt is made only for a record without a readable rank.
  const auto give_up = [=](const std::string& why) {
    Log::Error("Error getting player rank and score: {}", why);
    done(std::nullopt);
  };
  // Attempt 3 still schedules a fourth call, which ends here without a lookup. A record that stays
  // unranked is thus given up after three waits of a second.
  if (attempt > kRankAttempts) {
    Log::Error("[Debug] Failed to retrieve rank after {} attempts for user '{}'.", kRankAttempts, user_id);
    return done(std::nullopt);
  }
  const auto answer = [=, this](const Record& record) {
    // No record means there is nothing to wait for, so this answers at once.
    if (!record) {
      Log::Warning("[Debug] No leaderboard record found for player.");
      return done(std::nullopt);
    }
    if (const auto rank = ParseInt(record->Rank)) {
      const int64_t score = ParseInt64(record->Score).value_or(0);
      Log::Info("[Debug] Player Rank: {}, Score: {}", *rank, score);
      return done(Standing{*rank, score});
    }
    Log::Warning("[Debug] Rank is null, retrying... Attempt {}", attempt);
    // The copies made by the capture are needed: `statistic` and `user_id` are references that may
    // be gone when the timer fires.
    After(kSecondsBetweenAttempts, [=, this] { AskForStanding(statistic, user_id, done, attempt + 1); });
  };
  link_.FindRecord(statistic, user_id, answer, give_up);
}

void Nakama_V2Service::GetLeaderboardAroundPlayer(const std::string& statistic, OnResult<Standing> done,
                                                  OnFailure failed) {
  if (!Connected()) return failed(kNotConnected);
  const auto answer = [=](const Record& record) {
    if (!record) return failed("No leaderboard record found for the player.");
    const auto rank = ParseInt(record->Rank);
    const auto score = ParseInt64(record->Score);
    if (!rank) Log::Warning("Invalid rank format");
    if (!score) Log::Warning("Invalid score format");
    Log::Info("Rank: {}, Score: {}", rank.value_or(0), score.value_or(0));
    // An unreadable rank or score is delivered as 0 and is no failure. As the first place is 1, a
    // rank of 0 tells the caller that the position is unknown.
    done({rank.value_or(0), score.value_or(0)});
  };
  const auto unread = [=, board = link_.BoardOf(statistic)](const std::string& why) {
    Log::Error("Error getting leaderboard : {}{}", why, board);
    failed(why);
  };
  link_.FindRecord(statistic, {}, answer, unread);
}

void Nakama_V2Service::CreatePermanentLeaderboard() {
  if (!Connected()) return;
  link_.client()->Rpc("create_permanent_leaderboard", Naming(link_.BoardOf("MMR")),
                      Logging("permanent leaderboard RPC result: "), Logging("Error creating permanent leaderboard: "));
}

void Nakama_V2Service::CreateWeeklyLeaderboard() {
  if (!Connected()) return;
  link_.client()->Rpc("create_weekly_leaderboard", Naming(link_.BoardOf("WeeklyMMR_V3")),
                      Logging("Weekly leaderboard RPC result: "), Logging("Error creating weekly leaderboard: "));
}

// Each path ends in `done`: an empty id, no connection, a failed call and a reply without
// "success" all give false. The id is sent as it is, without BoardOf.
void Nakama_V2Service::AddLeaderboardToServerListIfNew(const std::string& board, OnResult<bool> done) {
  if (board.empty()) Log::Warning("Leaderboard ID is null or empty.");
  if (board.empty() || !Connected()) return done(false);
  const auto answered = [=](const std::string& payload) {
    Log::Info("Server response for {}: {}", board, payload);
    // A reply that cannot be parsed becomes an empty map, where looking up "success" yields an
    // empty text and so false.
    done(QnJsonConverter::JsonToDictionary(payload).value_or(TextMap())["success"] == "true");
  };
  link_.client()->Rpc("add_leaderboard_to_list", Naming(board), answered, [=](const std::string& why) {
    Log::Error("Error calling add_leaderboard_to_list RPC: {}", why);
    done(false);
  });
}

}  // namespace dicehaven
