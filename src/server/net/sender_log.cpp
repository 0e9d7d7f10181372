/*
 * Writes the first line of a sender and kind at once and opens a tally for it; later ones raise
 * the tally's count and replace its last text. A count line comes out when a like line arrives
 * after the minute is over, or when WriteCounts or WriteEveryCount goes through the tallies. These
 * two and Write hold the mutex throughout.
 */
#include "server/net/sender_log.h"

#include <chrono>
#include <tuple>

namespace dicehaven::server {
namespace {

constexpr int64_t kMinute = 60;
// The senders and kinds counted at once. Past them, as in a flood from many addresses, the lines of new ones are
// counted together, as from other senders.
constexpr size_t kMostTallies = 10'000;
constexpr std::string_view kOthers = "other senders";

std::string KeyOf(std::string_view sender, std::string_view kind) {
  std::string key(sender);
  key += '\n';
  key += kind;
  return key;
}

}  // namespace

int64_t SenderLog::SteadySeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SenderLog& SenderLog::Shared() {
  static SenderLog log(SteadySeconds);
  return log;
}

SenderLog::SenderLog(Clock clock) : clock_(std::move(clock)) {}

void SenderLog::WriteEveryCount() {
  const std::lock_guard lock(mutex_);
  for (const auto& [key, tally] : tallies_) {
    if (tally.more > 0) WriteCount(tally);
  }
  tallies_.clear();
}

void SenderLog::Write(LogLevel level, std::string_view sender, std::string_view kind, std::string_view line) {
  const std::lock_guard lock(mutex_);
  const int64_t now = clock_();
  auto found = tallies_.find(KeyOf(sender, kind));
  if (found == tallies_.end()) {
    const bool room = tallies_.size() < kMostTallies;
    bool made = false;
    // Without room the new line goes under one shared key with no kind, so the map ends at one
    // entry above the limit. If that tally exists already, the line is counted below.
    std::tie(found, made) = tallies_.try_emplace(room ? KeyOf(sender, kind) : KeyOf(kOthers, ""));
    if (made) {
      found->second = {.level = level, .sender = std::string(room ? sender : kOthers), .since = now};
      return Log::Write(level, line);
    }
  }
  Tally& tally = found->second;
  // With a minute begun at 100 and further lines at 130 and 150, a line at 170 writes a count of 2
  // and opens the next minute, in which it is counted rather than written.
  if (now - tally.since >= kMinute) {
    // A minute went by without another: this one is the first again.
    if (tally.more == 0) {
      tally = {.level = level, .sender = std::move(tally.sender), .since = now};
      return Log::Write(level, line);
    }
    WriteCount(tally);
    tally = {.level = level, .sender = std::move(tally.sender), .since = now};
  }
  ++tally.more;
  tally.level = std::max(tally.level, level);
  tally.last = line;
}

void SenderLog::WriteCounts() {
  const std::lock_guard lock(mutex_);
  const int64_t now = clock_();
  for (auto next = tallies_.begin(); next != tallies_.end();) {
    Tally& tally = next->second;
    if (now - tally.since < kMinute) {
      ++next;
    } else if (tally.more == 0) {
      // A quiet minute drops the tally, which frees room under the limit; the sender's next such
      // line is then a first one again.
      next = tallies_.erase(next);
    } else {
      WriteCount(tally);
      tally.since = now;
      tally.more = 0;
      ++next;
    }
  }
}

void SenderLog::WriteCount(const Tally& tally) {
  Log::Write(tally.level, fmt::format("The last of {} more like it from {} within a minute: {}", tally.more,
                                      tally.sender, tally.last));
}

}  // namespace dicehaven::server
