#pragma once

#include <fmt/format.h>

#include "backend/facade/logins.h"
#include "base/date_time.h"
#include "driver/game_test.h"
#include "support/test_server.h"

namespace dicehaven {

// The real game against the real backend.
class ServerTest : public GameTest {
 protected:
  explicit ServerTest(TestServer::Words server_options = {}) : server_(std::move(server_options)) {
    options.settings.backend_port = server_.backend_port();
    options.settings.room_port = server_.room_port();
  }

  // Starts the game, or starts it again, and lets the login and its loads run their course.
  void LogIn() {
    ASSERT_TRUE(LaunchToMenu().WaitUntil([] { return IsBackendLoggedIn(Core()); }, 5));
    game().Wait(1);
  }
  static std::string OwnId() { return Core().backendEntity()->backendId().value; }
  // The backend's clock at the morning of the device's day. The game's day begins hours before the day of UTC, so a
  // test that reckons the day by the device before the game runs is right at any hour only with this.
  static TestServer::Words ClockOnTheDevicesDay() {
    const QnDateTime today = QnDateTime::DeviceTime();
    return {"--clock", fmt::format("{}-{}-{} 08:00:00", today.Year, QnDateTime::TwoDigit(today.Month),
                                   QnDateTime::TwoDigit(today.Day))};
  }

  TestServer server_;
};

}  // namespace dicehaven
