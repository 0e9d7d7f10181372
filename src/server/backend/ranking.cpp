/*
 * Keeps the entries of a board sorted across a list of sorted runs. Each change or lookup first
 * asks RunOf for the run, then searches inside it.
 */
#include "server/backend/ranking.h"

#include <algorithm>

namespace dicehaven::server {
namespace {

constexpr size_t kLongestRun = 1024;

}  // namespace

void Ranking::Insert(const Entry& entry) {
  const auto run = runs_.begin() + RunOf(entry);
  run->insert(std::ranges::lower_bound(*run, entry), entry);
  ++size_;
  // A run of 1025 entries splits into 512 and 513. The upper half is copied out before the resize
  // drops it, and the insertion comes last because it invalidates `run`.
  if (run->size() <= kLongestRun) return;
  Run upper_half(run->begin() + kLongestRun / 2, run->end());
  run->resize(kLongestRun / 2);
  run->shrink_to_fit();
  runs_.insert(run + 1, std::move(upper_half));
}

void Ranking::Erase(const Entry& entry) {
  const auto run = runs_.begin() + RunOf(entry);
  const auto found = std::ranges::lower_bound(*run, entry);
  if (found == run->end() || *found != entry) return;
  run->erase(found);
  --size_;
  // RunOf calls back() on runs before the last, so an emptied run must go unless it is the lone
  // one.
  if (run->empty() && runs_.size() > 1) runs_.erase(run);
}

size_t Ranking::Place(const Entry& entry) const {
  const size_t index = RunOf(entry);
  size_t place = std::ranges::lower_bound(runs_[index], entry) - runs_[index].begin();
  for (size_t i = 0; i < index; ++i) place += runs_[i].size();
  return place;
}

std::vector<Ranking::Entry> Ranking::From(size_t place, size_t count) const {
  std::vector<Entry> entries;
  for (auto run = runs_.begin(); run != runs_.end() && entries.size() < count; ++run) {
    for (size_t i = place; i < run->size() && entries.size() < count; ++i) entries.push_back((*run)[i]);
    // With runs of 3 and 4, place 5 skips the first run and becomes 2, an index into the second.
    place -= std::min(place, run->size());
  }
  return entries;
}

// The first run that reaches as far as the entry, else the last.
size_t Ranking::RunOf(const Entry& entry) const {
  const auto ends_before = [&](const Run& run) { return run.back() < entry; };
  // The last run is left out of the search, so a lone empty run is never asked for its back().
  return std::partition_point(runs_.begin(), runs_.end() - 1, ends_before) - runs_.begin();
}

}  // namespace dicehaven::server
