#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "base/log.h"

namespace dicehaven::server {

// The log's lines about what a sender does, an address or a player, and what the server does to it. The first line of
// a kind from a sender is written; those like it that follow are counted, and each minute in which some came is
// written as one line, with their count and the last of them, so that no sender can fill the disk through the log.
// Safe on any thread.
class SenderLog {
 public:
  // Seconds of a clock that only goes forward.
  using Clock = std::function<int64_t()>;

  // The process's, on the steady clock.
  static SenderLog& Shared();
  static int64_t SteadySeconds();
  explicit SenderLog(Clock clock);

  // `kind` tells which lines are alike, such as the reason of a refusal; `line` is the whole line.
  void Write(LogLevel level, std::string_view sender, std::string_view kind, std::string_view line);
  template <class... Args>
  void Info(std::string_view sender, std::string_view kind, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, sender, kind, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Warning(std::string_view sender, std::string_view kind, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, sender, kind, fmt::format(format, std::forward<Args>(args)...));
  }
  // Writes the counts of the minutes that have passed. A running server calls it every second; without it a count
  // waits for the next line like it.
  void WriteCounts();
  // Writes every count and forgets the senders, as the server ends.
  void WriteEveryCount();

 private:
  struct Tally {
    LogLevel level = LogLevel::Info;
    std::string sender;
    // When the minute began, and the lines that came since its first.
    int64_t since = 0;
    int64_t more = 0;
    std::string last;
  };

  static void WriteCount(const Tally& tally);

  Clock clock_;
  std::mutex mutex_;
  // By sender and kind.
  std::map<std::string, Tally, std::less<>> tallies_;
};

}  // namespace dicehaven::server
