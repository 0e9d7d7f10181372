#include <algorithm>
#include <deque>
#include <mutex>

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"

namespace dicehaven {
namespace {

struct LogLine {
  LogLevel level;
  std::string text;
  // How often it came, folded into one line.
  int count = 1;
};

// Stands in front of the log for as long as its scene lives. It drops every line that mentions "Material", passes the
// rest on and remembers the latest. A line that repeats one of the last few is folded into it, which then moves to the
// end: what a frame logs again and again, often two lines in turn, takes one line each and not the whole page.
class LogSuppressor final : public Service<LogSuppressor> {
 public:
  LogSuppressor() : unfiltered_(Log::SetHandler(std::bind_front(&LogSuppressor::CustomLogHandler, this))) {}
  ~LogSuppressor() override { Log::SetHandler(unfiltered_); }

  std::deque<LogLine> LatestLines() const {
    const std::scoped_lock lock(mutex_);
    return latest_;
  }

 private:
  static constexpr size_t kLinesKept = 500;
  static constexpr size_t kLinesFolded = 8;

  void CustomLogHandler(LogLevel level, std::string_view line) {
    if (Contains(line, "Material")) return;
    unfiltered_(level, line);
    const std::scoped_lock lock(mutex_);
    const auto recent = latest_.end() - static_cast<std::ptrdiff_t>(std::min(latest_.size(), kLinesFolded));
    const auto same = std::find_if(recent, latest_.end(),
                                   [&](const LogLine& kept) { return kept.level == level && kept.text == line; });
    if (same != latest_.end()) {
      LogLine folded = std::move(*same);
      ++folded.count;
      latest_.erase(same);
      latest_.push_back(std::move(folded));
      return;
    }
    if (latest_.size() == kLinesKept) latest_.pop_front();
    latest_.push_back({level, std::string(line)});
  }

  // Libraries warn from threads of their own.
  mutable std::mutex mutex_;
  std::deque<LogLine> latest_;
  LogHandler unfiltered_;
};
REGISTER_VIEW(LogSuppressor);

// Shows the log as it was when the page opened, so that lines stay put while they are read.
class LogViewer final : public View {
  void Create() override {
    Expose("OnRefreshLogClicked", &LogViewer::Refresh);
    Expose("OnCopyLogClicked", &LogViewer::Copy);
  }
  void OnEnable() override { Refresh(); }

  void Refresh() {
    std::vector<SceneValue> rows;
    for (const auto& [level, text, count] : LogSuppressor::instance->LatestLines()) {
      rows.emplace_back(SceneValue::Record{{"level", static_cast<int>(level)}, {"text", text}, {"count", count}});
    }
    node().Set("lines", rows);
    node().Set("backend", EnumName(BackendService::CurrentBackend()));
  }

  void Copy() {
    std::string all;
    for (const auto& [level, text, count] : LogSuppressor::instance->LatestLines()) {
      all += text;
      if (count > 1) all += " ×" + std::to_string(count);
      all += '\n';
    }
    Device::SetClipboard(all);
  }
};
REGISTER_VIEW(LogViewer);

// Marks an item that only developers see.
class DebugItem final : public View {
  void Start() override {
    if (!GameController::instance->DebugMode) node().SetActive(false);
  }
};
REGISTER_VIEW(DebugItem);

}  // namespace
}  // namespace dicehaven
