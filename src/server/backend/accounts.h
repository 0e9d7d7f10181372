#pragma once

#include "server/backend/call.h"
#include "server/backend/database.h"
#include "server/backend/device_index.h"
#include "server/backend/limits.h"
#include "server/backend/sockets.h"
#include "server/backend/tokens.h"
#include "server/settings.h"

namespace dicehaven::server {

// Players: their logins and their public profiles.
class Accounts {
 public:
  Accounts(Database& database, const Sockets& sockets, const Tokens& sessions, const Tokens& refreshes,
           const Limits& limits);

  // Once the table of players is there, before the first login.
  void LoadDevices();

  // A login takes three steps, so that the database's thread only reads and writes: the request is checked and the
  // device hashed before it (Prepare...), the account is found or made on it, and the session is issued after the
  // commit (IssueSession).
  static void PrepareLogin(Call& call);
  void PrepareRefresh(Call& call) const;
  // Both give the account: its id, its user name and whether it is new.
  Json AuthenticateDevice(const Call& call);
  Json RefreshSession(const Call& call);
  Json IssueSession(const Json& account, int64_t now) const;

  Json GetAccount(const Call& call);
  Json UpdateAccount(const Call& call);
  Json GetUsers(const Call& call);

  // As the wire shows a user; null for an unknown id.
  Json User(const std::string& id);
  std::optional<std::string> Username(const std::string& id);
  std::optional<std::string> IdOf(const std::string& username);
  // The account that alone holds this display name, as a search compares names (`FoldedForSearch`); nothing when none
  // or several do.
  std::optional<std::string> OnlyHolderOf(const std::string& display_name);
  // A line for each of the newest players whose id, user name or display name holds the text.
  std::string Search(const std::string& text);

 private:
  void RequireRoomForAccount(const Call& call);

  Database& database_;
  const Sockets& sockets_;
  const Tokens& sessions_;
  const Tokens& refreshes_;
  const Limits& limits_;
  MinuteCounts made_by_address_;
  DeviceIndex devices_;
};

}  // namespace dicehaven::server
