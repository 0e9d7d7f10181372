#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/settings.h"

namespace dicehaven {

struct Launch {
  Settings settings;
  // The driver's alone.
  std::optional<uint64_t> seed;
  // The game's alone: the title and the text of a notification to show, in place of a run.
  std::vector<std::string> notification;
};

enum class Program { Game, Driver };

// The whole of a main(): reads the command line and the settings, and runs. Anything wrong is one line on standard
// error and a non-zero result.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const Launch&)>& run);

EngineOptions EngineOptionsFor(const Settings& settings);

}  // namespace dicehaven
