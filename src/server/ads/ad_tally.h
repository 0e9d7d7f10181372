#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "server/ads/ad_kinds.h"
#include "server/workers.h"

namespace dicehaven::server {

// How many loads each source was asked for, filled and showed, by day, kept across restarts in one file. Safe on any
// thread.
class AdTally {
 public:
  enum class Event { Request, Fill, Show };

  // A file that cannot be read is set aside beside itself, and the counts start again.
  explicit AdTally(std::string path);

  // Returns at once; the file follows shortly.
  void Count(int64_t unix_seconds, AdSource source, Event event);
  // A line per day and source, with a heading.
  std::string Table() const;
  void Save();

 private:
  using Counts = std::array<int64_t, 3>;
  // The date in UTC, "2026-12-29", which sorts as the days do.
  using Day = std::string;

  void Load();

  std::string path_;
  mutable std::mutex mutex_;
  std::map<Day, std::map<AdSource, Counts>> days_;
  std::mutex file_mutex_;
  // One waiting save covers every change made before it runs.
  Workers saver_{1, 1};
};

}  // namespace dicehaven::server
