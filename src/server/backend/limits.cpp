#include "server/backend/limits.h"

namespace dicehaven::server {

int MinuteCounts::Of(const std::string& who, int64_t now) {
  Roll(now);
  const auto found = counts_.find(who);
  return found == counts_.end() ? 0 : found->second;
}

void MinuteCounts::Add(const std::string& who, int64_t now) {
  Roll(now);
  ++counts_[who];
}

bool MinuteCounts::IsFirstRefusal(const std::string& who, int64_t now) {
  Roll(now);
  return refused_.insert(who).second;
}

// A new minute forgets the last one, so the counts take no more memory than one minute's callers.
void MinuteCounts::Roll(int64_t now) {
  if (now / 60 == minute_) return;
  minute_ = now / 60;
  counts_.clear();
  refused_.clear();
}

}  // namespace dicehaven::server
