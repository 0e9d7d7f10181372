/*
 * Passes each line to one replaceable handler, unless the log is switched off.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace dicehaven {
namespace {

std::atomic<bool> g_enabled = true;

void WriteToStandardError(LogLevel level, std::string_view line) {
  // Indexed by LogLevel, so the order must match.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  // A string_view need not end in a zero, so its length goes in as the precision.
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

LogHandler& Handler() {
  static LogHandler handler = WriteToStandardError;
  return handler;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (g_enabled) Handler()(level, line);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Formatting happens only when the log is on, so a disabled log skips that cost.
  if (g_enabled) Handler()(level, fmt::vformat(format, args));
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::IsEnabled() { return g_enabled; }
LogHandler Log::SetHandler(LogHandler handler) { return std::exchange(Handler(), std::move(handler)); }

}  // namespace dicehaven
