#pragma once

#include "server/backend/accounts.h"
#include "server/backend/friends.h"
#include "server/backend/leaderboards.h"
#include "server/backend/notifications.h"
#include "server/backend/storage.h"
#include "server/backend/title_data.h"
#include "server/console.h"
#include "server/settings.h"

namespace dicehaven::server {

// Everything the backend keeps, wired together. The tokens and sockets serve any thread; the rest belongs to the one
// that commits.
struct Store {
  Store(const std::string& database_path, std::string_view secret, const Settings& settings);

  const Limits limits;
  Database database;
  Tokens sessions;
  Tokens refreshes;
  Sockets sockets;
  Accounts accounts{database, sockets, sessions, refreshes, limits};
  Notifications notifications{database};
  Friends friends{database, accounts, notifications};
  Storage storage{database, limits};
  Leaderboards leaderboards{database};
  TitleData title_data{database, storage};
};

int64_t UnixTime();

// What the operator can do with it.
std::vector<Command> StoreCommands(Store& store);

}  // namespace dicehaven::server
