#include "driver/game_test.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "net/client/dizozeza_mirror.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

constexpr int kOpenTable = 1;
constexpr char kLost[] = "The match goes on, and so does the clock. Come back before your time runs out.";
constexpr char kStillLost[] =
    "The game could not reach the table. Check the connection and try again: the clock is still running.";

// Against the fake player that the server seats, with a server that can go away.
class Reconnect : public GameTest {
 protected:
  Reconnect() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
    LaunchToMenu().Wait(1);
  }
  ~Reconnect() override { Quit(); }

  void SitDown() {
    for (int choice = 0; choice < 2 && !DizozezaMirror::InRoom(); ++choice) {
      BoardDataConfigService::instance->Find(kOpenTable)->ChoseMe();
      std::ignore = game().WaitUntil(DizozezaMirror::InRoom, 2);
    }
    ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::NormalGame; }, 30));
  }

  TestServer server;
};

TEST_F(Reconnect, ATryThatFailsSaysSoAndOffersAnother) {
  ASSERT_NO_FATAL_FAILURE(SitDown());
  server.Kill();
  game().WaitFor("reconnect:accept");
  EXPECT_TRUE(game().Shows(kLost));

  game().Tap("reconnect:accept");
  game().WaitFor("reconnect:accept");
  EXPECT_TRUE(game().Shows(kStillLost));
  EXPECT_FALSE(game().Shows(kLost));
}

}  // namespace
}  // namespace dicehaven
