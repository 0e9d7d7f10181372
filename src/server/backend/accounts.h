#pragma once

#include "server/backend/call.h"
#include "server/backend/database.h"
#include "server/backend/sockets.h"
#include "server/backend/tokens.h"

namespace dicehaven::server {

// Players: their logins and their public profiles.
class Accounts {
 public:
  Accounts(Database& database, const Sockets& sockets, const Tokens& sessions, const Tokens& refreshes);

  Json AuthenticateDevice(const Call& call);
  Json RefreshSession(const Call& call);
  Json GetAccount(const Call& call);
  Json UpdateAccount(const Call& call);
  Json GetUsers(const Call& call);

  // As the wire shows a user; null for an unknown id.
  Json User(const std::string& id);
  std::optional<std::string> Username(const std::string& id);
  std::optional<std::string> IdOf(const std::string& username);
  // A line for each of the newest players whose id, user name or display name holds the text.
  std::string Search(const std::string& text);

 private:
  std::string FreeUsername();
  Json Session(const std::string& id, const std::string& username, int64_t now) const;

  Database& database_;
  const Sockets& sockets_;
  const Tokens& sessions_;
  const Tokens& refreshes_;
};

}  // namespace dicehaven::server
