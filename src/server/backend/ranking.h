#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dicehaven::server {

// The order of one leaderboard. SQL can only find a place by counting everyone above it; here the entries lie sorted
// in short runs, so a place is a sum over a few hundred run lengths and a change moves only part of one run.
class Ranking {
 public:
  // The least entry comes first.
  struct Entry {
    int64_t score = 0;
    int64_t subscore = 0;
    int64_t record = 0;

    friend auto operator<=>(const Entry&, const Entry&) = default;
  };

  size_t size() const { return size_; }

  void Insert(const Entry& entry);
  void Erase(const Entry& entry);

  // How many entries come before this one.
  size_t Place(const Entry& entry) const;
  // Up to `count` entries from a place on.
  std::vector<Entry> From(size_t place, size_t count) const;

 private:
  using Run = std::vector<Entry>;

  size_t RunOf(const Entry& entry) const;

  // There is always a run, and only a lone one is ever empty.
  std::vector<Run> runs_{1};
  size_t size_ = 0;
};

}  // namespace dicehaven::server
