/*
 * Sends statistics and user data through UnsentChange to a local server, checking that the mark
 * set by a send clears only once the server holds the value.
 */
#include "meta/economy/unsent_changes.h"

#include "backend/server_test.h"

namespace dicehaven {
namespace unsent_changes_test {

class UnsentChangeTest : public ServerTest {
 protected:
  std::string Statistic(const std::string& name) { return server_.Admin({"stat", "get", OwnId(), name}); }
};

TEST_F(UnsentChangeTest, TheMarkStandsUntilTheBackendHasTheLatestWrite) {
  LogIn();
  const UnsentChange boxes("Lootbox");
  boxes.SendStatistics({{"Lootbox", 4}});
  // Sent with no frame between, so an answer to the 4 alone must not clear the mark: once it
  // clears, the server has to hold 5.
  boxes.SendStatistics({{"Lootbox", 5}});
  EXPECT_TRUE(boxes.IsMarked());
  ASSERT_TRUE(game().WaitUntil([&] { return !boxes.IsMarked(); }, 3));
  EXPECT_EQ(Statistic("Lootbox"), "5");

  // With no server to answer, the mark must outlast the same three seconds that sufficed above.
  server_.Stop();
  boxes.SendStatistics({{"Lootbox", 6}});
  game().Wait(3);
  EXPECT_TRUE(boxes.IsMarked());
  // It lasts across a restart of the game.
  LaunchToMenu();
  EXPECT_TRUE(boxes.IsMarked());
}

TEST_F(UnsentChangeTest, AMarkedRecordGoesWithItsAnswer) {
  LogIn();
  const UnsentChange vouchers("Vouchers");
  vouchers.SendUserData({{"Vouchers", "1-2-0-3"}});
  ASSERT_TRUE(game().WaitUntil([&] { return !vouchers.IsMarked(); }, 3));
  EXPECT_NE(server_.Admin({"data", "get", OwnId()}).find("1-2-0-3"), std::string::npos);
}

}  // namespace unsent_changes_test
}  // namespace dicehaven
