/*
 * Notices are kept as numbered rows, and the growing number serves both as the reading order and
 * as the cursor. Sending one stores it, trims the recipient's oldest and queues a push, which
 * stays in memory until `TakePushes` collects it.
 */
#include "server/backend/notifications.h"

#include "server/crypto.h"

namespace dicehaven::server {
namespace {

// The game never deletes its notifications, so the oldest make way.
constexpr int kKeptPerPlayer = 100;

// Used for listing and pushing alike, so a client gets the same shape either way.
Json ToJson(const std::string& id, const Notifications::Notice& notice, int64_t created) {
  return {{"id", id},
          {"subject", notice.subject},
          {"content", notice.content},
          {"code", notice.code},
          {"sender_id", notice.sender},
          {"create_time", TimeText(created)},
          {"persistent", true}};
}

}  // namespace

Json Notifications::List(const Call& call) {
  // This cursor names the last notification seen, so it stays good when older ones are deleted.
  Page page = call.PageAsked(1, 100, "cacheable_cursor");
  Json notifications = Json::array();
  Rows rows = database_.Query(R"(
      SELECT number, id, sender, code, subject, content, created FROM notifications
      WHERE recipient = ? AND number > ? ORDER BY number LIMIT ?)",
                              call.user_id, page.offset, page.limit);
  while (rows.Next()) {
    // Ends as the number of the last row read. When there is none, the caller gets its own cursor
    // back and can ask again from there.
    page.offset = rows.Number(0);
    const Notice notice{call.user_id, rows.Text(2), static_cast<int>(rows.Number(3)), rows.Text(4), rows.Text(5)};
    notifications.push_back(ToJson(rows.Text(1), notice, rows.Number(6)));
  }
  return Sparse({{"notifications", std::move(notifications)}, {"cacheable_cursor", std::to_string(page.offset)}});
}

Json Notifications::Delete(const Call& call) {
  for (const std::string& id : call.Ids("ids")) {
    // Matching the recipient as well keeps a player from deleting another's notification by its
    // id.
    database_.Run("DELETE FROM notifications WHERE recipient = ? AND id = ?", call.user_id, id);
  }
  return Json::object();
}

void Notifications::Send(const Notice& notice, int64_t now) {
  const std::string id = NewUuid();
  database_.Run(
      "INSERT INTO notifications (id, recipient, sender, code, subject, content, created) VALUES (?, ?, ?, ?, ?, ?, ?)",
      id, notice.recipient, notice.sender, notice.code, notice.subject, notice.content, now);
  // Skips the recipient's newest 100 and deletes the rest, LIMIT -1 meaning no limit; after the
  // 101st, the lowest number goes.
  database_.Run(R"(
      DELETE FROM notifications WHERE number IN
        (SELECT number FROM notifications WHERE recipient = ? ORDER BY number DESC LIMIT -1 OFFSET ?))",
                notice.recipient, kKeptPerPlayer);
  const Json envelope = {{"notifications", {{"notifications", Json::array({ToJson(id, notice, now)})}}}};
  pushes_.push_back({notice.recipient, ToText(envelope)});
}

}  // namespace dicehaven::server
