#pragma once

#include <utility>

#include "server/backend/call.h"
#include "server/backend/database.h"

namespace dicehaven::server {

// Messages from the backend to a player: stored until deleted, and pushed to the player's open sockets.
class Notifications {
 public:
  struct Notice {
    std::string recipient;
    std::string sender;
    int code = 0;
    std::string subject;
    std::string content;
  };
  struct Push {
    std::string recipient;
    std::string text;
  };

  explicit Notifications(Database& database) : database_(database) {}

  Json List(const Call& call);
  Json Delete(const Call& call);

  void Send(const Notice& notice, int64_t now);
  // What `Send` has left to be pushed once it is committed.
  std::vector<Push> TakePushes() { return std::exchange(pushes_, {}); }

 private:
  Database& database_;
  std::vector<Push> pushes_;
};

}  // namespace dicehaven::server
