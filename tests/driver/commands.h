#pragma once

#include "driver/driver.h"

namespace dicehaven {

// Runs one command line and gives its answer as one line of JSON: {"ok":true,"value":…} or {"ok":false,"error":"…"}.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace dicehaven
