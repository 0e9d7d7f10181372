#pragma once

#include "server/backend/leaderboards.h"

namespace dicehaven::server {

// Answers a remote procedure call. deploy/nakama/ has the same procedures for a real Nakama.
Json CallProcedure(const Call& call, Leaderboards& leaderboards);

}  // namespace dicehaven::server
