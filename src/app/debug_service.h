#pragma once

#include <string_view>

namespace dicehaven {

// The log lines of the match flow, the room client and the backend facade.
struct DebugService {
  static void Log(std::string_view line);
  static void LogWarning(std::string_view line);
  // An unexpected but harmless state, so only a warning.
  static void LogError(std::string_view line);
  static void LogException(std::string_view line);
  static void LogHardError(std::string_view line);
};

}  // namespace dicehaven
