/*
 * Runs a ScreenAwake on a session bus made for the test, then on an address where no bus listens.
 * The first test follows one object from its Inhibit call to the UnInhibit that its destruction
 * brings. The second collects the log and expects the missing bus to be reported there.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "base/log.h"
#include "driver/game_test.h"
#include "engine/internal/screen_awake.h"
#include "support/session_bus.h"

namespace dicehaven {
namespace screen_awake_test {

class ScreenAwakeTest : public GameTest {
 protected:
  // Qt's bus connections live on its application.
  ScreenAwakeTest() { LaunchScene(""); }
  // Qt keeps connections by name and connectToBus returns the one already open, so without this a
  // later test would get this test's bus.
  ~ScreenAwakeTest() override { QDBusConnection::disconnectFromBus("screen"); }

  static QDBusConnection Bus(const std::string& address) {
    return QDBusConnection::connectToBus(QString::fromStdString(address), "screen");
  }
};

TEST_F(ScreenAwakeTest, TheScreenSaverHoldsOffUntilTheGameEnds) {
  SessionBus desktop;
  {
    ScreenAwake awake(Bus(desktop.address()));
    EXPECT_EQ(desktop.NextCall(), "Inhibit Dicehaven|A game is being played");
    // The reply arrives through Qt's event loop; the deadline makes a lost one fail the check
    // below instead of hanging.
    for (const QDeadlineTimer deadline(5000); !awake.holds() && !deadline.hasExpired();) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(awake.holds());
  }
  EXPECT_EQ(desktop.NextCall(), "UnInhibit 1");
}

TEST_F(ScreenAwakeTest, WithoutASessionBusNothingIsAskedAndTheLogSaysSo) {
  std::vector<std::string> log;
  const LogHandler before = Log::SetHandler([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
  {
    ScreenAwake awake(Bus("unix:path=/nonexistent/bus"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(awake.holds());
  }
  Log::SetHandler(before);
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("no session bus, so the screen may sleep")));
}

}  // namespace screen_awake_test
}  // namespace dicehaven
