#pragma once

#include "server/backend/accounts.h"
#include "server/backend/notifications.h"

namespace dicehaven::server {

// Invitations and friendships. Each is two rows, one from either player's side.
class Friends {
 public:
  Friends(Database& database, Accounts& accounts, Notifications& notifications)
      : database_(database), accounts_(accounts), notifications_(notifications) {}

  // Invites, or accepts the other's invitation.
  Json Add(const Call& call);
  // Ends a friendship, or withdraws or declines an invitation, silently.
  Json Delete(const Call& call);
  Json List(const Call& call);

 private:
  enum State { kMutual, kSent, kReceived };
  enum Event { kInvited = -2, kAccepted = -3 };

  std::vector<std::string> NamedPlayers(const Call& call);
  std::optional<State> StateOf(const std::string& user, const std::string& other);
  void SetState(const std::string& user, const std::string& other, State state, int64_t now);
  void Tell(const std::string& other, const Call& call, Event event, std::string_view what);

  Database& database_;
  Accounts& accounts_;
  Notifications& notifications_;
};

}  // namespace dicehaven::server
