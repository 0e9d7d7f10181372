#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "base/text.h"

namespace dicehaven {

// The lines that the code under test logs while it lives.
class LogLines {
 public:
  LogLines() : before_(Log::SetHandler([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  ~LogLines() { Log::SetHandler(before_); }
  const std::vector<std::string>& lines() const { return lines_; }
  std::string Text() const { return Join(lines_, "\n"); }

 private:
  std::vector<std::string> lines_;
  LogHandler before_;
};

}  // namespace dicehaven
