#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/text.h"

namespace dicehaven {

// The lines that the log writes while this lives, each with its level, in place of the handler before it. A game's log
// page, in a developer's build, stands in front of the handler that it finds as it starts and puts it back as it
// stops: one made before a game starts must outlive it, and such a test quits the game before its end.
class LogLines {
 public:
  struct Line {
    LogLevel level = LogLevel::Info;
    std::string text;

    friend bool operator==(const Line&, const Line&) = default;
    friend void PrintTo(const Line& line, std::ostream* out) {
      constexpr const char* kLevels[] = {"info", "warning", "error"};
      *out << kLevels[static_cast<int>(line.level)] << " \"" << line.text << '"';
    }
  };

  LogLines()
      : outer_(Log::SetHandler([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, {text.begin(), text.end()}});
        })) {}
  ~LogLines() { Log::SetHandler(std::move(outer_)); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  const std::vector<Line>& operator()() const { return lines_; }
  // The texts alone, in their order.
  std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) texts.push_back(line.text);
    return texts;
  }
  std::string Text() const { return Join(lines(), "\n"); }
  // Whether a line at `level` begins with `start`.
  bool Has(LogLevel level, std::string_view start) const {
    return std::ranges::any_of(lines_,
                               [&](const Line& line) { return line.level == level && line.text.starts_with(start); });
  }
  // The texts that begin with `start`, in their order.
  std::vector<std::string> Starting(std::string_view start) const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
      if (line.text.starts_with(start)) texts.push_back(line.text);
    }
    return texts;
  }
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  LogHandler outer_;
};

inline LogLines::Line InfoLine(std::string text) { return {LogLevel::Info, std::move(text)}; }
inline LogLines::Line WarningLine(std::string text) { return {LogLevel::Warning, std::move(text)}; }
inline LogLines::Line ErrorLine(std::string text) { return {LogLevel::Error, std::move(text)}; }

}  // namespace dicehaven
