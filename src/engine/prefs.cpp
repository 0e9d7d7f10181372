#include "engine/prefs.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "base/per_run.h"

namespace dicehaven {
namespace {

using Json = nlohmann::json;

// The frame that changes the settings replaces their file before it ends, which a kill cannot undo; this waits on a
// thread of its own until the disk has the file too, so that no frame waits for the disk.
class Keeper {
 public:
  explicit Keeper(std::string path) : path_(std::move(path)), thread_([this](std::stop_token stop) { Serve(stop); }) {}

  void Replaced() {
    {
      const std::scoped_lock lock(mutex_);
      due_ = true;
    }
    waking_.notify_one();
  }

  void WaitForTheDisk() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !due_ && !syncing_; });
  }

  // Whether a sync has failed since the last call. The log is the main thread's, so the failure is told from there.
  bool TakeFailure() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failed_, false);
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Asked to stop, it still syncs what is due.
    while (waking_.wait(lock, stop, [this] { return due_; })) {
      due_ = false;
      syncing_ = true;
      lock.unlock();
      const bool synced = SyncFile(path_);
      lock.lock();
      failed_ |= !synced;
      syncing_ = false;
      done_.notify_all();
    }
  }

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable_any waking_;
  std::condition_variable done_;
  bool due_ = false;
  bool syncing_ = false;
  bool failed_ = false;
  // Last, so that it starts when the rest is ready, and is stopped and joined before the rest goes.
  std::jthread thread_;
};

struct Store {
  Json values = Json::object();
  std::string path;
  bool changed = false;
  // Made with the first change.
  std::unique_ptr<Keeper> keeper;
};

const Json& Find(std::string_view key) {
  static const Json kAbsent;
  const Json& values = PerRun<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? kAbsent : *found;
}

void Put(std::string_view key, Json value) {
  if (const Json& old = Find(key); old == value && old.is_number_float() == value.is_number_float()) return;
  Store& store = PerRun<Store>();
  store.values[std::string(key)] = std::move(value);
  store.changed = true;
}

void SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
  std::filesystem::rename(path, aside);
  Log::Error("The stored settings cannot be read; the file is kept as {} and the game starts afresh", aside);
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return !Find(key).is_null(); }

int Prefs::GetInt(std::string_view key, int fallback) {
  const Json& value = Find(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

std::optional<int> Prefs::FindInt(std::string_view key) {
  const Json& value = Find(key);
  if (!value.is_number_integer()) return std::nullopt;
  return value.get<int>();
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const Json& value = Find(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = Find(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

std::optional<std::string> Prefs::Describe(std::string_view key) {
  const Json& value = Find(key);
  if (value.is_null()) return std::nullopt;
  return value.is_string() ? value.get<std::string>() : value.dump();
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, value); }

void Prefs::DeleteKey(std::string_view key) {
  Store& store = PerRun<Store>();
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void Prefs::DeleteAll() {
  Store& store = PerRun<Store>();
  store.values.clear();
  store.changed = true;
}

void Prefs::Open(const std::string& path) {
  Store& store = PerRun<Store>() = {.path = path};
  if (!std::filesystem::exists(path)) return;
  Json stored = Json::parse(ReadFile(path).value_or(""), nullptr, false);
  if (stored.is_object()) {
    store.values = std::move(stored);
  } else {
    SetAside(path);
  }
}

void Prefs::Save() {
  Store& store = PerRun<Store>();
  if (store.keeper && store.keeper->TakeFailure()) {
    Log::Warning("The disk could not be made to keep {} at once; it holds it when the system writes its cache",
                 store.path);
  }
  // A write that fails is tried again with the next change, not in every frame.
  if (!std::exchange(store.changed, false) || store.path.empty()) return;
  WritePrivateFile(store.path, store.values.dump(1, ' ', false, Json::error_handler_t::replace), Durability::Later);
  if (!store.keeper) store.keeper = std::make_unique<Keeper>(store.path);
  store.keeper->Replaced();
}

void Prefs::Flush() {
  Save();
  if (Store& store = PerRun<Store>(); store.keeper) store.keeper->WaitForTheDisk();
}

}  // namespace dicehaven
