#include "wire/call_queue.h"

#include <deque>

#include "base/per_run.h"

namespace dicehaven {
namespace {

// The first job of a lane is the one under way.
struct Lanes : std::map<std::string, std::deque<std::function<void(const Turn&)>>> {};

}  // namespace

void Turn::Take(const std::string& lane, std::function<void(const Turn&)> job) {
  auto& jobs = PerRun<Lanes>()[lane];
  jobs.push_back(job);
  if (jobs.size() == 1) job(Turn(lane));
}

void Turn::End() const {
  auto& jobs = PerRun<Lanes>()[lane_];
  jobs.pop_front();
  if (jobs.empty()) return;
  const auto next = jobs.front();
  next(*this);
}

}  // namespace dicehaven
