/*
 * Plays the leaderboard screen against a test server filled with scored players, and against
 * scripted PlayFab answers. Players are created over plain HTTP before the game starts, and the
 * tests then read the rows off the screen as place, name and score. They cover changing pages,
 * overlapping loads, failures with a retry, empty boards and the player's own place by rating.
 */
#include "backend/scripted_playfab.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "kit/input/input_service.h"
#include "support/bare_clients.h"
#include "support/log_lines.h"
#include "support/test_server.h"

namespace dicehaven {
namespace leaderboard_test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The port goes into the options before any launch, since the game finds the server through them.
// The destructor quits the game because the server, a member, is destroyed right after the
// destructor's body and before the base class.
class Leaderboard : public GameTest {
 protected:
  Leaderboard() { options.settings.backend_port = server.backend_port(); }
  ~Leaderboard() override { Quit(); }

  // The name serves as both login and display name, and goes into the JSON unescaped, so it must
  // hold no quotes or backslashes. The score needs the id that the login returns.
  void AddPlayer(const std::string& name, const std::string& statistic, int score) {
    BareHttpClient client(server.backend_port());
    const BarePlayer player = client.LogIn(name);
    client.Ask("PUT", "/v2/account", "Bearer " + player.token, R"({"display_name":")" + name + "\"}");
    server.Admin({"stat", "set", player.id, statistic, std::to_string(score)});
  }

  void Open() {
    LaunchToMenu().Wait(1);
    Press("leaders");
  }
  void Press(const std::string& control) {
    game().Tap(control);
    game().Wait(1);
  }
  void Swipe(float from_x, float to_x) {
    game().Drag(Vec2{from_x, 700}, Vec2{to_x, 700});
    game().Wait(1);
  }

  // "place name score" for each of these players who is in sight.
  std::vector<std::string> RowsOf(const std::vector<std::string>& names) {
    const std::vector<std::string> texts = game().Texts();
    std::vector<std::string> rows;
    // A row's texts follow each other, so "2", "Bijan", "30" becomes "2 Bijan 30". The bounds
    // leave out the first and last text, which lack a neighbour, and written this way they also
    // hold for an empty screen.
    for (size_t i = 1; i + 1 < texts.size(); ++i) {
      if (std::ranges::count(names, texts[i])) rows.push_back(texts[i - 1] + " " + texts[i] + " " + texts[i + 1]);
    }
    return rows;
  }

  TestServer server;
};

TEST_F(Leaderboard, NumbersFromOneAndLeavesNoRowOfTheLastPage) {
  const std::vector<std::string> names{"Ada", "Bijan", "Cem", "Dara"};
  for (int i = 0; i < 4; ++i) AddPlayer(names[i], "Online_GameWon", 40 - 10 * i);
  // Dara alone has a rating, so the rating page must shrink from four rows to one.
  AddPlayer("Dara", "MMRS2", 1450);
  options.settings.debug = true;
  const LogLines log;
  Open();
  EXPECT_THAT(RowsOf(names), ElementsAre("1 Ada 40", "2 Bijan 30", "3 Cem 20", "4 Dara 10"));
  // Each row of the list says what picture it shows.
  EXPECT_GE(log.Starting("avatar url is not null: ").size(), 4u);
  EXPECT_EQ(log.Starting("MyElement.myAvatarImage is not null").size(),
            log.Starting("avatar url is not null: ").size());
  // At most the player, who has won nothing, follows them.
  EXPECT_FALSE(game().Shows("6"));

  // Dragging to the left brings the rating page. The exact match fails if any of the wins page's
  // rows is left over.
  Swipe(1900, 1000);
  EXPECT_THAT(RowsOf(names), ElementsAre("1 Dara 1450"));
  Swipe(1000, 1900);
  EXPECT_EQ(RowsOf(names).size(), 4);
  // The log collector is a local and dies before the fixture's destructor runs, so the game is
  // ended here while the collector still lives.
  Quit();
}

TEST_F(Leaderboard, OfTwoChoicesDuringOneLoadTheLastIsShownUnderItsOwnName) {
  AddPlayer("Ada", "Online_Gammon_Win", 7);
  AddPlayer("Bijan", "Online_Backgammon_Win", 3);
  Open();
  // The second choice comes one frame after the first, while that is still loading. Ada's 7 must
  // not appear under the backgammon page, whichever answer arrives last.
  InputService::instance->OnLeaderboardClickedAction(5);
  game().Frame();
  InputService::instance->OnLeaderboardClickedAction(6);
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }));
  EXPECT_EQ(Core().currentLeaderboardBrowsingPage().Page, LeaderboardBrowsingPage::Online_Backgammon_Win);
  EXPECT_THAT(RowsOf({"Ada", "Bijan"}), ElementsAre("1 Bijan 3"));
}

TEST_F(Leaderboard, AFailedLoadSaysSoAndCanBeRepeated) {
  AddPlayer("Ada", "Offline_GameWon", 9);
  Open();
  server.Stop();
  // The failure must end the loading state, or the retry could not be pressed. The retry asks for
  // the same page again, the offline wins.
  Press("leaders:offline");
  EXPECT_FALSE(Core().isGlobalLoading());
  EXPECT_THAT(game().Texts(), Contains(testing::StartsWith("There has been a problem loading the Leaderboards")));

  server.Start();
  Press("retry");
  EXPECT_THAT(RowsOf({"Ada"}), ElementsAre("1 Ada 9"));
}

TEST_F(Leaderboard, ThePlaceByRatingIsFetchedAtLoginAndRemembered) {
  AddPlayer("Ada", "MMRS2", 3000);
  LaunchToMenu().Wait(1);
  // The player's id exists only after a first login, hence two launches. A rating of 2600 stands
  // behind Ada's 3000, which makes place 2.
  server.Admin({"stat", "set", Core().backendEntity()->backendId().value, "MMRS2", "2600"});
  LaunchToMenu().Wait(1);
  EXPECT_EQ(Core().myPositionOnServer().pos, 2);

  // Without a server the place can only come from what the device kept, while the board itself
  // needs a connection and says so.
  server.Stop();
  LaunchToMenu().Wait(1);
  EXPECT_EQ(Core().myPositionOnServer().pos, 2);
  Press("leaders");
  EXPECT_TRUE(game().Shows("Internet is not connected."));
}

TEST_F(Leaderboard, ARatingNobodyHasEarnedYetSaysSoOnAFreshServer) {
  Open();
  Press("leaders:rating");
  EXPECT_TRUE(game().Shows("Nobody has scored on this board yet"));
  EXPECT_TRUE(game().Shows("You are not on this list yet"));
  // The notice belongs to the rating board and must go when another page is chosen.
  Press("leaders:onlineWins");
  EXPECT_FALSE(game().Shows("Nobody has scored on this board yet"));
}

using PlayFabLeaderboard = GameTest;

TEST_F(PlayFabLeaderboard, CountsFromZeroAndSurvivesAnUnreadableAvatar) {
  // PlayFab counts positions from 0, so Position 0 has to be shown as place 1. The avatar's
  // address cannot be read, and the row must appear nonetheless.
  const std::string list = R"({"Leaderboard":[{"PlayFabId":"PF1","Position":0,"StatValue":77,)"
                           R"("Profile":{"DisplayName":"Ada","AvatarUrl":"x|y"}}]})";
  const ScriptedPlayFab playfab(options.settings, "{}",
                                {{"/Client/GetLeaderboard", list}, {"/Client/GetLeaderboardAroundPlayer", list}});
  LaunchToMenu().Wait(1);
  EXPECT_EQ(Core().myPositionOnServer().pos, 1);
  game().Tap("leaders");
  game().Wait(1);
  EXPECT_THAT(game().Texts(), IsSupersetOf({"1", "Ada", "77"}));
  Quit();
}

TEST_F(PlayFabLeaderboard, ABoardNobodyHasScoredOnSaysSo) {
  // An empty list is a valid answer and not a failure, so the notices appear and no retry is
  // offered.
  const std::string nobody = R"({"Leaderboard":[]})";
  const ScriptedPlayFab playfab(options.settings, "{}",
                                {{"/Client/GetLeaderboard", nobody}, {"/Client/GetLeaderboardAroundPlayer", nobody}});
  LaunchToMenu().Wait(1);
  game().Tap("leaders");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Nobody has scored on this board yet"));
  EXPECT_TRUE(game().Shows("You are not on this list yet"));
  EXPECT_FALSE(game().CanTap("retry"));
  Quit();
}

}  // namespace leaderboard_test
}  // namespace dicehaven
