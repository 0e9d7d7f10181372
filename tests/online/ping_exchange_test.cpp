// The round trips that the cards beside the board and the profile show.

#include <chrono>
#include <thread>

#include "driver/game_test.h"
#include "net/client/room_client.h"
#include "play/driven_player.h"
#include "support/test_server.h"

namespace dicehaven {
namespace ping_exchange_test {

constexpr int kCasualTable = 1;

class PingExchange : public GameTest {
 protected:
  PingExchange() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
    server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
  }
  ~PingExchange() override { Quit(); }

  // As the label writes it.
  static std::string Shown(int milliseconds) { return "\u2068" + std::to_string(milliseconds) + "\u2069 ms"; }

  TestServer server;
  std::optional<RemotePlayer> rival_;
};

// The own card took the figure at the room's last update and the profile at its own, so the two told different
// figures, and neither the one the link had measured since. Frames that come slowly, as on a busy phone, stretch the
// round trip that the link's pings measure while nobody moves.
TEST_F(PingExchange, TheOwnCardAndTheProfileShowTheRoundTripAsTheLinkMeasuresIt) {
  RemotePlayer& rival = rival_.emplace(options.settings, 2);
  rival.Do("wait 1");
  LocalPlayer me(LaunchToMenu());
  me.Do("wait 1");
  me.ChooseTable(kCasualTable);
  rival.ChooseTable(kCasualTable);
  ASSERT_TRUE(game().WaitUntil([&] { return rival.Do("wait 0.017"), Game().isTurn(); }, 10'000));
  game().Wait(1);
  ASSERT_TRUE(Game().isSelf() && Core().hasMyAvatar());

  constexpr int kSlowFrameMilliseconds = 120;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until && DizozezaMirror::Ping() < kSlowFrameMilliseconds / 2) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kSlowFrameMilliseconds));
    game().Frame();
  }
  const int measured = static_cast<int>(DizozezaMirror::Ping());
  ASSERT_GE(measured, kSlowFrameMilliseconds / 2);
  game().Frame();
  EXPECT_EQ(Game().selfEntity()->ping().value, measured);
  EXPECT_EQ(Core().myAvatarEntity()->ping().value, measured);
  EXPECT_TRUE(game().Shows(Shown(measured)));
}

}  // namespace ping_exchange_test
}  // namespace dicehaven
