/*
 * Counts ad events by day and source in memory and keeps them in a JSON file. Count changes the
 * map under mutex_ and leaves the saving to a worker, so its caller waits for no disk. Save copies
 * the map under that mutex and writes with file_mutex_ alone held. Load runs from the constructor,
 * before another thread can reach the object, and so takes no lock.
 */
#include "server/ads/ad_tally.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "server/backend/call.h"
#include "server/json.h"

namespace dicehaven::server {
namespace {

// A year and more, so that the file stays small whatever the server's age.
constexpr size_t kKeptDays = 400;
// In the order of Event. These are also the keys in the file: after a renaming, Load would set an
// older file aside.
constexpr const char* kEventNames[] = {"requests", "fills", "shows"};
constexpr char kDamagedSuffix[] = ".damaged";

}  // namespace

AdTally::AdTally(std::string path) : path_(std::move(path)) {
  if (std::filesystem::exists(path_)) Load();
}

void AdTally::Count(int64_t unix_seconds, AdSource source, Event event) {
  {
    const std::lock_guard lock(mutex_);
    // The first ten characters are the date. A new day or source starts with all counts at zero.
    ++days_[TimeText(unix_seconds).substr(0, 10)][source][static_cast<size_t>(event)];
    // The dates sort as text, so the first key is the oldest day. One removal is enough, as a
    // count adds at most one day.
    if (days_.size() > kKeptDays) days_.erase(days_.begin());
  }
  saver_.Submit([this] { Save(); });
}

std::string AdTally::Table() const {
  const std::lock_guard lock(mutex_);
  std::string table = fmt::format("{:<12}{:<10}{:>10}{:>10}{:>10}\n", "day", "source", "requests", "fills", "shows");
  for (const auto& [day, sources] : days_) {
    for (const auto& [source, counts] : sources) {
      table += fmt::format("{:<12}{:<10}{:>10}{:>10}{:>10}\n", day, NameOf(source), counts[0], counts[1], counts[2]);
    }
  }
  return table;
}

void AdTally::Save() {
  // Taken before the copy is made, not just before the write; otherwise a slower save could put an
  // older copy over a newer one.
  const std::lock_guard file_lock(file_mutex_);
  Json days = Json::object();
  {
    const std::lock_guard lock(mutex_);
    for (const auto& [day, sources] : days_) {
      for (const auto& [source, counts] : sources) {
        Json& entry = days[day][std::string(NameOf(source))];
        for (size_t event = 0; event < counts.size(); ++event) entry[kEventNames[event]] = counts[event];
      }
    }
  }
  try {
    WritePrivateFile(path_, ToText(days), Durability::Later);
  } catch (const std::exception& failure) {
    // The counts stay in memory, and the next save writes all of them again.
    Log::Error("The counts of ads could not be saved: {}", failure.what());
  }
}

void AdTally::Load() {
  const auto days = ParseJson(ReadFile(path_).value_or(""));
  try {
    if (!days || !days->is_object()) throw std::runtime_error("it is not a JSON object");
    for (const auto& [day, sources] : days->items()) {
      for (const auto& [name, entry] : sources.items()) {
        const auto source = AdSourceNamed(name);
        if (!source) throw std::runtime_error("it names no source " + name);
        Counts& counts = days_[day][*source];
        for (size_t event = 0; event < counts.size(); ++event)
          counts[event] = entry.at(kEventNames[event]).get<int64_t>();
      }
    }
  } catch (const std::exception& fault) {
    Log::Error("{} is set aside as {}{}, and the counts of ads start again: {}", path_, path_, kDamagedSuffix,
               fault.what());
    // Drops the days read before the fault, so no half of a file is kept. The renaming then keeps
    // the next save from overwriting the damaged file.
    days_.clear();
    std::error_code ignored;
    std::filesystem::rename(path_, path_ + kDamagedSuffix, ignored);
  }
}

}  // namespace dicehaven::server
