#include "server/backend/procedures.h"

#include "base/text.h"
#include "server/backend/store.h"
#include "values/operator_texts.h"

namespace dicehaven::server {
namespace {

using Operator = Leaderboards::Operator;

// Any player may ask for a board, so their number and their names are limited.
constexpr int kMaxBoards = 200;
constexpr size_t kMaxBoardIdBytes = 128;

// What a procedure is asked: its payload, who asks, and what the backend keeps.
struct Asked {
  const Json& value;
  const Fields& payload;
  const Call& call;
  Store& store;
};

// The backend's own clock, which a server started at a set time keeps running from there.
Json GetTime(const Asked& asked) { return {{"server_time", asked.call.now * 1000}}; }

Json Create(const Asked& asked, const Leaderboards::Rules& rules) {
  Leaderboards& boards = asked.store.leaderboards;
  const std::string id = asked.payload.Text("leaderboard_id").value_or("");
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

Json CreateLeaderboard(const Asked& asked) {
  const std::string order = asked.payload.Text("sort_order").value_or("desc");
  Require(order == "asc" || order == "desc", "The sort order is asc or desc.");
  return Create(asked, {.ascending = order == "asc",
                        .combine = RequireOperator(asked.payload.Text("_operator").value_or("set")),
                        .reset = asked.payload.Text("reset").value_or("")});
}

Json CreatePermanent(const Asked& asked) { return Create(asked, {}); }

Json CreateWeekly(const Asked& asked) { return Create(asked, {.reset = "0 0 * * 1"}); }

// The game's way to take away an order of the operator's once it has been carried out. Only those keys go, and only
// from the caller's own record.
Json RemoveOperatorKeys(const Asked& asked) {
  const Json keys = asked.value.is_object() ? asked.value.value("keys", Json()) : Json();
  const auto is_one_shot = [](const Json& key) {
    return key.is_string() && OperatorRecord::IsOneShot(key.get<std::string>());
  };
  // An empty list is refused too: Nakama's procedures cannot tell it from an empty object, which is no list.
  Require(keys.is_array() && !keys.empty() && std::ranges::all_of(keys, is_one_shot),
          "The keys are a list of EditPrefs, DelPrefs and Granted.");
  const Storage::Address address = Storage::OperatorRecordOf(asked.call.user_id);
  Json record = asked.store.storage.Load(address);
  size_t removed = 0;
  for (const Json& key : keys) removed += record.erase(key.get<std::string>());
  if (removed > 0) asked.store.storage.Save(address, record, asked.call.now);
  return {{"removed", removed}};
}

constexpr std::pair<std::string_view, Json (*)(const Asked&)> kProcedures[] = {
    {"get_time", GetTime},
    {"create_leaderboard", CreateLeaderboard},
    {"create_permanent_leaderboard", CreatePermanent},
    {"create_weekly_leaderboard", CreateWeekly},
    {"add_leaderboard_to_list", CreatePermanent},
    {OperatorRecord::kRemoval, RemoveOperatorKeys},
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

Json CallProcedure(const Call& call, Store& store) {
  for (const auto& [id, procedure] : kProcedures) {
    if (id != ToLower(call.arguments[0])) continue;
    const Json payload = Payload(call);
    const Fields fields(payload);
    return {{"payload", ToText(procedure({payload, fields, call, store}))}};
  }
  throw ApiError(ErrorCode::NotFound, "RPC function not found");
}

}  // namespace dicehaven::server
