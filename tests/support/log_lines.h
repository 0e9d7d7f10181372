#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/text.h"

namespace dicehaven {

// The lines that the code under test logs while it lives. One made before a launch must outlive that game, whose
// filter passes the lines on to it: such a test quits before its end.
class LogLines {
 public:
  LogLines()
      : before_(Log::SetHandler([this](LogLevel level, std::string_view line) {
          lines_.emplace_back(line);
          levels_.push_back(level);
        })) {}
  ~LogLines() { Log::SetHandler(before_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  std::string Text() const { return Join(lines_, "\n"); }
  // Whether a line at `level` begins with `start`.
  bool Has(LogLevel level, std::string_view start) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (levels_[i] == level && lines_[i].starts_with(start)) return true;
    }
    return false;
  }
  // The lines that begin with `start`, in their order.
  std::vector<std::string> Starting(std::string_view start) const {
    std::vector<std::string> found;
    std::ranges::copy_if(lines_, std::back_inserter(found),
                         [&](const std::string& line) { return line.starts_with(start); });
    return found;
  }

 private:
  std::vector<std::string> lines_;
  std::vector<LogLevel> levels_;
  LogHandler before_;
};

}  // namespace dicehaven
