#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace dicehaven {

enum class LogLevel { Info, Warning, Error };
using LogHandler = std::function<void(LogLevel, std::string_view)>;

// The log of the process. Lines go to standard error until a handler takes over.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view line);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Returns the handler it replaces, so that a filter can pass lines on.
  static LogHandler SetHandler(LogHandler handler);

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace dicehaven
