#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "values/ad_types.h"

namespace dicehaven {

// As the server takes an event's time: "2026-12-29T05:20:11.123Z".
std::string AnalyticsTime(std::chrono::system_clock::time_point time);

// The analytics events that have not reached the server, oldest first, in a file of JSON lines in the form that the
// server takes. A new event is a line appended and flushed, so that a kill loses at most the line it interrupts; sent
// events leave through a replacement of the whole file, which a kill cannot tear. The numbers of the events go on
// from run to run under an install id of their own, which a second file keeps with the last number that went.
class AnalyticsOutbox {
 public:
  // The newest are kept; older ones go, with a line in the log.
  static constexpr size_t kKept = 10'000;

  AnalyticsOutbox(std::string path, std::string install_path);

  const std::string& install() const { return install_; }
  size_t size() const { return events_.size(); }

  // `time` as AnalyticsTime writes it.
  void Add(std::string_view name, const std::vector<AnalyticsParameter>& parameters, std::string_view time);

  struct Batch {
    // The body of the request.
    std::string body;
    size_t count = 0;
    int64_t last_sequence_number = 0;
  };
  // The oldest events, at most `most` of them, in at most `bytes`. Nothing when the outbox is empty.
  std::optional<Batch> Oldest(size_t most, size_t bytes) const;
  // Forgets the events numbered up to this one.
  void Remove(int64_t last_sequence_number);

 private:
  struct Event {
    int64_t seq;
    std::string line;
  };

  void Load();
  void LoadInstall();
  void SaveInstall() const;
  void Rewrite();
  void DropOldest();

  std::string path_;
  std::string install_path_;
  std::string install_;
  // The last number that the server has taken or refused, and the last one given.
  int64_t last_removed_ = 0;
  int64_t last_given_ = 0;
  std::deque<Event> events_;
  size_t lines_in_file_ = 0;
  size_t dropped_ = 0;
  std::ofstream file_;
};

}  // namespace dicehaven
