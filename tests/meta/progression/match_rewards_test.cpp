// What a finished match does to rating, experience and statistics, with the real server.

#include "driver/game_test.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "match/match_room.h"
#include "meta/progression/statistics.h"
#include "play/driven_player.h"
#include "rules/board.h"
#include "support/test_server.h"

namespace dicehaven {
namespace match_rewards_test {

using testing::ElementsAre;

constexpr int kCasualTable = 1;
constexpr int kRankedTable = 2;
constexpr int kOfflineTable = 4;

// The order is that of MatchCounters: six counters for matches against the computer, then the same
// six for online ones. Each six are matches, wins, gammons won, backgammons won, gammons lost and
// backgammons lost.
std::vector<int> StoredCounters() {
  std::vector<int> counts;
  for (const MatchCounter& counter : MatchCounters()) counts.push_back(Prefs::GetInt(counter.stored_key));
  return counts;
}

class MatchRewards : public GameTest {
 protected:
  MatchRewards() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  // The game has to quit while the member server still exists.
  ~MatchRewards() override { Quit(); }

  // The first launch creates the account whose rating is then set; the second loads that rating.
  void ArriveWithRating(int rating) {
    LaunchToMenu().Wait(1);
    id_ = Core().backendEntity()->backendId().value;
    server.Admin({"stat", "set", id_, "MMRS2", std::to_string(rating)});
    LaunchToMenu().Wait(1);
    ASSERT_EQ(Rating(), rating);
  }

  // Alone, the player gets seat 1 and the computer for a rival.
  void SitAt(int table) {
    Core().ReplaceTicket(1);
    LocalPlayer(game()).ChooseTable(table);
    ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 10'000));
  }
  void End(Seat winner, WinType type = WinType::normal) {
    MatchProbe::WriteBoard(MatchProbe::FinalBoard(winner, type).ToString());
    game().WaitFor("score:menu");
  }
  void ReturnToMenu() {
    game().WaitFor("score:menu");
    game().Tap("score:menu");
    game().Wait(2);
  }
  // Queues a change and hurries its upload. The flag comes first, because the timer sits on the
  // flag's entity; cut to 1, it lets the tests wait only 2 seconds.
  void ChangeRating(int change) {
    Core().CreateEntity().AddMMRUpdater(change);
    Core().isSendDataToPlayFab(true);
    Core().sendDataToPlayFabEntity()->ReplaceDecreasingTimerCore(1);
  }

  static int Rating() { return Core().mMR().value; }
  // The rank's rise on the score screen rings a star; its fall does not.
  bool ShowsARise() {
    // Ask right after the match ends: the sound is seen only while it plays. Without a rise this
    // takes the full wait.
    return game().WaitUntil(
        [] {
          return std::ranges::any_of(AudioService::instance->SfxAudioSources, [](const AudioSource& source) {
            return source.IsPlaying() && source.Clip() == Clips::Star_Apear;
          });
        },
        4);
  }
  std::string RatingOnServer() const { return server.Admin({"stat", "get", id_, "MMRS2"}); }

  // The tests set up the final positions.
  TestServer server{{"--test-moves"}};

 private:
  std::string id_;
};

TEST_F(MatchRewards, ARankedWinIsShownUploadedOnceAndThereAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(ArriveWithRating(1450));
  ASSERT_NO_FATAL_FAILURE(SitAt(kRankedTable));
  End(Seat::One);
  EXPECT_TRUE(ShowsARise());
  game().Wait(12);
  // A ranked win is worth 20 here: 1450 + 20 = 1470.
  EXPECT_TRUE(game().Shows("1470"));
  EXPECT_EQ(RatingOnServer(), "1470");
  EXPECT_EQ(Rating(), 1470);

  LaunchToMenu().Wait(1);
  game().Tap("profile");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("1470"));
  // This key marks a ranked match that was walked out of; a finished one must leave none, or the
  // next would cost rating.
  EXPECT_FALSE(Prefs::HasKey("DecreaseMMR"));
}

TEST_F(MatchRewards, ALossStopsAtZeroEvenWithPlus) {
  ASSERT_NO_FATAL_FAILURE(ArriveWithRating(15));
  ASSERT_NO_FATAL_FAILURE(SitAt(kRankedTable));
  Core().isPlusAccount(true);
  End(Seat::Two, WinType::backgammon);
  EXPECT_FALSE(ShowsARise());
  EXPECT_FALSE(Core().isPlayRankDemoteAnimation()) << "it lives the frame of the loss";
  game().Wait(12);
  // The screen shows what was really taken, the 15 points there were, and the rating ends at 0.
  EXPECT_TRUE(game().Shows("-15"));
  EXPECT_EQ(Rating(), 0);
  EXPECT_EQ(RatingOnServer(), "0");
}

TEST_F(MatchRewards, WalkingOutOfARankedMatchIsPaidForAtTheNext) {
  // Stored before the first launch, as if the last run had ended in the middle of a ranked match.
  EditStoredSettings([] { Prefs::SetString("DecreaseMMR", "1"); });
  ASSERT_NO_FATAL_FAILURE(ArriveWithRating(1200));
  ASSERT_NO_FATAL_FAILURE(SitAt(kRankedTable));
  game().Wait(6);
  // The penalty of 25 is taken once the next ranked match is under way, without its being
  // finished. ArriveWithRating has already shown that the launches alone take nothing.
  EXPECT_EQ(Rating(), 1175);
  EXPECT_EQ(RatingOnServer(), "1175");
}

TEST_F(MatchRewards, NoChangeOfRatingIsLostDuringAnUploadOrWithAFailedOne) {
  ASSERT_NO_FATAL_FAILURE(ArriveWithRating(1000));
  ChangeRating(20);
  // The flag drops when the upload starts, so the next change comes while the first may still be
  // on its way.
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isSendDataToPlayFab(); }));
  ChangeRating(5);
  game().Wait(2);
  EXPECT_EQ(RatingOnServer(), "1025");

  server.Stop();
  // This upload fails, and its 30 points must go along with the next: 1025 + 30 - 10 = 1045.
  ChangeRating(30);
  game().Wait(2);
  server.Start();
  ChangeRating(-10);
  game().Wait(2);
  EXPECT_EQ(RatingOnServer(), "1045");
  EXPECT_EQ(Rating(), 1045);
}

TEST_F(MatchRewards, StreaksFollowOnlineMatchesOnly) {
  // Plays one match through to the menu and returns the win and lose streaks as stored.
  const auto play = [this](int table, Seat winner) {
    SitAt(table);
    End(winner);
    ReturnToMenu();
    return std::pair(Prefs::GetInt("OnlineWinStreak"), Prefs::GetInt("OnlineLoseStreak"));
  };
  LaunchToMenu().Wait(1);
  EXPECT_EQ(play(kCasualTable, Seat::One), std::pair(1, 0));
  EXPECT_EQ(play(kCasualTable, Seat::One), std::pair(2, 0));
  EXPECT_EQ(play(kCasualTable, Seat::Two), std::pair(0, 1));
  // Casual matches leave the rating alone.
  EXPECT_EQ(Rating(), 0);
  LaunchToMenu().Wait(1);
  // The win over the computer neither ends the losing streak nor starts a winning one.
  EXPECT_EQ(play(kOfflineTable, Seat::One), std::pair(0, 1));
  // One match and one win against the computer, then three matches and two wins online.
  EXPECT_THAT(StoredCounters(), ElementsAre(1, 1, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0));
}

// The counters here are the online half of StoredCounters.
struct Ending {
  const char* name;
  Seat own_seat;
  bool won;
  WinType type;
  int experience;
  std::vector<int> online_counters;

  friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

class RewardsInEitherSeat : public MatchRewards, public testing::WithParamInterface<Ending> {};

TEST_P(RewardsInEitherSeat, AreThePlayersOwn) {
  const Ending& ending = GetParam();
  // With players only, the two clients meet each other and the computer does not take the rival's
  // seat.
  server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
  RemotePlayer rival(options.settings, 2);
  rival.Do("wait 1");
  LocalPlayer me(LaunchToMenu());
  me.Do("wait 1");
  // Who sits down first has seat 1.
  if (ending.own_seat == Seat::One) me.ChooseTable(kCasualTable);
  rival.ChooseTable(kCasualTable);
  me.ChooseTable(kCasualTable);
  // The rival runs only when told to, so each check first moves it on by about a frame; otherwise
  // the match would not get going.
  ASSERT_TRUE(game().WaitUntil([&] { return rival.Do("wait 0.017"), Game().isTurn(); }, 10'000));
  ASSERT_EQ(OwnSeat(), ending.own_seat);

  // The winner is named by seat, so the same result is tried from both sides of the board.
  End(ending.won ? ending.own_seat : Rival(ending.own_seat), ending.type);
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows(fmt::format("+{}", ending.experience)));
  const std::vector<int> counters = StoredCounters();
  EXPECT_EQ(std::vector(counters.begin() + 6, counters.end()), ending.online_counters);
  // Level 0 holds 40 points.
  EXPECT_EQ(Prefs::GetInt("Level") * 40 + Prefs::GetInt("Experience"), ending.experience);
}

// Each ending raises a different one of the last four counters.
INSTANTIATE_TEST_SUITE_P(
    MatchRewards, RewardsInEitherSeat,
    testing::Values(Ending{"WinInOne", Seat::One, true, WinType::backgammon, 50, {1, 1, 0, 1, 0, 0}},
                    Ending{"WinInTwo", Seat::Two, true, WinType::gammon, 49, {1, 1, 1, 0, 0, 0}},
                    Ending{"LossInOne", Seat::One, false, WinType::gammon, 11, {1, 0, 0, 0, 1, 0}},
                    Ending{"LossInTwo", Seat::Two, false, WinType::backgammon, 10, {1, 0, 0, 0, 0, 1}}),
    testing::PrintToStringParamName());

}  // namespace match_rewards_test
}  // namespace dicehaven
