/*
 * Passes each line on to the shared log and settles its level: five entry points share three
 * levels, with LogException and LogHardError both written as Error.
 */
#include "app/debug_service.h"

#include "base/log.h"

namespace dicehaven {

void DebugService::Log(std::string_view line) { Log::Write(LogLevel::Info, line); }
void DebugService::LogWarning(std::string_view line) { Log::Write(LogLevel::Warning, line); }
void DebugService::LogError(std::string_view line) { Log::Write(LogLevel::Warning, line); }
void DebugService::LogException(std::string_view line) { Log::Write(LogLevel::Error, line); }
void DebugService::LogHardError(std::string_view line) { Log::Write(LogLevel::Error, line); }

}  // namespace dicehaven
