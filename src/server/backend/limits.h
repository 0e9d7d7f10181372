#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace dicehaven::server {

// What each address or player has done in the current minute, for the limits that count by the minute; and whether a
// refusal is the first of its minute, which alone is logged, so that a flood of refused calls is not a flood of lines.
class MinuteCounts {
 public:
  int Of(const std::string& who, int64_t now);
  void Add(const std::string& who, int64_t now);
  bool IsFirstRefusal(const std::string& who, int64_t now);

 private:
  void Roll(int64_t now);

  int64_t minute_ = -1;
  std::unordered_map<std::string, int> counts_;
  std::unordered_set<std::string> refused_;
};

}  // namespace dicehaven::server
