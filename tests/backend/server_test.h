#pragma once

#include "backend/facade/logins.h"
#include "base/date_time.h"
#include "driver/game_test.h"
#include "support/test_server.h"

namespace dicehaven {

// Nine in the morning of today in UTC, for the server's `--clock`. Whenever the test runs, the game's day, which
// begins at midnight in Tehran, is then the device's day too.
inline std::string ThisMorning() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return QnDateTime::FromUnixSeconds(std::chrono::sys_seconds(today + std::chrono::hours(9)).time_since_epoch().count())
      .ToNewString();
}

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

  TestServer server_;
};

}  // namespace dicehaven
