#include "server/backend/procedures.h"

#include <chrono>

#include "base/text.h"

namespace dicehaven::server {
namespace {

using Operator = Leaderboards::Operator;

// Any player may ask for a board, so their number and their names are limited.
constexpr int kMaxBoards = 200;
constexpr size_t kMaxBoardIdBytes = 128;

Json GetTime(const Fields&, Leaderboards&) {
  using namespace std::chrono;
  return {{"server_time", duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()}};
}

Json Create(const Fields& payload, Leaderboards& boards, const Leaderboards::Rules& rules) {
  const std::string id = payload.Text("leaderboard_id").value_or("");
  Require(id.starts_with(Leaderboards::IdOfStatistic("")) && id.size() <= kMaxBoardIdBytes,
          "A leaderboard id begins with the game's name.");
  if (boards.Exists(id)) return {{"success", true}, {"message", "The leaderboard exists."}};
  Require(boards.Count() < kMaxBoards, "There are too many leaderboards.");
  boards.Create(id, rules);
  return {{"success", true}, {"message", "The leaderboard was created."}};
}

Operator RequireOperator(const std::string& name) {
  if (name == "best") return Operator::Best;
  if (name == "incr") return Operator::Increment;
  if (name == "decr") return Operator::Decrement;
  Require(name == "set", "The operator is best, set, incr or decr.");
  return Operator::Set;
}

Json CreateLeaderboard(const Fields& payload, Leaderboards& boards) {
  const std::string order = payload.Text("sort_order").value_or("desc");
  Require(order == "asc" || order == "desc", "The sort order is asc or desc.");
  return Create(payload, boards,
                {.ascending = order == "asc",
                 .combine = RequireOperator(payload.Text("_operator").value_or("set")),
                 .reset = payload.Text("reset").value_or("")});
}

Json CreatePermanent(const Fields& payload, Leaderboards& boards) { return Create(payload, boards, {}); }

Json CreateWeekly(const Fields& payload, Leaderboards& boards) {
  return Create(payload, boards, {.reset = "0 0 * * 1"});
}

constexpr std::pair<std::string_view, Json (*)(const Fields&, Leaderboards&)> kProcedures[] = {
    {"get_time", GetTime},
    {"create_leaderboard", CreateLeaderboard},
    {"create_permanent_leaderboard", CreatePermanent},
    {"create_weekly_leaderboard", CreateWeekly},
    {"add_leaderboard_to_list", CreatePermanent},
};

// JSON inside a JSON string, or in the query of a GET.
Json Payload(const Call& call) {
  Require(call.body.is_string() || call.body.is_null(), "The payload must be a JSON string.");
  const std::string text = call.body.is_string() ? call.body.get<std::string>() : call.target.Value("payload");
  const auto payload = ParseJson(text.empty() ? "null" : text);
  Require(payload.has_value(), "The payload must hold JSON.");
  return *payload;
}

}  // namespace

Json CallProcedure(const Call& call, Leaderboards& leaderboards) {
  for (const auto& [id, procedure] : kProcedures) {
    if (id != ToLower(call.arguments[0])) continue;
    const Json payload = Payload(call);
    return {{"payload", ToText(procedure(Fields(payload), leaderboards))}};
  }
  throw ApiError(ErrorCode::NotFound, "RPC function not found");
}

}  // namespace dicehaven::server
