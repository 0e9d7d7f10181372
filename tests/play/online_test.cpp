// Two people, each with a game of their own, and the real server between them.

#include <cmath>
#include <thread>

#include "driver/game_test.h"
#include "match/board/backgammon_service.h"
#include "match/flow/clocks.h"
#include "match/flow/player_view.h"
#include "match/flow/table_list.h"
#include "net/client/in_room_messages.h"
#include "net/client/room_client.h"
#include "online/spectate/spectate_service.h"
#include "play/driven_player.h"
#include "rules/result.h"
#include "support/test_server.h"

namespace dicehaven {
namespace online_test {

using testing::IsEmpty;

constexpr int kTable = 1;
constexpr int kFriendsTable = 3;
constexpr int kSpectateTable = 11;
constexpr char kWon[] = "You won!";
constexpr char kLost[] = "You lost";
constexpr char kForfeited[] = "You forfeited the match";
constexpr char kRivalForfeited[] = "Your rival forfeited the match";

// The amount under "Prize" at the board's corner, or nothing while the panel is hidden.
std::string PrizeOf(DrivenPlayer& player) {
  const auto texts = player.Do("texts").get<std::vector<std::string>>();
  const auto prize = std::ranges::find(texts, "Prize");
  return prize == texts.end() || prize + 1 == texts.end() ? "" : *(prize + 1);
}

class Online : public GameTest {
 protected:
  explicit Online(TestServer::Words server_options = {}) : server(std::move(server_options)) {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  ~Online() override {
    if (rival_) {
      EXPECT_THAT(rival().Do("errors"), IsEmpty());
    }
    Quit();
  }

  void Arrive() { me_.emplace(LaunchToMenu()).Do("wait 1"); }

  // The local player makes the room, and so has seat 1.
  void Meet(int table = kTable) {
    server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
    rival_.emplace(options.settings, 2).Do("wait 1");
    Arrive();
    me().ChooseTable(table);
    rival().ChooseTable(table);
    ASSERT_TRUE(AwaitFirstTurn());
  }

  // Both clocks run in step, and from `InRealTime` on never ahead of the server's.
  void Wait(double seconds) { Pace(seconds, true); }
  // The rival's game stands still meanwhile, so that its clocks fall behind the server's.
  void WaitAlone(double seconds) { Pace(seconds, false); }
  void InRealTime() {
    real_start_ = std::chrono::steady_clock::now();
    paced_ = 0;
  }
  bool Until(const std::function<bool()>& condition, double at_most_seconds = 200) {
    for (double passed = 0; passed < at_most_seconds; passed += kStep) {
      if (condition()) return true;
      Wait(kStep);
    }
    return false;
  }
  bool PlayUntil(const std::function<bool()>& condition) {
    return Until(
        [&] {
          if (condition()) return true;
          me().Play();
          if (rival_) rival().Play();
          return false;
        },
        3000);
  }
  // The server draws it after a moment of real time, which is long on a virtual clock.
  bool AwaitFirstTurn() {
    return Until([&] { return me().CanTap("roll") || rival().CanTap("roll"); }, 10'000);
  }
  bool IsOver() { return me().CanTap("score:menu") && (!rival_ || rival().CanTap("score:menu")); }

  void CutAndRejoin(double seconds_away) {
    DizozezaMirror::Disconnect();
    Wait(seconds_away);
    me().Do("tap reconnect:accept");
    ASSERT_TRUE(Until(&DizozezaMirror::InRoom));
    Wait(1);
  }

  // The local player drops out in the turn of `on_turn` and tries to come back once that player's clock has run out.
  void StayAwayUntilTheClockOf(DrivenPlayer& on_turn) {
    ASSERT_TRUE(PlayUntil([&] { return on_turn.CanTap("roll"); }));
    DizozezaMirror::Disconnect();
    ASSERT_TRUE(Until([&] { return rival().CanTap("score:menu"); }, 70));
    me().Do("tap reconnect:accept");
    ASSERT_TRUE(Until([&] { return IsOver(); }, 10));
  }

  // Each began with 1000.
  void ExpectCoins(int mine, int rivals) {
    Wait(2);
    EXPECT_EQ(me().Do("stored Credit"), std::to_string(mine));
    EXPECT_EQ(rival().Do("stored Credit"), std::to_string(rivals));
  }

  DrivenPlayer& me() { return *me_; }
  DrivenPlayer& rival() { return *rival_; }
  // Killed outright, and started again on its profile, while the local game goes on alone.
  void KillTheRival() { rival_->Kill(); }
  void StartTheRivalAgain() {
    rival_->Start();
    rival().Do("wait 1");
  }
  static float SecondsLeft() { return Game().turnEntity()->decreasingTimer().Value; }

  TestServer server;

 private:
  static constexpr double kStep = 0.25;

  void Pace(double seconds, bool rival_too) {
    for (double passed = 0; passed < seconds; passed += kStep) {
      me().Do(fmt::format("wait {}", kStep));
      if (rival_ && rival_too) rival().Do(fmt::format("wait {}", kStep));
      if (!real_start_) continue;
      paced_ += kStep;
      std::this_thread::sleep_until(*real_start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<double>(paced_)));
    }
  }

  std::optional<LocalPlayer> me_;
  std::optional<RemotePlayer> rival_;
  std::optional<std::chrono::steady_clock::time_point> real_start_;
  double paced_ = 0;
};

// A test that chooses the dice.
class OnlineWithChosenDice : public Online {
 protected:
  OnlineWithChosenDice() : Online({"--test-moves"}) {}
};

// Who is cut off loses by the clock, long before the rejoin window would end the match.
class OnlineWithLongRejoin : public Online {
 protected:
  OnlineWithLongRejoin() : Online({"--rejoin-window", "600"}) {}
};

// The window for a rejoin ends long before any clock would end the match.
class OnlineWithShortRejoin : public Online {
 protected:
  OnlineWithShortRejoin() : Online({"--rejoin-window", "6"}) {}
};

// With the server's dice; a move taken back is no move at all.
TEST_F(Online, TwoPeoplePlayAWholeGameAndARematch) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  EXPECT_EQ(me().Do("seat"), 1);
  EXPECT_EQ(rival().Do("seat"), 2);
  ASSERT_TRUE(PlayUntil([&] { return me().IsOnTurn() && !me().Do("lit").at("checkers").empty(); }));
  const std::string before = me().Room("BoardData");
  me().Play();
  ASSERT_TRUE(Until([&] { return me().Room("BoardData") != before && me().CanTap("undo"); }, 5));
  me().Do("tap undo");
  EXPECT_TRUE(Until([&] { return me().Room("BoardData") == before; }, 3)) << me().Do("errors").dump();
  EXPECT_EQ(rival().Room("BoardData"), before);
  ASSERT_TRUE(PlayUntil([&] { return IsOver(); }));

  EXPECT_EQ(BackgammonSerivce::instance->board.ToString(), rival().Room("BoardData"));
  const bool i_won = me().Room("ServerSideWinner").starts_with("1");
  EXPECT_TRUE(me().Shows(i_won ? kWon : kLost));
  EXPECT_TRUE(rival().Shows(i_won ? kLost : kWon));
  ExpectCoins(i_won ? 1100 : 900, i_won ? 900 : 1100);

  ASSERT_TRUE(Until([&] { return me().CanTap("score:rematch"); }, 10));
  me().Do("tap score:rematch");
  ASSERT_TRUE(Until([&] { return rival().CanTap("rematch:accept"); }, 10));
  rival().Do("tap rematch:accept");
  ASSERT_TRUE(AwaitFirstTurn());
  EXPECT_EQ(me().Room("LastPlayedRound"), "2");
  EXPECT_TRUE(PlayUntil([&, first = me().Room("Turn")] { return me().Room("Turn") != first; }));
}

// A rival who goes back to the menu leaves nobody to ask for a rematch, and the score screen says so at once.
TEST_F(Online, ARivalWhoLeavesTheScoreScreenEndsTheRematch) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  ASSERT_TRUE(PlayUntil([&] { return IsOver(); }));
  ASSERT_TRUE(Until([&] { return me().CanTap("score:rematch") && rival().CanTap("score:menu"); }, 10));
  rival().Do("tap score:menu");

  EXPECT_TRUE(Until([&] { return me().Shows("Your rival has left the table."); }, 3));
  EXPECT_FALSE(me().CanTap("score:rematch"));
  EXPECT_TRUE(me().Shows("I have to go"));
}

// What a changed client would write: its own win, in the middle of its turn.
TEST_F(Online, ABoardThatTheServerRefusesSnapsBackAndTheTurnGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  ASSERT_TRUE(PlayUntil([&] { return me().IsOnTurn() && !me().Do("lit").at("checkers").empty(); }));
  const std::string stored = me().Room("BoardData");
  me().Do("board " + Board::WithCheckers({}, {6}).ToString());
  Wait(1);
  EXPECT_EQ(BackgammonSerivce::instance->board.ToString(), stored);
  EXPECT_EQ(rival().Room("BoardData"), stored);
  EXPECT_THAT(me().Do("lit").at("checkers"), testing::Not(IsEmpty()));
  EXPECT_TRUE(PlayUntil([&] { return rival().IsOnTurn(); }));
}

TEST_F(OnlineWithChosenDice, ACutInTheOwnTurnIsRejoinedWithBoardDiceAndClock) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  InRealTime();
  me().Do("dice 6 1");
  // Cut with one die played and a move left for the other. Which die a tap plays first depends on the position: a
  // turn in which the 6 went first has the 1 played last, and nothing left to light.
  ASSERT_TRUE(PlayUntil([&] {
    const bool six_played = me().Room("Dice1") == "6_False_False", one_played = me().Room("Dice2") == "1_False_False";
    return me().IsOnTurn() && six_played != one_played && !me().Do("lit").at("checkers").empty();
  }));
  const std::string board = me().Room("BoardData");
  const float left = SecondsLeft();
  const auto cut = std::chrono::steady_clock::now();

  ASSERT_NO_FATAL_FAILURE(CutAndRejoin(10));
  EXPECT_EQ(me().Do("seat"), 1);
  EXPECT_TRUE(me().IsOnTurn());
  EXPECT_EQ(BackgammonSerivce::instance->board.ToString(), board);
  EXPECT_FALSE(me().CanTap("roll"));
  // The rejoin's board, dice and clock come in over a few round trips, however long those take on a busy machine;
  // the checkers light once the board and dice have, and the clock is the server's, which ran all the while.
  const auto away = [&] { return std::chrono::duration<float>(std::chrono::steady_clock::now() - cut).count(); };
  EXPECT_TRUE(Until([&] { return !me().Do("lit").at("checkers").empty(); }, 10));
  EXPECT_TRUE(Until([&] { return std::abs(SecondsLeft() - (left - away())) < 2; }, 5))
      << SecondsLeft() << " left after " << away() << " s away from " << left;

  // Cut again with the last die used: the turn must still pass.
  me().Play();
  Wait(0.5);
  ASSERT_NO_FATAL_FAILURE(CutAndRejoin(3));
  EXPECT_TRUE(Until([&] { return rival().CanTap("roll"); }, 3));
}

// Away into the reserve while the rival's game stands still: the game comes back with the server's clock, not the
// rival's, and loses when that runs out and not before.
TEST_F(Online, ARejoinedGameRunsOnWithTheServersClock) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  ASSERT_TRUE(PlayUntil([&] { return me().CanTap("roll"); }));
  InRealTime();
  Wait(32);
  ASSERT_EQ(Game().selfEntity()->timerState().state, TimerStateEnum::ExtraTime);
  const float left = SecondsLeft();
  const auto cut = std::chrono::steady_clock::now();
  DizozezaMirror::Disconnect();
  WaitAlone(5);
  me().Do("tap reconnect:accept");
  ASSERT_TRUE(Until(&DizozezaMirror::InRoom, 5));
  Wait(1);

  const double away = std::chrono::duration<double>(std::chrono::steady_clock::now() - cut).count();
  ASSERT_TRUE(Game().selfEntity()->isTurn());
  EXPECT_EQ(Game().selfEntity()->timerState().state, TimerStateEnum::ExtraTime);
  EXPECT_NEAR(SecondsLeft(), left - away, 1.5);
  EXPECT_NEAR(Game().selfEntity()->remainingTime().vale, SecondsLeft(), 0.5);
  const double due = SecondsLeft();
  Wait(due - 1.5);
  EXPECT_FALSE(IsOver() || me().CanTap("score:menu"));
  ASSERT_TRUE(Until([&] { return IsOver(); }, 5));
  EXPECT_TRUE(me().Shows(kLost));
  EXPECT_TRUE(rival().Shows(kWon));
  EXPECT_EQ(me().Room("ServerSideWinner"), rival().Room("ServerSideWinner"));
  EXPECT_TRUE(me().Room("ServerSideWinner").starts_with("2"));
}

// The game keeps a double that waits for its answer across a cut, with the time that is left to give it.
TEST_F(Online, ADoubleThatWaitsForTheAnswerOfOneCutOffIsThereAfterTheRejoin) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  ASSERT_TRUE(PlayUntil([&] { return rival().CanTap("double"); }));
  InRealTime();
  rival().Do("tap double");
  Wait(0.5);
  rival().Do("tap double:accept");
  ASSERT_TRUE(Until([&] { return me().CanTap("doubled:accept"); }, 5));
  const auto offered = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(CutAndRejoin(5));

  const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - offered).count();
  const GameEntityRef offer = Game().GetGroup(GameMatcher::ReceivedProposingDoubleStack).First();
  ASSERT_TRUE(offer && offer->hasDecreasingTimer());
  EXPECT_NEAR(offer->decreasingTimer().Value, 30 - since, 1.5);
  me().Do("tap doubled:accept");
  ExpectCoins(800, 800);
  EXPECT_EQ(Game().bet().value, 1);
  EXPECT_TRUE(rival().CanTap("roll"));
}

TEST_F(Online, ACutInTheRivalsTurnMissesNothing) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  ASSERT_TRUE(PlayUntil([&] { return rival().CanTap("roll"); }));
  DizozezaMirror::Disconnect();
  ASSERT_TRUE(Until([&] { return rival().Play(), !rival().IsOnTurn(); }, 20));

  ASSERT_NO_FATAL_FAILURE(CutAndRejoin(1));
  EXPECT_EQ(BackgammonSerivce::instance->board.ToString(), rival().Room("BoardData"));
  EXPECT_TRUE(me().CanTap("roll"));
  EXPECT_TRUE(PlayUntil([&] { return rival().CanTap("roll"); }));
}

TEST_F(Online, AFakePlayerSitsDownAndPlaysOnAfterCutsInEitherTurn) {
  Arrive();
  me().ChooseTable(kTable);
  ASSERT_TRUE(PlayUntil([&] { return me().CanTap("roll"); }));
  ASSERT_NO_FATAL_FAILURE(CutAndRejoin(2));
  ASSERT_TRUE(Until([&] { return me().CanTap("roll"); }, 5));

  // The fake player rolls within the time of its turn, and the cut comes after its roll: a roll that it cannot play
  // leaves the board as it was and hands the turn back half a second later.
  ASSERT_TRUE(PlayUntil([&] { return !me().IsOnTurn(); }));
  ASSERT_TRUE(Until([&] { return !me().IsOnTurn() && !me().Room("Dice1").starts_with("0_"); }, TurnSeconds()));
  ASSERT_NO_FATAL_FAILURE(CutAndRejoin(2));
  // Every double is taken, so that the board decides.
  ASSERT_TRUE(PlayUntil([&] {
    if (me().CanTap("doubled:accept")) me().Do("tap doubled:accept");
    return IsOver();
  }));
  EXPECT_EQ(me().Room("ServerSideWinner"), ResultOnBoard(BackgammonSerivce::instance->board)->ToString());
}

TEST_F(Online, ADoubleIsTakenAndTheNextOneDropped) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  const auto double_and_answer = [&](DrivenPlayer& doubler, DrivenPlayer& other, const std::string& answer) {
    ASSERT_TRUE(PlayUntil([&] { return doubler.CanTap("double"); }));
    doubler.Do("tap double");
    Wait(0.5);
    doubler.Do("tap double:accept");
    ASSERT_TRUE(Until([&] { return other.CanTap(answer); }, 5));
    other.Do("tap " + answer);
  };
  ASSERT_NO_FATAL_FAILURE(double_and_answer(me(), rival(), "doubled:accept"));
  Wait(1);
  EXPECT_TRUE(Until([&] { return me().Shows("Your rival takes the double"); }, 8)) << "after the quest's toast";
  ExpectCoins(800, 800);
  ASSERT_NO_FATAL_FAILURE(double_and_answer(rival(), me(), "doubled:decline"));
  ASSERT_TRUE(Until([&] { return IsOver(); }, 10));
  ExpectCoins(800, 1200);
  Wait(1);
  EXPECT_TRUE(me().Shows("You dropped the double"));
  EXPECT_TRUE(rival().Shows("Your rival dropped the double"));
  EXPECT_FALSE(me().Shows(kForfeited) || rival().Shows(kRivalForfeited));
}

TEST_F(Online, FriendsPlayWithNoCubeOnTheBoard) {
  ASSERT_NO_FATAL_FAILURE(Meet(kFriendsTable));
  for (int turns = 0; turns < 6; ++turns) {
    for (DrivenPlayer* player : {&me(), &rival()}) {
      EXPECT_FALSE(player->CanTap("cube"));
      EXPECT_FALSE(player->CanTap("double"));
    }
    const bool my_turn = me().CanTap("roll");
    ASSERT_TRUE(PlayUntil([&] { return (my_turn ? rival() : me()).CanTap("roll"); }));
  }
}

TEST_F(Online, AMatchIsChosenFromTheListBeforeItCanBeWatched) {
  server.Admin({"title", "set", "SpectateAllowed", "1"});
  Arrive();
  for (int taps = 0; taps < 2 && !me().CanTap("spectate:watch"); ++taps) {
    BoardDataConfigService::instance->Find(kSpectateTable)->ChoseMe();
    Wait(2);
  }
  me().Do("tap spectate:watch");
  Wait(0.5);
  EXPECT_TRUE(me().Shows("Select a game first."));

  SpectateService::instance->OnSpectatorPanelSendGiftClicked(1);
  Wait(0.5);
  EXPECT_TRUE(me().Shows("Error!"));

  CoreEntity& match = Core().CreateEntity();
  SpectateService::instance->AddRow().Follow(match);
  match.AddSpectateElement("room", "0-2-0-0-0-0-Shirin-id1", "cut short", 0, /*TableId=*/999);
  match.AddIncreasingTimerCore(65);
  Wait(1);
  EXPECT_TRUE(me().Shows("Shirin"));
  me().Do("tap spectate:match");
  Wait(3);
  me().Do("tap spectate:watch");
  Wait(0.5);
  EXPECT_TRUE(me().Shows("Finding a sit for you..."));
}

// In every match that the rival leaves, not only in the first.
TEST_F(Online, LeavingLosesAndTheWinnerIsToldWhy) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  for (int match = 1; match <= 2; ++match) {
    rival().Do("tap match:exit");
    Wait(0.5);
    rival().Do("tap exit:accept");
    ASSERT_TRUE(Until([&] { return IsOver(); }, 10));
    EXPECT_TRUE(me().Shows(kWon)) << match;
    EXPECT_TRUE(me().Shows(kRivalForfeited)) << match;
    EXPECT_TRUE(rival().Shows(kLost)) << match;
    EXPECT_TRUE(rival().Shows(kForfeited)) << match;
    if (match == 2) break;

    Wait(2);
    me().Do("tap score:menu");
    rival().Do("tap score:menu");
    Wait(2);
    me().ChooseTable(kTable);
    rival().ChooseTable(kTable);
    ASSERT_TRUE(AwaitFirstTurn());
  }
}

// Who gives up has left the table, not the rival, who stays on to win.
TEST_F(Online, WhoGivesUpIsNotToldThatTheRivalLeft) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  me().Do("tap match:exit");
  Wait(0.5);
  me().Do("tap exit:accept");
  ASSERT_TRUE(Until([&] { return IsOver(); }, 10));
  EXPECT_TRUE(me().Shows(kForfeited));
  EXPECT_FALSE(Until([&] { return me().Shows("Your rival has left the table."); }, 6));
}

// Back at the menu from an online match, both cards show the player's own looks, none of the last rival's.
TEST_F(Online, BackAtTheMenuBothCardsShowThePlayersOwnLooks) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  const auto name_on = [](Seat seat) {
    return PlayersService::instance->CardOf(seat).Face.Get("playerName").As<std::string>();
  };
  const std::string own = name_on(Seat::One);
  ASSERT_NE(name_on(Seat::Two), own);
  rival().Do("tap match:exit");
  Wait(0.5);
  rival().Do("tap exit:accept");
  ASSERT_TRUE(Until([&] { return IsOver(); }, 10));
  Wait(2);
  me().Do("tap score:menu");
  Wait(2);
  EXPECT_EQ(name_on(Seat::One), own);
  EXPECT_EQ(name_on(Seat::Two), own);
}

TEST_F(Online, ASlowTurnEatsTheReserveAndTheNextOneLoses) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  ASSERT_TRUE(PlayUntil([&] { return me().CanTap("roll"); }));
  InRealTime();
  Wait(50);
  EXPECT_NEAR(Game().selfEntity()->remainingTime().vale, 10, 1.5);

  ASSERT_TRUE(PlayUntil([&] { return rival().CanTap("roll"); }));
  ASSERT_TRUE(PlayUntil([&] { return me().CanTap("roll"); }));
  ASSERT_TRUE(Until([&] { return IsOver(); }, 45));
  EXPECT_TRUE(me().Shows(kLost));
  EXPECT_TRUE(rival().Shows(kWon));
}

// The server's clock runs out for a game that stands still before that game's own does: the server gives the match up,
// and both are told why, as they are of a clock that runs out in the game.
TEST_F(Online, AClockThatRunsOutOnTheServerFirstIsToldToBoth) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  ASSERT_TRUE(PlayUntil([&] { return rival().CanTap("roll"); }));
  InRealTime();
  WaitAlone(64);
  ASSERT_TRUE(Until([&] { return IsOver(); }, 10));
  EXPECT_TRUE(rival().Shows(kLost));
  EXPECT_TRUE(rival().Shows(kForfeited));
  EXPECT_TRUE(me().Shows(kWon));
  EXPECT_TRUE(me().Shows(kRivalForfeited));
}

TEST_F(OnlineWithLongRejoin, WhoStaysAwayTooLongCannotComeBack) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  InRealTime();
  ASSERT_NO_FATAL_FAILURE(StayAwayUntilTheClockOf(me()));
  EXPECT_TRUE(me().Shows(kLost));
  EXPECT_TRUE(me().Shows(kForfeited));
  EXPECT_TRUE(rival().Shows(kWon));
  EXPECT_TRUE(rival().Shows(kRivalForfeited));
  ExpectCoins(900, 1100);
}

TEST_F(OnlineWithLongRejoin, WhoseTimeRunsOutWhileTheRivalIsAwayLosesToThemOnce) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  InRealTime();
  ASSERT_NO_FATAL_FAILURE(StayAwayUntilTheClockOf(rival()));
  EXPECT_TRUE(rival().Shows(kLost));
  EXPECT_TRUE(me().Shows(kWon));
  EXPECT_FALSE(me().Shows(kForfeited) || me().Shows(kLost));
  ExpectCoins(1100, 900);
}

// A game killed in the match and started again within the window is offered the match at once, before any Play, and
// comes back to it without paying its fee again.
TEST_F(Online, AGameKilledInAMatchIsOfferedItAtItsNextStartAndComesBack) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  Wait(1);
  const nlohmann::json seat = rival().Do("seat"), coins = rival().Do("stored Credit");
  KillTheRival();
  WaitAlone(2);
  StartTheRivalAgain();
  ASSERT_TRUE(Until([&] { return rival().CanTap("reconnect:accept"); }, 20)) << rival().Do("controls").dump();
  rival().Do("tap reconnect:accept");
  ASSERT_TRUE(Until([&] { return rival().Room("Start") != "" && rival().Do("seat") == seat; }, 20))
      << rival().Do("controls").dump() << rival().Do("room").dump();
  ASSERT_TRUE(PlayUntil([&] { return rival().CanTap("roll"); }));
  ASSERT_TRUE(PlayUntil([&] { return me().CanTap("roll"); }));
  EXPECT_EQ(rival().Do("stored Credit"), coins);
  // The stakes come back with the match: the prize shows on both sides, the same.
  EXPECT_EQ(PrizeOf(rival()), PrizeOf(me()));
  EXPECT_NE(PrizeOf(me()), "");
}

// Once the window has ended the match, the winner is told that the rival left, and the game started again offers
// nothing: neither at its start nor at its next Play.
TEST_F(OnlineWithShortRejoin, AGameStartedAgainAfterItsMatchHasEndedIsOfferedNothing) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  Wait(1);
  KillTheRival();
  InRealTime();
  for (double waited = 0; waited < 30 && !me().CanTap("score:menu"); waited += 0.5) WaitAlone(0.5);
  ASSERT_TRUE(me().CanTap("score:menu"));
  EXPECT_TRUE(me().Shows(kWon));
  EXPECT_TRUE(me().Shows(kRivalForfeited));

  StartTheRivalAgain();
  Wait(5);
  EXPECT_FALSE(rival().CanTap("reconnect:accept"));
  rival().ChooseTable(kTable);
  Wait(2);
  EXPECT_FALSE(rival().CanTap("unfinished:accept"));
}

TEST_F(Online, ATurnTimeNobodyAskedForIsIgnored) {
  ASSERT_NO_FATAL_FAILURE(Meet());
  ASSERT_TRUE(PlayUntil([&] { return rival().CanTap("roll"); }));
  SendOnlineMessage(OpCodes::TurnTime, "0_ExtraTime");
  Wait(5);
  EXPECT_TRUE(rival().CanTap("roll"));
}

}  // namespace online_test
}  // namespace dicehaven
