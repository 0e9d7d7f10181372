/*
 * Turns a caller's request into changes on pairs of rows, and into a notice to the other player
 * where something new happened. Add and Delete first resolve ids and names to accounts, then treat
 * each player in turn. In Add, the caller's own row decides what happens, so both rows of a pair
 * must change together. List reads only the caller's rows.
 */
#include "server/backend/friends.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"

namespace dicehaven::server {

Json Friends::Add(const Call& call) {
  const std::vector<std::string> others = NamedPlayers(call);
  // Unknown ids are dropped quietly, but user names that lead to nobody, with no valid id beside
  // them, are an error.
  Require(!others.empty() || call.target.Values("usernames").empty(), "No valid ID or username was provided.");
  for (const std::string& other : others) {
    // When the state is already sent or mutual, nothing happens, so a repeated request, or a
    // player named twice in one call, sends no second notice.
    const auto state = StateOf(call.user_id, other);
    if (!state) {
      SetState(call.user_id, other, kSent, call.now);
      SetState(other, call.user_id, kReceived, call.now);
      Tell(other, call, kInvited, "wants to add you as a friend");
    } else if (state == kReceived) {
      SetState(call.user_id, other, kMutual, call.now);
      SetState(other, call.user_id, kMutual, call.now);
      Tell(other, call, kAccepted, "accepted your friend request");
    }
  }
  return Json::object();
}

Json Friends::Delete(const Call& call) {
  for (const std::string& other : NamedPlayers(call)) {
    // Nakama tells the other side nothing, and neither does this backend, so that a client sees the two alike.
    database_.Run("DELETE FROM friends WHERE (user = ?1 AND other = ?2) OR (user = ?2 AND other = ?1)", call.user_id,
                  other);
  }
  return Json::object();
}

Json Friends::List(const Call& call) {
  constexpr int kEveryState = -1;
  const Page page = call.PageAsked(1000, 1000);
  const int state = ParseInt(call.target.Value("state")).value_or(kEveryState);
  // Asks for one row more than the page holds, to learn whether another page follows; -1 matches
  // every state.
  Rows rows = database_.Query(R"(
      SELECT other, state, updated FROM friends WHERE user = ?1 AND ?2 IN (state, -1)
      ORDER BY state, updated, other LIMIT ?3 OFFSET ?4)",
                              call.user_id, state, page.limit + 1, page.offset);
  Json friends = Json::array();
  bool has_more = false;
  // With a limit of 2 and 3 rows, the third sets `has_more` and is not listed; with 2 rows, `Next`
  // fails first and it stays false.
  while (rows.Next() && !(has_more = std::ssize(friends) == page.limit)) {
    friends.push_back(
        {{"user", accounts_.User(rows.Text(0))}, {"state", rows.Number(1)}, {"update_time", TimeText(rows.Number(2))}});
  }
  return Sparse({{"friends", std::move(friends)}, {"cursor", page.CursorAfter(has_more)}});
}

// Those of the query's ids and user names that are players. Players look for each other by the name they see, so a
// name that is no user name stands for the one account that shows it, if only one does.
std::vector<std::string> Friends::NamedPlayers(const Call& call) {
  std::vector<std::string> ids = call.Ids("ids");
  std::erase_if(ids, [this](const std::string& id) { return !accounts_.Username(id); });
  for (const std::string& name : call.target.Values("usernames")) {
    std::optional<std::string> id = accounts_.IdOf(name);
    if (!id) id = accounts_.OnlyHolderOf(name);
    if (id) ids.push_back(std::move(*id));
  }
  // Checked after names are resolved, so a name that leads back to the caller is caught too, and
  // before any row is changed.
  Require(std::ranges::count(ids, call.user_id) == 0, "Cannot add or delete self as friend.");
  return ids;
}

std::optional<Friends::State> Friends::StateOf(const std::string& user, const std::string& other) {
  Rows row = database_.Query("SELECT state FROM friends WHERE user = ? AND other = ?", user, other);
  return row.Next() ? std::optional(static_cast<State>(row.Number(0))) : std::nullopt;
}

void Friends::SetState(const std::string& user, const std::string& other, State state, int64_t now) {
  database_.Run("REPLACE INTO friends (user, other, state, updated) VALUES (?, ?, ?, ?)", user, other, state, now);
}

// The notice is stored at once, but its push only waits in `notifications_` to be taken.
void Friends::Tell(const std::string& other, const Call& call, Event event, std::string_view what) {
  const std::string username = accounts_.Username(call.user_id).value_or("");
  notifications_.Send({.recipient = other,
                       .sender = call.user_id,
                       .code = event,
                       .subject = fmt::format("{} {}", username, what),
                       .content = ToText({{"username", username}})},
                      call.now);
}

}  // namespace dicehaven::server
