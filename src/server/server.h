#pragma once

#include <string>

#include "server/console.h"
#include "server/settings.h"

// The two things `dicehaven-server` does. Both throw std::runtime_error with one line for the operator.
namespace dicehaven::server {

// Prints a line with "ready" and the ports once it listens, and serves until SIGINT or SIGTERM.
void Serve(const Settings& settings);

// Has the server of the data folder run an operator's command, or runs it on the folder itself when no server does.
// Returns what the command prints.
std::string Administer(const Settings& settings, const Words& command);

}  // namespace dicehaven::server
