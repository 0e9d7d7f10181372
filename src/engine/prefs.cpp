#include "engine/prefs.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "base/bounded_json.h"
#include "base/files.h"
#include "base/guard.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/per_run.h"

namespace dicehaven {
namespace {

using Json = nlohmann::json;

std::string NumberedPath(const std::string& path, int64_t number) { return fmt::format("{}.{}", path, number); }

// The numbers of the files written beside `path` and not yet renamed over it, newest first.
std::vector<int64_t> NumberedFiles(const std::string& path) {
  const std::filesystem::path settled(path);
  const std::string prefix = settled.filename().string() + '.';
  std::vector<int64_t> numbers;
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(settled.parent_path(), unreadable)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    const std::optional<int64_t> number = ParseInt64(digits);
    if (number && *number > 0 && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
      numbers.push_back(*number);
    }
  }
  std::ranges::sort(numbers, std::greater());
  return numbers;
}

// The frame that changes the settings hands them whole to the writer, which puts them under a name of their own,
// PATH.1, PATH.2 and so on, which a kill cannot undo: a rename onto a free name is quick, where one over the last file
// waits while the file system writes the new one out (on a busy disk 0.8 ms as a rule, and up to 10). On a thread of
// its own, the keeper waits until the disk has the newest, takes the older ones away and renames it over PATH. A start
// reads the newest that is whole.
class Keeper {
 public:
  Keeper(std::string path, std::vector<int64_t> unsettled)
      : path_(std::move(path)),
        unsettled_(std::move(unsettled)),
        thread_([this](std::stop_token stop) { Serve(stop); }) {}

  void Written(int64_t number) {
    {
      const std::scoped_lock lock(mutex_);
      unsettled_.push_back(number);
      newest_ = number;
    }
    waking_.notify_one();
  }

  void WaitForTheDisk() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !newest_ && !settling_; });
  }

  // Whether a sync has failed since the last call. The log is the main thread's, so the failure is told from there.
  bool TakeFailure() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failed_, false);
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Asked to stop, it still settles what is due.
    while (waking_.wait(lock, stop, [this] { return newest_.has_value(); })) {
      const int64_t newest = *std::exchange(newest_, std::nullopt);
      settling_ = true;
      lock.unlock();
      const bool settled = Settle(newest);
      lock.lock();
      if (settled) std::erase_if(unsettled_, [&](int64_t number) { return number <= newest; });
      failed_ |= !settled;
      settling_ = false;
      done_.notify_all();
    }
  }

  // An older file left beside the settled one would be read before it, so they go first. What fails is tried again
  // with the next file.
  bool Settle(int64_t newest) {
    const std::string file = NumberedPath(path_, newest);
    if (!SyncFile(file)) return false;
    std::vector<int64_t> older;
    {
      const std::scoped_lock lock(mutex_);
      std::ranges::copy_if(unsettled_, std::back_inserter(older), [&](int64_t number) { return number < newest; });
    }
    for (const int64_t number : older) {
      std::error_code failure;
      std::filesystem::remove(NumberedPath(path_, number), failure);
      if (failure) return false;
    }
    return ::rename(file.c_str(), path_.c_str()) == 0;
  }

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable_any waking_;
  std::condition_variable done_;
  // Written and not yet taken away.
  std::vector<int64_t> unsettled_;
  std::optional<int64_t> newest_;
  bool settling_ = false;
  bool failed_ = false;
  // Last, so that it starts when the rest is ready, and is stopped and joined before the rest goes.
  std::jthread thread_;
};

// On a thread of its own, so that no frame waits for the file system: it writes the newest text it has been handed,
// and one that a newer has replaced before its turn is never written. What the frame acknowledges waits until it is
// told the write is over (held_sends.h).
class Writer {
 public:
  Writer(std::string path, Keeper& keeper)
      : path_(std::move(path)), keeper_(keeper), thread_([this](std::stop_token stop) { Serve(stop); }) {}

  void Write(int64_t number, std::string text) {
    {
      const std::scoped_lock lock(mutex_);
      due_ = Due{number, std::move(text)};
    }
    waking_.notify_one();
  }

  void WaitUntilWritten() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !due_ && !writing_; });
  }

  int64_t Written() {
    const std::scoped_lock lock(mutex_);
    return written_;
  }

  // The failure of a write since the last call.
  std::exception_ptr TakeFailure() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failure_, nullptr);
  }

  void WhenWritten(std::function<void(int64_t)> told) {
    const std::scoped_lock lock(mutex_);
    told_ = std::move(told);
  }

 private:
  struct Due {
    int64_t number;
    std::string text;
  };

  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Asked to stop, it still writes what is due.
    while (waking_.wait(lock, stop, [this] { return due_.has_value(); })) {
      const Due due = *std::exchange(due_, std::nullopt);
      writing_ = true;
      lock.unlock();
      std::exception_ptr failure;
      try {
        WriteNewPrivateFile(NumberedPath(path_, due.number), path_ + ".new", due.text);
        keeper_.Written(due.number);
      } catch (const std::system_error&) {
        failure = std::current_exception();
      }
      lock.lock();
      writing_ = false;
      written_ = due.number;
      if (failure) failure_ = failure;
      // Under the lock, so that once `WhenWritten` has been given another listener, the last is not told again.
      if (told_) told_(written_);
      done_.notify_all();
    }
  }

  const std::string path_;
  Keeper& keeper_;
  std::mutex mutex_;
  std::condition_variable_any waking_;
  std::condition_variable done_;
  std::optional<Due> due_;
  bool writing_ = false;
  // Whether it failed or not.
  int64_t written_ = 0;
  std::exception_ptr failure_;
  std::function<void(int64_t)> told_;
  // Last, as the keeper's.
  std::jthread thread_;
};

struct Store {
  Json values = Json::object();
  // Each member as the file has it, `"key": value`, kept beside `values`: a save joins them, and only a change dumps
  // its value anew, where dumping the whole store took some 125,000 instructions in the frame.
  std::map<std::string, std::string, std::less<>> members;
  std::string path;
  bool changed = false;
  // Of the next file written.
  int64_t number = 1;
  // Those found at the start.
  std::vector<int64_t> unsettled;
  // Made with the first change; the writer, which uses the keeper, goes first.
  std::unique_ptr<Keeper> keeper;
  std::unique_ptr<Writer> writer;
  // Until the writer is made.
  std::function<void(int64_t)> told;
};

// A failed write is told on the frames' thread, to which the log belongs, as any other fault of the stored settings.
void ReportFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    ReportFault("stored settings", error.what());
  }
}

std::string Dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Member(std::string_view key, const Json& value) { return Dumped(Json(key)) + ": " + Dumped(value); }

std::string FileText(const Store& store) {
  size_t size = 3;
  for (const auto& [key, member] : store.members) size += member.size() + 3;
  std::string text;
  text.reserve(size);
  text += '{';
  for (const auto& [key, member] : store.members) {
    text += text.size() == 1 ? "\n " : ",\n ";
    text += member;
  }
  text += "\n}";
  return text;
}

const Json& Find(std::string_view key) {
  static const Json kAbsent;
  const Json& values = PerRun<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? kAbsent : *found;
}

void Put(std::string_view key, Json value) {
  if (const Json& old = Find(key); old == value && old.is_number_float() == value.is_number_float()) return;
  Store& store = PerRun<Store>();
  store.members.insert_or_assign(std::string(key), Member(key, value));
  store.values[std::string(key)] = std::move(value);
  store.changed = true;
}

std::string SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
  std::filesystem::rename(path, aside);
  return aside;
}

enum class Found { Nothing, Damaged, Whole };

// Nothing when there is no such file any more.
Found ReadInto(const std::string& path, Json& values) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return Found::Nothing;
  Json read = ParseBoundedJson(*text);
  if (!read.is_object()) return Found::Damaged;
  values = std::move(read);
  return Found::Whole;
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
  store.members.erase(std::string(key));
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void Prefs::DeleteAll() {
  Store& store = PerRun<Store>();
  store.values.clear();
  store.members.clear();
  store.changed = true;
}

// Only a failure of the machine before a sync can leave a numbered file that is not whole; the one before it is.
void Prefs::Open(const std::string& path) {
  Store& store = PerRun<Store>() = {.path = path};
  for (const int64_t number : NumberedFiles(path)) {
    store.number = std::max(store.number, number + 1);
    const std::string file = NumberedPath(path, number);
    Json read;
    const Found found = ReadInto(file, read);
    if (found == Found::Damaged) {
      Log::Warning("The stored settings {} cannot be read; the file is kept as {}", file, SetAside(file));
    } else if (found == Found::Whole) {
      if (store.unsettled.empty()) store.values = std::move(read);
      store.unsettled.push_back(number);
    }
  }
  if (store.unsettled.empty() && std::filesystem::exists(path) && ReadInto(path, store.values) != Found::Whole) {
    Log::Error("The stored settings cannot be read; the file is kept as {} and the game starts afresh", SetAside(path));
  }
  for (const auto& [key, value] : store.values.items()) store.members.emplace(key, Member(key, value));
}

bool Prefs::Exist(const std::string& path) { return std::filesystem::exists(path) || !NumberedFiles(path).empty(); }

int64_t Prefs::Save() {
  Store& store = PerRun<Store>();
  if (store.keeper && store.keeper->TakeFailure()) {
    Log::Warning("The disk could not be made to keep {} at once; it holds it when the system writes its cache",
                 store.path);
  }
  if (store.writer) {
    if (const std::exception_ptr failure = store.writer->TakeFailure()) ReportFailure(failure);
  }
  // A write that fails is tried again with the next change, not in every frame.
  if (!std::exchange(store.changed, false) || store.path.empty()) return 0;
  if (!store.writer) {
    store.keeper = std::make_unique<Keeper>(store.path, std::move(store.unsettled));
    store.writer = std::make_unique<Writer>(store.path, *store.keeper);
    store.writer->WhenWritten(std::move(store.told));
  }
  const int64_t number = store.number++;
  store.writer->Write(number, FileText(store));
  return number;
}

int64_t Prefs::Written() {
  const Store& store = PerRun<Store>();
  return store.writer ? store.writer->Written() : store.number - 1;
}

void Prefs::WhenWritten(std::function<void(int64_t)> told) {
  Store& store = PerRun<Store>();
  if (store.writer) {
    store.writer->WhenWritten(std::move(told));
  } else {
    store.told = std::move(told);
  }
}

void Prefs::WaitUntilWritten() {
  if (const Store& store = PerRun<Store>(); store.writer) store.writer->WaitUntilWritten();
}

void Prefs::Flush() {
  Save();
  Store& store = PerRun<Store>();
  if (!store.writer) return;
  store.writer->WaitUntilWritten();
  if (const std::exception_ptr failure = store.writer->TakeFailure()) std::rethrow_exception(failure);
  store.keeper->WaitForTheDisk();
}

}  // namespace dicehaven
