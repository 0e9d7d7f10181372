#pragma once

#include "server/backend/call.h"

namespace dicehaven::server {

struct Store;

// Answers a remote procedure call. deploy/nakama/ has the same procedures for a real Nakama.
Json CallProcedure(const Call& call, Store& store);

}  // namespace dicehaven::server
