// Qt's own messages reach the game's log, where the filter and the switch of every other line apply to them.
#include <gmock/gmock.h>

#include <QtGlobal>
#include <string>
#include <utility>
#include <vector>

#include "base/log.h"
#include "driver/game_test.h"

namespace dicehaven {
namespace qt_messages_test {

using Line = std::pair<LogLevel, std::string>;

class QtMessages : public GameTest {
 protected:
  // Below the game's filter, which the loading scene puts in front of it.
  QtMessages() : outer_(Log::SetHandler([this](LogLevel level, std::string_view line) { Heard(level, line); })) {}
  ~QtMessages() override {
    Quit();
    Log::SetHandler(outer_);
    Log::SetEnabled(was_enabled_);
  }

  void Heard(LogLevel level, std::string_view line) {
    if (line.find("from Qt") != std::string_view::npos) lines.emplace_back(level, line);
  }

  std::vector<Line> lines;

 private:
  LogHandler outer_;
  bool was_enabled_ = Log::IsEnabled();
};

TEST_F(QtMessages, GoThroughTheLogsFilterAndItsSwitch) {
  Launch();
  Log::SetEnabled(true);
  qCritical("a fault from Qt");
  qInfo("news from Qt");
  qCritical("a Material fault from Qt");
  EXPECT_THAT(lines,
              testing::ElementsAre(Line{LogLevel::Error, "a fault from Qt"}, Line{LogLevel::Info, "news from Qt"}));

  lines.clear();
  Log::SetEnabled(false);
  qCritical("a fault from Qt");
  EXPECT_THAT(lines, testing::IsEmpty());
}

}  // namespace qt_messages_test
}  // namespace dicehaven
