// The computer at a real table.

#include <thread>

#include "app/analytics/analytics_service.h"
#include "base/random.h"
#include "driver/game_test.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "match/board/backgammon_service.h"
#include "match/bot/decision.h"
#include "match/bot/tree_search.h"
#include "match/flow/board_data.h"
#include "match/flow/scoring.h"
#include "match/flow/seats.h"
#include "match/flow/table_list.h"
#include "match/flow/turns.h"
#include "match/match_room.h"
#include "rules/moves.h"
#include "rules/result.h"
#include "support/log_lines.h"
#include "support/test_server.h"

namespace dicehaven {
namespace opponent_test {

using testing::Contains;
using testing::ElementsAre;

const Board& Position() { return BackgammonSerivce::instance->board; }
const Roll& Dice() { return BackgammonSerivce::instance->roll; }
const PropertyTable& RivalProfile() { return *PlayerAt(Seat::Two)->customProperties().hash; }

// Follows a match frame by frame, and holds each change of the board against the rules.
class Umpire {
 public:
  void Look() {
    const auto seat = SeatOnTurn();
    if (Position() != board_) Judge(*seat);
    if (seat == Seat::Two && !roll_.IsMade() && Dice().IsMade())
      blocked_rolls += Sources(Position(), *seat, Dice()).empty();
    board_ = Position();
    roll_ = Dice();
  }

  // Of the computer.
  std::vector<IntPair> steps;
  int blocked_rolls = 0;

 private:
  void Judge(Seat seat) {
    for (const Place from : Sources(board_, seat, roll_)) {
      for (const Place to : Destinations(board_, seat, from, roll_)) {
        const Steps route = StepsTo(board_, seat, from, to, roll_);
        if (AfterSteps(board_, from, route) != Position()) continue;
        if (seat == Seat::Two) steps.emplace_back(from, to);
        return;
      }
    }
    ADD_FAILURE() << "no legal step leads from " << board_.ToString() << " to " << Position().ToString();
  }

  Board board_ = Position();
  Roll roll_ = Dice();
};

class BotMatch : public GameTest {
 protected:
  static constexpr int kOfflineTable = 4;

  void Choose(int table) {
    // The first choice may only bring the card to the middle.
    for (int choice = 0; choice < 2 && !DizozezaMirror::InRoom(); ++choice) {
      BoardDataConfigService::instance->Find(table)->ChoseMe();
      std::ignore = game().WaitUntil(DizozezaMirror::InRoom, 2);
    }
    ASSERT_TRUE(DizozezaMirror::InRoom());
  }
  void SitDown(int table, Seat first) {
    BackgammonSerivce::instance->FirstTurn = SeatId(first);
    Choose(table);
    ASSERT_TRUE(game().WaitUntil([=] { return SeatOnTurn() == first; }));
  }

  // The computer's steps from now to the end of its turn.
  std::vector<IntPair> WatchItsTurn() {
    Umpire umpire;
    EXPECT_TRUE(game().WaitUntil([&] { return umpire.Look(), IsOwnTurn(); }, 15));
    return umpire.steps;
  }
  std::vector<IntPair> ItsAnswerTo(const Board& board, int die1, int die2) {
    MatchProbe::ForceDice(die1, die2);
    MatchProbe::WriteBoard(board.ToString());
    game().Wait(1);
    DizozezaMirror::WriteRoomProperties({{RoomKeys::kTurn, "2"}});
    EXPECT_TRUE(game().WaitUntil(IsComputersTurn));
    return WatchItsTurn();
  }

  // The local player taps anything that is lit.
  void PlayToTheEnd(Umpire& umpire) {
    PlayUntil(umpire, [] { return Game().isWinner(); });
  }
  void PlayUntil(Umpire& umpire, const std::function<bool()>& done) {
    RandomSource whim(7);
    for (int frame = 0; frame < 60 * 3600 && !done(); ++frame) {
      umpire.Look();
      const std::string control = frame % 20 == 0 && IsOwnTurn() ? NextTap(whim) : "";
      !control.empty() && game().CanTap(control) ? game().Tap(control) : game().Frame();
    }
    umpire.Look();
  }

 private:
  static std::string NextTap(RandomSource& whim) {
    const auto points = MatchProbe::LitPoints(), checkers = MatchProbe::LitCheckers();
    if (!points.empty()) return fmt::format("point:{}", whim.Pick(points));
    if (!checkers.empty()) return fmt::format("checker:{}", whim.Pick(checkers));
    return Dice().IsMade() ? "done" : "roll";
  }
};

TEST_F(BotMatch, ItPlaysWhatItScoresBest) {
  LaunchToMenu();
  SitDown(kOfflineTable, Seat::One);
  EXPECT_EQ(RivalProfile().Get(PlayerKeys::kName), "AI Player");

  EXPECT_THAT(ItsAnswerTo(Board::Opening(), 1, 3), ElementsAre(IntPair(8, 5), IntPair(6, 5)));
  EXPECT_EQ(Game().GetGroup(GameMatcher::StateScoreDetails).Count(), 31);

  // In a race it bears off two, and the candidates of the turn before are gone.
  const Board race = Board::WithCheckers({20, 20}, {6, 6, 5, 2, 1, 1});
  EXPECT_THAT(ItsAnswerTo(race, 5, 2), ElementsAre(IntPair(5, -1), IntPair(2, -1)));
  EXPECT_TRUE(Game().GetGroup(GameMatcher::StateScoreDetails).IsEmpty());
}

// What the computer weighed is the match's, and goes with it.
TEST_F(BotMatch, ItsCandidatesLeaveWithTheMatch) {
  LaunchToMenu();
  SitDown(kOfflineTable, Seat::One);
  ItsAnswerTo(Board::Opening(), 1, 3);
  EXPECT_FALSE(Game().GetGroup(GameMatcher::NextMoveState).IsEmpty());
  game().Tap("match:exit");
  game().Wait(1);
  game().Tap("exit:accept");
  game().WaitFor("score:menu");
  game().Tap("score:menu");
  ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::OnMenu; }));
  game().Wait(2);
  EXPECT_TRUE(Game().GetGroup(GameMatcher::NextMoveState).IsEmpty());
}

TEST_F(BotMatch, ItIsNamedInThePlayersLanguage) {
  LaunchToMenu();
  LanguageService::Pick(GameLanguage::Farsi);
  SitDown(kOfflineTable, Seat::One);
  EXPECT_EQ(RivalProfile().Get(PlayerKeys::kName), "رایانه");
}

TEST_F(BotMatch, ItsClicksTakeTheDiceItPlanned) {
  LaunchToMenu();
  SitDown(kOfflineTable, Seat::One);
  // The highest die would enter on 19 and the hit on 13 would be lost.
  const Board from_the_bar =
      Board::WithCheckers({13, 1, 1, 12, 12, 12, 12, 12, 17, 17, 17}, {25, 19, 6, 6, 6, 6, 6, 8});
  EXPECT_THAT(ItsAnswerTo(from_the_bar, 6, 4), ElementsAre(IntPair(25, 21), IntPair(19, 13)));
}

TEST_F(BotMatch, AStepThatIsNotOpenMovesWithTheHighestDie) {
  LaunchToMenu();
  SitDown(kOfflineTable, Seat::One);
  MatchProbe::ForceDice(6, 4);
  MatchProbe::WriteBoard(Board::WithCheckers({13, 1, 1, 12, 12}, {25, 19, 6, 6, 6, 6, 6, 8}).ToString());
  game().Wait(1);
  DizozezaMirror::WriteRoomProperties({{RoomKeys::kTurn, "2"}});
  // Between the choice and the first click, the plan is made to name a point that no die reaches.
  ASSERT_TRUE(game().WaitUntil([] { return IsComputersTurn() && Game().hasBestMove(); }));
  Game().bestMoveEntity()->ReplaceConvertBackToOurMoveOption({{25, 10}, {19, 13}});
  EXPECT_THAT(WatchItsTurn(), ElementsAre(IntPair(25, 19), testing::_));
}

TEST_F(BotMatch, WithoutAPlanItStillPlaysWhatItCan) {
  LaunchToMenu();
  SitDown(kOfflineTable, Seat::One);
  const Board half_blocked = Board::WithCheckers({18, 18, 17, 17}, {24});
  EXPECT_THAT(ItsAnswerTo(half_blocked, 6, 1), ElementsAre(IntPair(24, 23)));
  EXPECT_FALSE(Game().hasBestMove());

  // Still thinking when it must click, it has only the used-up plan of its last turn.
  ItsAnswerTo(Board::Opening(), 3, 1);
  BotMoveTimerService::instance->Test_BotTimer_Move = 30;
  EXPECT_EQ(ItsAnswerTo(Board::Opening(), 6, 5).size(), 2);
}

TEST_F(BotMatch, WholeGamesEndWithAWinnerByLegalStepsAlone) {
  std::vector<IntPair> steps;
  int blocked_rolls = 0;
  for (const int seed : {7, 8, 11}) {
    options.seed = seed;
    LaunchToMenu();
    SitDown(kOfflineTable, kSeats[seed % 2]);
    Umpire umpire;
    PlayToTheEnd(umpire);
    ASSERT_TRUE(Game().isWinner()) << seed;
    EXPECT_EQ(CheckersBorneOff(Position(), SeatOf(*Game().winnerEntity())), kCheckersPerSeat) << seed;
    EXPECT_EQ(Game().GetGroup(GameMatcher::Checker).Count(), kCheckerCount);
    game().WaitFor("score:menu");
    game().Tap("score:menu");
    game().Wait(2);
    steps.insert(steps.end(), umpire.steps.begin(), umpire.steps.end());
    blocked_rolls += umpire.blocked_rolls;
  }
  EXPECT_THAT(steps, Contains(testing::Pair(BarOf(Seat::Two), testing::_)));
  EXPECT_THAT(steps, Contains(testing::Pair(testing::_, TrayOf(Seat::Two))));
  EXPECT_GT(blocked_rolls, 0);
}

TEST_F(BotMatch, TheTreeSearchRatesEachFirstMoveOnceItIsRun) {
  LaunchToMenu();
  MatchProbe::ForceDice(6, 5);
  SitDown(kOfflineTable, Seat::Two);
  RequestMCTSaiMoveSystem system(Contexts::sharedInstance());
  ASSERT_TRUE(game().WaitUntil([] { return Dice().IsMade(); }));
  EXPECT_FALSE(Game().hasAllWinPercentageMCTS());
  system.RunFrame();
  game().Frame();
  EXPECT_EQ(Game().allWinPercentageMCTS().value.size(), 5);
  EXPECT_THAT(game().Texts(), Contains(testing::HasSubstr("1|7 >> 0.")));
}

TEST_F(BotMatch, ItsPlayModeFollowsTheChancesAndIsReported) {
  struct Sink final : AnalyticsSink {
    explicit Sink(std::vector<std::string>& taken) : events(taken) {}
    void Take(std::string_view event, const std::vector<AnalyticsParameter>&) override { events.emplace_back(event); }
    std::vector<std::string>& events;
  };
  const auto hear_title_data = [&](const char* chances) {
    Core().backendEntity()->ReplacePlayfabTitleData({{"BotPlayModeChances", chances}});
    game().Frame();
    return Prefs::GetString("BotPlayModeChances");
  };
  LaunchToMenu();
  EXPECT_EQ(hear_title_data("5-many"), "33-33-34");
  EXPECT_EQ(hear_title_data("0-0-100"), "0-0-100");

  std::vector<std::string> events;
  LaunchToMenu();
  AnalyticsService::UseSink(std::make_unique<Sink>(events));
  SitDown(kOfflineTable, Seat::One);
  DeclareWinner({.winner = Seat::Two});
  game().Wait(1);
  Quit();
  EXPECT_THAT(events, Contains("Bot_Win: Aggressive"));
}

// The log, once it is on, follows the computer from its seat to its clicks, and a search that runs out of moves.
TEST_F(BotMatch, ItsSeatRollPlanAndClicksAreLogged) {
  LaunchToMenu();
  Log::SetEnabled(true);
  LogLines log;
  SitDown(kOfflineTable, Seat::One);
  ItsAnswerTo(Board::Opening(), 1, 3);
  EXPECT_THAT(log(), testing::IsSupersetOf({
                         ErrorLine("Bot Timer 1"),
                         ErrorLine("Bot Timer 3"),
                         ErrorLine("Bot Timer 3.1"),
                         ErrorLine("adding turn to hash 4"),
                         WarningLine("DICE CLICKED BOT"),
                         InfoLine("StateScoreDetails"),
                         InfoLine("StateScoreDetails2"),
                         InfoLine("StateScoreDetails3"),
                         InfoLine("CalculateStateScoreSystem"),
                         InfoLine("#BestMove#_Find_0"),
                         InfoLine("#BestMove#_Find_1"),
                     }));
  EXPECT_THAT(log.Starting("#BestMove# "), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(log.Starting("Bot Timer 3.2"), testing::IsEmpty()) << "only a room on the server is hidden";

  log.Clear();
  // Of its two checkers on the bar one enters with the 5, and the 6 finds its point closed.
  ItsAnswerTo(Board::WithCheckers({19, 19}, {25, 25}), 6, 5);
  EXPECT_THAT(log(), testing::Contains(InfoLine("Return from No Move")));
}

class BotOnline : public BotMatch {
 protected:
  static constexpr int kOpenTable = 1;
  static constexpr int kFriendsTable = 3;

  BotOnline() {
    options.settings.backend_port = server_.backend_port();
    options.settings.room_port = server_.room_port();
    LaunchToMenu().Wait(1);
  }
  ~BotOnline() override { Quit(); }

  void LeaveTheMatch() {
    game().Tap("match:exit");
    game().Wait(1);
    game().Tap("exit:accept");
  }

  void CutAndRejoin() {
    DizozezaMirror::Disconnect();
    game().WaitFor("reconnect:accept");
    game().Tap("reconnect:accept");
    ASSERT_TRUE(game().WaitUntil(DizozezaMirror::InRoom));
  }

  // From the first turn in which the table allows a double, the player's own.
  void PlayToTheCube() {
    SitDown(kOpenTable, Seat::One);
    Umpire umpire;
    // Stops as the turn begins, before a random tap could roll; the cube hears of the turn a frame later.
    PlayUntil(umpire,
              [] { return IsOwnTurn() && Game().turnNum().value > CurrentTable().TurnNumForFirstBettingPermission; });
    game().WaitFor("double", 2);
  }
  void OfferDouble() {
    game().Tap("double");
    game().Wait(0.5);
    game().Tap("double:accept");
  }

  // The game's clock in step with the server's, which runs in real time.
  bool InRealTime(const std::function<bool()>& done, double at_most_seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (double passed = 0; passed < at_most_seconds; passed += kStep) {
      if (done()) return true;
      game().Wait(kStep);
      std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                std::chrono::duration<double>(passed + kStep)));
    }
    return done();
  }
  void WaitInRealTime(double seconds) {
    InRealTime([] { return false; }, seconds);
  }

  static float SecondsLeft() { return Game().selfEntity()->decreasingTimer().Value; }

 private:
  static constexpr double kStep = 0.25;

  // The tests choose dice and positions.
  TestServer server_{{"--test-moves"}};
};

TEST_F(BotOnline, TheRoomIsHiddenBeforeTheFakePlayerSitsAndTheLogSaysSo) {
  Log::SetEnabled(true);
  const LogLines log;
  SitDown(kOpenTable, Seat::One);
  EXPECT_THAT(log(), testing::IsSupersetOf({ErrorLine("Bot Timer 3.2"), ErrorLine("Bot Timer 3.3")}));
}

TEST_F(BotOnline, APlayerAloneGetsAFakePlayerAndFinishes) {
  SitDown(kOpenTable, Seat::One);
  EXPECT_EQ(PlayerAt(Seat::Two)->bot().botType, BotType::FakePlayer);
  EXPECT_NE(RivalProfile().Get(PlayerKeys::kName), "AI Player");
  EXPECT_TRUE(game().Shows(RivalProfile().Get(PlayerKeys::kName)));
  Umpire umpire;
  PlayToTheEnd(umpire);
  game().WaitFor("score:menu");
}

TEST_F(BotOnline, ItAnswersMostStickersUnlessItIsMuted) {
  SitDown(kOpenTable, Seat::One);
  struct Ear final : IAnyRecievedEmojiListener {
    void OnAnyRecievedEmoji(CoreEntity&, int, bool) override { ++answers; }
    int answers = 0;
  } ear;
  Core().Listen(ear);
  for (const bool muted : {true, false}) {
    Core().isOpponentIngameChatMute(muted);
    for (int sent = 0; sent < 30; ++sent) {
      Core().CreateEntity().AddSendEmoji(0);
      game().Frame();
    }
    EXPECT_EQ(ear.answers, 0) << "it takes its time";
    game().Wait(5.2);
  }
  EXPECT_THAT(ear.answers, testing::AllOf(testing::Gt(10), testing::Lt(30)));
}

TEST_F(BotOnline, OnlyARankedTableChargesTicketsAndOnlyAnOpenOnePaysThem) {
  constexpr int kRankedTable = 2;
  for (const auto& [table, at_start, after_win] : {std::tuple(kRankedTable, 2, 2), {kOpenTable, 3, 5}}) {
    LaunchToMenu().Wait(1);
    Core().ReplaceTicket(3);
    SitDown(table, Seat::One);
    EXPECT_EQ(Core().ticket().Value, at_start);
    MatchProbe::WriteBoard(Board::WithCheckers({24}, {10, 10}).ToString());
    game().Wait(1);
    Umpire umpire;
    PlayToTheEnd(umpire);
    game().WaitFor("score:menu");
    ASSERT_TRUE(Game().winnerEntity()->isSelf());
    EXPECT_EQ(Core().ticket().Value, after_win);
  }
}

TEST_F(BotOnline, ATimerLeftFromAnotherSearchSeatsNobodyAmongFriends) {
  Choose(kOpenTable);
  ASSERT_TRUE(game().WaitUntil([] { return Game().isAddBotTimer(); }));
  Game().addBotTimerEntity()->ReplaceDecreasingTimer(9);
  game().WaitFor("matchmaking:cancel");
  game().Tap("matchmaking:cancel");
  game().Wait(2);
  Choose(kFriendsTable);
  game().Wait(15);
  EXPECT_EQ(CurrentTable().Id, kFriendsTable);
  EXPECT_FALSE(AnySeatHasBot());
}

TEST_F(BotOnline, AfterACutItFinishesTheRollThatStands) {
  MatchProbe::ForceDice(3, 1);
  SitDown(kOpenTable, Seat::Two);
  const std::string name = RivalProfile().Get(PlayerKeys::kName);
  ASSERT_TRUE(game().WaitUntil([] { return Position() != Board::Opening(); }));
  MatchProbe::ForceDice(6, 6);
  CutAndRejoin();

  game().WaitFor("roll", 15);
  EXPECT_EQ(PipCount(Position(), Seat::Two), PipCount(Board::Opening(), Seat::Two) - 4);
  EXPECT_EQ(RivalProfile().Get(PlayerKeys::kName), name);
}

TEST_F(BotOnline, AFakePlayerMayAgreeToARematch) {
  SitDown(kOpenTable, Seat::One);
  MatchProbe::WriteBoard(Board::WithCheckers({24}, {1, 1}).ToString());
  game().Wait(1);
  Umpire umpire;
  PlayToTheEnd(umpire);
  game().WaitFor("score:rematch");
  Random().Seed(2);
  game().Tap("score:rematch");
  game().WaitFor("roll");
  EXPECT_THAT(ItsAnswerTo(Board::Opening(), 3, 1), ElementsAre(IntPair(8, 5), IntPair(6, 5)));
}

// The master's game tells the server of its double and of the computer's answer, so the server's clock waits while
// the computer thinks and begins the turn again at the take: a game cut off then comes back to a whole turn, and to
// the cube where it was.
TEST_F(BotOnline, TheComputerTakesADoubleAndTheServersClockBeginsTheTurnAgain) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheCube());
  const int coins = OwnPurse().coins;
  WaitInRealTime(5);
  OfferDouble();
  ASSERT_TRUE(InRealTime([&] { return game().CanTap("roll"); }, 10));
  const auto take = std::chrono::steady_clock::now();
  WaitInRealTime(1);
  EXPECT_TRUE(game().Shows("Your rival takes the double"));
  EXPECT_EQ(Game().bet().value, 1);
  EXPECT_TRUE(PlayerAt(Seat::Two)->isDoublingCube());
  EXPECT_EQ(OwnPurse().coins, coins - 100);

  // Far enough from a whole turn, and from the turn that the server would have run on without the double.
  WaitInRealTime(7);
  ASSERT_NO_FATAL_FAILURE(CutAndRejoin());
  WaitInRealTime(1);
  const double since_take = std::chrono::duration<double>(std::chrono::steady_clock::now() - take).count();
  EXPECT_EQ(Game().selfEntity()->timerState().state, TimerStateEnum::NormalTurnTime);
  EXPECT_NEAR(SecondsLeft(), 30 - since_take, 1.5);
  EXPECT_EQ(Game().selfEntity()->remainingTime().vale, 30);
  EXPECT_EQ(Game().bet().value, 1);
  EXPECT_TRUE(PlayerAt(Seat::Two)->isDoublingCube()) << "the seats are new, and the cube stays where it was";
  EXPECT_FALSE(PlayerAt(Seat::One)->isDoublingCube());

  Umpire umpire;
  PlayToTheEnd(umpire);
  game().WaitFor("score:menu");
  EXPECT_EQ(DizozezaMirror::RoomProperties().Get(RoomKeys::kServerSideWinner),
            ResultOnBoard(Position()).value().ToString());
}

// Against the computer the game settles a drop, and the server, whose clock waited for the answer, declares nothing.
// The winner leaves the room as after any forfeit, and the menu opens the connection again.
TEST_F(BotOnline, TheComputerDropsADoubleAndTheGamePaysTheWinOnce) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheCube());
  MatchProbe::WriteBoard(Board::WithCheckers({1, 1, 1}, {3, 3}).ToString());
  game().Wait(1);
  const int coins = OwnPurse().coins;
  OfferDouble();
  ASSERT_TRUE(InRealTime([] { return Game().isWinner(); }, 10));
  EXPECT_TRUE(Game().winnerEntity()->isSelf());
  game().WaitFor("score:menu");
  EXPECT_TRUE(game().Shows("Your rival dropped the double"));
  WaitInRealTime(3);
  EXPECT_EQ(OwnPurse().coins, coins + 200);
  EXPECT_FALSE(DizozezaMirror::InRoom());

  game().Tap("score:menu");
  EXPECT_TRUE(game().WaitUntil(DizozezaMirror::IsConnected, 5));
  EXPECT_EQ(OwnPurse().coins, coins + 200);
}

// Nobody is left at the table to play again with one who walked away from it.
TEST_F(BotOnline, LeavingAMatchEndsItsRematchOffer) {
  SitDown(kOpenTable, Seat::One);
  LeaveTheMatch();
  game().WaitFor("score:menu");
  game().Wait(3);
  EXPECT_FALSE(game().CanTap("score:rematch"));
  EXPECT_TRUE(game().CanTap("score:next"));
}

// The reset owed to one who left comes due once the next search has begun, and must leave its room be.
TEST_F(BotOnline, OneWhoLeftFindsTheNextMatchAtOnce) {
  SitDown(kOpenTable, Seat::One);
  LeaveTheMatch();
  game().WaitFor("score:next");
  game().Tap("score:next");
  EXPECT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::NormalGame; }));
}

}  // namespace opponent_test
}  // namespace dicehaven
