#include <deque>
#include <mutex>

#include "app/game_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"

namespace dicehaven {
namespace {

struct LogLine {
  LogLevel level;
  std::string text;
};

// Stands in front of the log for as long as its scene lives. It drops every line that mentions "Material", passes the
// rest on and remembers the latest.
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

  void CustomLogHandler(LogLevel level, std::string_view line) {
    if (Contains(line, "Material")) return;
    unfiltered_(level, line);
    const std::scoped_lock lock(mutex_);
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
    for (const auto& [level, text] : LogSuppressor::instance->LatestLines()) {
      rows.emplace_back(SceneValue::Record{{"level", static_cast<int>(level)}, {"text", text}});
    }
    node().Set("lines", rows);
  }

  void Copy() {
    std::string all;
    for (const LogLine& line : LogSuppressor::instance->LatestLines()) all += line.text + '\n';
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
