/*
 * Registers each socket under its player once it opens and removes it when it is destroyed.
 * IsOnline and Push walk that shared map, and one mutex guards it.
 */
#include "server/backend/sockets.h"

#include <algorithm>
#include <optional>

#include "server/json.h"

namespace dicehaven::server {

class Sockets::Socket final : public SocketListener {
 public:
  Socket(Sockets& sockets, std::string user_id, bool appear_online)
      : appears_online(appear_online), sockets_(sockets), user_id_(std::move(user_id)) {}

  ~Socket() override {
    const std::lock_guard lock(sockets_.mutex_);
    // A socket that never opened has no entry to erase.
    if (entry_) sockets_.open_.erase(*entry_);
  }

  void OnOpen(Send sender) override {
    // Set before the socket enters the map, since Push may use it on another thread as soon as the
    // lock is free.
    send = std::move(sender);
    const std::lock_guard lock(sockets_.mutex_);
    entry_ = sockets_.open_.emplace(user_id_, this);
  }

  // The game only listens on its socket; a client library also pings.
  void OnText(std::string_view text) override {
    constexpr int kUnrecognizedPayload = 1;
    // Text that is no JSON becomes null, which contains no "ping" and so gets the error answer.
    const Json envelope = ParseJson(text).value_or(Json());
    Json answer = {{"pong", Json::object()}};
    if (!envelope.contains("ping")) {
      answer = {{"error", {{"code", kUnrecognizedPayload}, {"message", "Unrecognized message."}}}};
    }
    if (const std::string cid = TextAt(envelope, "/cid"); !cid.empty()) answer["cid"] = cid;
    send(ToText(answer));
  }

  const bool appears_online;
  Send send;

 private:
  Sockets& sockets_;
  std::string user_id_;
  std::optional<decltype(open_)::iterator> entry_;
};

std::shared_ptr<SocketListener> Sockets::Open(std::string user_id, bool appear_online) {
  return std::make_shared<Socket>(*this, std::move(user_id), appear_online);
}

bool Sockets::IsOnline(const std::string& user_id) const {
  const std::lock_guard lock(mutex_);
  const auto [first, last] = open_.equal_range(user_id);
  // A player may have several sockets, and one that appears online is enough.
  return std::any_of(first, last, [](const auto& entry) { return entry.second->appears_online; });
}

void Sockets::Push(const std::string& user_id, const std::string& text) const {
  const std::lock_guard lock(mutex_);
  // The lock is held through the sends: a socket being destroyed waits for it in its destructor,
  // so the pointers here stay valid.
  for (auto [entry, last] = open_.equal_range(user_id); entry != last; ++entry) entry->second->send(text);
}

}  // namespace dicehaven::server
