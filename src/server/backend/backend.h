#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/console.h"
#include "server/json.h"
#include "server/net/http.h"
#include "server/settings.h"

namespace dicehaven::server {

class Committer;
struct Call;
struct Store;

// The built-in backend: accounts, storage, leaderboards, friends and notifications on Nakama's wire format. A request
// is read and its caller checked on the network's thread; the call itself runs on the database's, and is answered only
// once it is committed.
class Backend final : public HttpService {
 public:
  // Unix seconds, the time of every call; called on any thread. Without one, the machine's and the settings' offset.
  using Clock = std::function<int64_t()>;

  Backend(const std::string& database_path, std::string_view secret, const Settings& settings, Clock clock = {});
  ~Backend() override;

  // Writes the shipped title data, with each "${name}" in it replaced, and creates the leaderboards that are missing.
  void Ship(const std::map<std::string, std::string>& addresses);
  void AddCommands(Console& console);

  void Serve(HttpRequest request, HttpReply reply) override;
  // The player whom a session token proves. Safe on any thread.
  std::optional<std::string> PlayerOf(std::string_view token) const;
  // The keys that only the operator sets for the player, told on another thread once read; nothing when the read
  // failed.
  void ReadOperatorRecord(const std::string& player, std::function<void(std::optional<Json>)> told) const;

  // Finishes and answers the calls under way. Nothing may be served after it.
  void Stop();

 private:
  std::shared_ptr<SocketListener> OpenSocket(const HttpRequest& request, const Call& call);

  std::string server_key_;
  Clock clock_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Committer> committer_;
};

}  // namespace dicehaven::server
