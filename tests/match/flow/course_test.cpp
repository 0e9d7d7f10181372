#include "base/arabic_script.h"
#include "base/number_text.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "kit/language/language_service.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/flow/clocks.h"
#include "match/flow/player_view.h"
#include "match/flow/reset.h"
#include "match/flow/seats.h"
#include "match/flow/table_list.h"
#include "match/match_room.h"
#include "match/table_fixture.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace course_test {

class Course : public TableFixture {
 protected:
  static int Coins() { return Core().credit().Value; }

  void WriteToRoom(const PropertyTable& changes) {
    DizozezaMirror::WriteRoomProperties(changes);
    game().Wait(1);
  }

  // Seat 1 has one checker left, and bears it off.
  void WinAgainst(std::initializer_list<Place> seat_two) {
    SetBoard(Board::WithCheckers({24}, seat_two));
    RollDice(2, 1);
    if (!Game().isWinner()) Tap(Checker(24));
    game().WaitFor("score:next");
  }
};

TEST_F(Course, TheLastCheckerOffWinsByTheBoardAndPaysOnceInEachGame) {
  LaunchToMenu();
  int coins = Coins();
  const auto play = [&](std::initializer_list<Place> rival, const char* win_type) {
    SitDownAs(Seat::One, kTableOfFee100);
    EXPECT_EQ(Coins(), coins - 100);
    WinAgainst(rival);
    EXPECT_TRUE(game().Shows("You won!") && game().Shows(win_type)) << win_type;
    EXPECT_FALSE(Prefs::HasKey(kGameInProgressKey));

    // Neither a repeated verdict nor a late time-out pays again.
    WriteToRoom({{RoomKeys::kServerSideWinner, "1-normal"}, {RoomKeys::kGameState, "GameFinished"}});
    PlayerAt(Seat::One)->isTimesUp(true);
    game().Wait(1);
    EXPECT_EQ(Coins(), coins += 100);
    game().Tap("score:menu");
    game().Wait(2);
    EXPECT_FALSE(DizozezaMirror::InRoom() || PlayerAt(Seat::One));
  };
  play({3}, "Single game");
  play({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, "Gammon");
  play({20}, "Backgammon");
}

// Its own purse and experience bar, so no header comes down over its title with a second bar.
TEST_F(Course, TheScoreScreenShowsWhatTheWinBroughtOnItsOwnCounters) {
  struct Headers final : IAnyShowGlobalHeaderListener {
    void OnAnyShowGlobalHeader(CoreEntity&, const std::function<void()>&, GlobalHeaderType) override { ++raised; }
    int raised = 0;
  } headers;
  SitDownAs(Seat::One, kTableOfFee100);
  Core().Listen(headers);
  WinAgainst({3});
  game().Wait(6);
  EXPECT_EQ(headers.raised, 0);
  EXPECT_TRUE(game().Shows(Grouped(Coins())));
  EXPECT_TRUE(game().Shows(std::to_string(Core().ticket().Value)));
}

// However a game ends, its end leaves no estimate standing: a race froze the last one, and a game given up had one too.
TEST_F(Course, AFinishedGameGivesItsWinnerTheWholeChance) {
  SitDownAs(Seat::One);
  WinAgainst({3});
  EXPECT_EQ(Core().winningChance().player1Chance, 100);
  EXPECT_EQ(Core().winningChance().player2Chance, 0);
  EXPECT_TRUE(game().Shows("100%"));

  game().Tap("score:menu");
  game().Wait(2);
  SitDownAs(Seat::One);
  game().Wait(1);
  PlayerAt(Seat::One)->isTimesUp(true);
  // Under the score screen, before the match's reset, whose seats give up the win.
  for (int frame = 0; frame < 20 && !Game().isWinner(); ++frame) game().Wait(0.05);
  ASSERT_TRUE(Game().isWinner());
  EXPECT_EQ(Core().winningChance().player1Chance, 0);
  EXPECT_EQ(Core().winningChance().player2Chance, 100);
}

// A game given up in a race leaves its figures behind, and the next match's opening board can come before its start,
// as the first turn can: the opening has chances of its own, however the two arrive. The seat given up on its turn
// tells its card that its clock has stopped before it goes, for a seat that is gone tells nobody.
TEST_F(Course, TheNextMatchOpensWithItsOwnChanceToWinAndNoClockAfterOneGivenUpInARace) {
  struct Clock final : IDecreasingTimerRemovedListener {
    void OnDecreasingTimerRemoved(GameEntity&) override { ++stopped; }
    int stopped = 0;
  };
  for (const bool turn_first : {false, true}) {
    SitDownAs(Seat::One);
    SetBoard(Board::WithCheckers({24}, {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5}));
    PassTurnTo(Seat::Two);
    PassTurnTo(Seat::One);
    ASSERT_TRUE(Game().isRace());
    Clock clock;
    PlayerAt(Seat::One)->Listen(clock);
    Tap("match:exit");
    Tap("exit:accept");
    game().WaitFor("score:menu");
    game().Tap("score:menu");
    // The seats stay a moment after they are no players, and no more hold the turn or the win.
    ASSERT_TRUE(game().WaitUntil([] { return Game().GetGroup(GameMatcher::Player).Count() == 0; }));
    EXPECT_FALSE(Game().isTurn() || Game().isWinner());
    game().Wait(2);
    EXPECT_EQ(clock.stopped, 1);

    ASSERT_NO_FATAL_FAILURE(SeatAs(Seat::Two));
    if (turn_first) DizozezaMirror::WriteRoomProperties({{RoomKeys::kTurn, "1"}});
    game().Wait(0.2);
    SetBoard(Board::Opening());
    if (!turn_first) {
      EXPECT_EQ(Core().winningChance().player1Chance, 50);
    }
    ASSERT_TRUE(game().WaitUntil([] { return InRoom(RoomKeys::kGameState) == "NormalGame"; }));
    game().Wait(0.5);
    EXPECT_EQ(Core().winningChance().player1Chance, 50) << turn_first;
    EXPECT_FALSE(game().Shows("100%")) << turn_first;
    Tap("match:exit");
    Tap("exit:accept");
    game().WaitFor("score:menu");
    game().Tap("score:menu");
    game().Wait(2);
  }
}

// Again at the same table: the opening board that comes before the new game starts has the new game's chances too.
TEST_F(Course, ARematchOpensWithItsOwnChanceToWinAfterAGameWonInARace) {
  SitDownAs(Seat::One);
  SetBoard(Board::WithCheckers({24}, {3}));
  PassTurnTo(Seat::Two);
  PassTurnTo(Seat::One);
  ASSERT_TRUE(Game().isRace());
  WinAgainst({3});
  game().Tap("score:next");
  ASSERT_TRUE(game().WaitUntil(
      [] { return !Game().isWinner() && DizozezaMirror::InRoom() && InRoom(RoomKeys::kGameState) != "NormalGame"; }));
  MatchProbe::WriteBoard(Board::Opening().ToString());
  game().Wait(0.2);
  EXPECT_EQ(Core().winningChance().player1Chance, 50);
  game().WaitFor("roll");
  EXPECT_EQ(Core().winningChance().player1Chance, 50);
}

// However the last match ended, even as it opened, with no checker moved, the next one opens with its own chance to
// win and not the whole one that the end gave its winner: at a rematch that the room answers, and at a seat taken
// again from the menu.
TEST_F(Course, EveryOpeningHasItsOwnChanceToWinWhateverEndedTheLastMatch) {
  const auto give_up = [this] {
    Tap("match:exit");
    Tap("exit:accept");
  };
  const auto decline_the_cube = [this] {
    PassTurnTo(Seat::Two);
    PassTurnTo(Seat::One);
    PassTurnTo(Seat::Two);
    HearFromRival(OpCodes::Bet, "ProposingDoubleStack");
    Tap("doubled:decline");
  };
  const struct {
    const char* end;
    std::function<void()> play;
    Seat winner;
  } cases[] = {
      // As the reserve runs out: this fixture's room is the computer's, against which no clock runs out.
      {"the clock", [] { PlayerAt(Seat::One)->isTimesUp(true); }, Seat::Two},
      {"a give-up", give_up, Seat::Two},
      {"a gammon",
       [this] {
         WinAgainst({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
       },
       Seat::One},
      {"a declined cube", decline_the_cube, Seat::Two},
  };
  const auto opens_afresh = [this](const char* end, const char* opening) {
    ASSERT_FALSE(Game().isWinner()) << end << ", " << opening;
    if (BackgammonSerivce::instance->board != Board::Opening()) SetBoard(Board::Opening());
    game().Wait(1);
    EXPECT_EQ(Core().winningChance().player1Chance, 50) << end << ", " << opening;
    EXPECT_FALSE(game().Shows("100%") || game().Shows("0%")) << end << ", " << opening;
  };
  const auto end_the_match = [this](const char* end, const std::function<void()>& play, Seat winner) {
    play();
    game().WaitFor("score:menu", 120);
    ASSERT_EQ(SeatOf(*Game().winnerEntity()), winner) << end;
    const WinningChanceComponent& chance = Core().winningChance();
    ASSERT_EQ(winner == Seat::One ? chance.player1Chance : chance.player2Chance, 100) << end;
  };
  LaunchToMenu();
  Core().ReplaceCredit(5000);
  for (const auto& [end, play, winner] : cases) {
    Game().isDoubleBetAllow(true);
    SitDownAs(Seat::One, kTableOfFee100);
    ASSERT_NO_FATAL_FAILURE(end_the_match(end, play, winner));
    game().Tap("score:menu");
    game().Wait(2);
    SitDownAs(Seat::One, kTableOfFee100);
    ASSERT_NO_FATAL_FAILURE(opens_afresh(end, "a seat taken again"));

    ASSERT_NO_FATAL_FAILURE(end_the_match(end, play, winner));
    WriteToRoom({{RoomKeys::kRematch, "1"}});
    ASSERT_NO_FATAL_FAILURE(opens_afresh(end, "a rematch"));
    // A rematch that has not started yet is left straight for the menu.
    give_up();
    game().Wait(2);
    if (game().CanTap("score:menu")) game().Tap("score:menu");
    game().Wait(2);
  }
}

// An accepted rematch keeps the seats and takes the turn from the last game's, whose winner held it to the end: no card
// stands lit at the rematch's opening, before its first turn is drawn.
TEST_F(Course, ARematchOpensWithNeitherCardOnTurn) {
  const auto lit = [](Seat seat) { return PlayersService::instance->CardOf(seat).node().Get("onTurn").As<float>(); };
  SitDownAs(Seat::One);
  WinAgainst({3});
  ASSERT_EQ(lit(Seat::One), 1);
  // As the room answers an accepted rematch.
  WriteToRoom({{RoomKeys::kRematch, "1"}});
  ASSERT_FALSE(Game().isTurn() || Game().isWinner());
  EXPECT_EQ(lit(Seat::One), 0);
  EXPECT_EQ(lit(Seat::Two), 0);
}

// Each side's chance to win to its two decimals, in the digits of the language; facing piles keep the game open.
TEST_F(Course, TheChanceToWinShowsItsTwoDecimals) {
  struct Case {
    Board board;
    const char* own;
    const char* rival;
  };
  const Case cases[] = {
      {Board::WithCheckers({12, 12}, {13, 13}), "50%", "50%"},
      {Board::WithCheckers({12, 12}, {14, 14}), "50.3%", "49.7%"},
      {Board::WithCheckers({12, 12}, {13, 14}), "53.15%", "46.85%"},
  };
  SitDownAs(Seat::One);
  for (const auto& [board, own, rival] : cases) {
    SetBoard(board);
    EXPECT_TRUE(game().Shows(own)) << own;
    EXPECT_TRUE(game().Shows(rival)) << rival;
  }
  LanguageService::Pick(GameLanguage::Farsi);
  game().Wait(1);
  EXPECT_TRUE(game().Shows("\u06F5\u06F3\u066B\u06F1\u06F5\u066A"));
}

TEST_F(Course, PlayingAgainStartsANewGameThatCanBeRolled) {
  SitDownAs(Seat::One);
  WinAgainst({3});
  game().Tap("score:next");
  game().WaitFor("roll");
  EXPECT_FALSE(Game().isWinner());
  EXPECT_EQ(PipCount(BackgammonSerivce::instance->board, Seat::One), 167);

  // The reset that one who leaves is owed comes due while the new game is on its way, and must leave it be.
  Tap("match:exit");
  Tap("exit:accept");
  game().WaitFor("score:next");
  game().Tap("score:next");
  game().WaitFor("roll");
  EXPECT_TRUE(DizozezaMirror::InRoom());
}

TEST_F(Course, OneInDebtIsRefusedAFeeButNeverTheFreeTable) {
  SitDownAs(Seat::One, kTableOfFee100);
  game().Tap("match:exit");
  game().Wait(0.5);
  game().Tap("exit:accept");
  game().WaitFor("score:next");
  EXPECT_TRUE(game().Shows("You lost"));

  Core().ReplaceCredit(-50);
  Tap("score:next");
  EXPECT_FALSE(Core().isRematchLoading());
  Tap("coins:close");
  game().Tap("score:menu");
  game().Wait(2);
  SitDownAs(Seat::One, kFreeTable);
  EXPECT_EQ(Coins(), -50);
}

// The master's start covers the screen with the loading sign until its countdown ends.
TEST_F(Course, TheStartIsLoadingForItsCountdown) {
  ASSERT_NO_FATAL_FAILURE(SeatAs(Seat::One));
  EXPECT_TRUE(Core().isGlobalLoading());
  game().Wait(2);
  EXPECT_TRUE(Core().isGlobalLoading());
  ASSERT_TRUE(game().WaitUntil([] { return InRoom(RoomKeys::kGameState) == "NormalGame"; }, 3));
  EXPECT_FALSE(Core().isGlobalLoading());
}

TEST_F(Course, TheStartIsWrittenAndChargedOnceHoweverOftenTheSeatsChange) {
  LaunchToMenu();
  const int coins = Coins();
  for (int tap = 0; tap < 2; ++tap) Tap("table:5");
  ASSERT_TRUE(game().WaitUntil(AnySeatHasBot));
  for (int frame = 0; frame < 30; ++frame) {
    PlayerAt(Seat::Two)->ReplaceController(PlayerController::Bot);
    game().Frame();
  }
  game().WaitFor("roll");
  EXPECT_EQ(InRoom(RoomKeys::kLastPlayedRound), "1");
  EXPECT_EQ(Coins(), coins - 100);
}

// The server draws the first turn a moment after the master's start, which can come before the countdown here ends.
TEST_F(Course, AFirstTurnGivenBeforeTheStartKeepsItsRollAndItsClock) {
  ASSERT_NO_FATAL_FAILURE(SeatAs(Seat::Two));
  DizozezaMirror::WriteRoomProperties({{RoomKeys::kTurn, "2"}});
  game().Wait(0.5);
  ASSERT_NE(InRoom(RoomKeys::kGameState), "NormalGame");

  ASSERT_TRUE(game().WaitUntil([] { return InRoom(RoomKeys::kGameState) == "NormalGame"; }, 5));
  EXPECT_TRUE(game().WaitUntil([&] { return game().CanTap("roll"); }, 2));
  EXPECT_EQ(Game().turnNum().value, 1);
  const GameEntityRef self = Game().selfEntity();
  EXPECT_EQ(self->timerState().state, TimerStateEnum::NormalTurnTime);
  ASSERT_TRUE(self->hasDecreasingTimer());
  EXPECT_GT(self->decreasingTimer().Value, TurnSeconds() - 3);
}

TEST_F(Course, DoneEndsATurnAtOnceAndAClosedBoardPassesIt) {
  SitDownAs(Seat::One);
  RollDice(6, 5);
  Tap(Checker(1));
  Tap(Checker(12));
  Tap("done");
  EXPECT_EQ(SeatOnTurn(), Seat::Two);

  SetBoard(Board::WithCheckers({0}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
  PassTurnTo(Seat::One);
  RollDice(3, 4);
  EXPECT_TRUE(game().Shows("No move is possible"));
  EXPECT_TRUE(game().WaitUntil([] { return SeatOnTurn() == Seat::Two; }, 2));
}

TEST_F(Course, BadTextsAndRematchAnswersOutOfPlaceChangeNothing) {
  SitDownAs(Seat::Two, kTableOfFee100);
  const int coins = Coins();
  WriteToRoom({{RoomKeys::kStart, "soon"},
               {RoomKeys::kGameState, "OnMenu"},
               {RoomKeys::kTurn, "3"},
               {RoomKeys::kServerSideWinner, "3-draw"}});
  HearFromRival(OpCodes::AcceptedRematch, "RematchAccept");
  HearFromRival(OpCodes::DeclinedRematch, "RematchDecline");
  game().Wait(4);
  EXPECT_TRUE(game().CanTap("roll"));
  EXPECT_EQ(Coins(), coins);
}

// Only a rival online waits for the move of one who left. The device remembers the table of a match that it left
// unfinished, and any choice of a table then recalls it.
TEST_F(Course, AMatchLeftUnfinishedIsRecalledInWordsThatFitItsTable) {
  constexpr int kOnlineTable = 1;
  const struct {
    int table;
    std::string_view words;
  } cases[] = {
      {kTableOfFee100, "You left your last match against the computer before its end. Please play your matches out."},
      {kOnlineTable,
       "You left your last match before its end. Please play your matches out: somebody is waiting for your move."},
  };
  for (const auto& [table, words] : cases) {
    LaunchToMenu().Wait(1);
    Prefs::SetInt(kGameInProgressKey, table);
    // The first tap may only bring the card to the middle.
    for (int tap = 0; tap < 2 && !game().CanTap("unfinished:accept"); ++tap) Tap("table:5");
    EXPECT_TRUE(game().Shows(words)) << table;
    EXPECT_FALSE(DizozezaMirror::InRoom());
  }
}

// The first table stands where a line begins and the row runs on from it, to the left where the language reads from the
// right; a tap, a drag and the return to the favourite bring the same table to the middle in every language.
TEST_F(Course, TheLobbyCentresBeforeItChoosesAndComesBackToTheFavourite) {
  const auto x = [](std::string_view control) { return Probe::Locate(control)->x; };
  for (const auto& [language, from_the_right] : {std::pair{"English", false}, {"Farsi", true}, {"Arabic", true}}) {
    EditStoredSettings([&] {
      Prefs::SetString("Lang", language);
      Prefs::DeleteKey(kFavoriteTableKey);
    });
    LaunchToMenu();
    EXPECT_EQ(x("table:4") > x("table:5"), from_the_right) << language;
    Tap("table:5");
    EXPECT_FALSE(DizozezaMirror::InRoom()) << language;
    EXPECT_NEAR(x("table:5"), 1280, 1) << language;
    Tap("favorite:4");
    game().Drag("table:1", "table:5");
    game().Wait(1);
    EXPECT_NEAR(x("table:1"), 1280, 1) << language;

    LaunchToMenu().Wait(6);
    Tap("table:4");
    EXPECT_TRUE(DizozezaMirror::InRoom()) << language;
    EXPECT_EQ(CurrentTable().Id, kFreeTable) << language;
  }
}

// A tap on a card says what keeps the player from its table wherever the card stands, and the row stays: too few coins,
// or no Plus membership. Otherwise a card beside the middle is only brought there, even as the row glides past it to
// another, but the friends' table is chosen at once from anywhere. A card's Play starts its table from where it stands.
TEST_F(Course, ATapOnASideCardRefusesOrCentresItAndItsPlayStartsIt) {
  const auto x = [](std::string_view control) { return Probe::Locate(control)->x; };
  LaunchToMenu().Wait(1);
  ASSERT_GT(std::abs(x("table:5") - 1280), 300);
  Tap("play:5");
  EXPECT_TRUE(DizozezaMirror::InRoom());
  EXPECT_EQ(CurrentTable().Id, kTableOfFee100);

  LaunchToMenu().Wait(1);
  const int coins = Coins();
  BoardData& ranked = *BoardDataConfigService::instance->Find(2);
  ASSERT_GT(ranked.EntryFee, 0);
  const float ranked_x = x("table:2");
  ASSERT_GT(std::abs(ranked_x - 1280), 300);
  Core().ReplaceCredit(ranked.EntryFee - 1);
  Tap("table:2");
  EXPECT_TRUE(game().CanTap("coins:close"));
  EXPECT_EQ(x("table:2"), ranked_x);
  Tap("coins:close");
  Core().ReplaceCredit(coins);
  BoardDataConfigService::instance->Find(kTableOfFee100)->PlusOnly = true;
  const float plus_x = x("table:5");
  Tap("table:5");
  EXPECT_TRUE(game().Shows("You need an active plus subscription for this feature!"));
  EXPECT_EQ(x("table:5"), plus_x);
  EXPECT_FALSE(DizozezaMirror::InRoom());

  BoardDataConfigService::instance->Find(kTableOfFee100)->PlusOnly = false;
  Tap("table:5");
  ASSERT_NEAR(x("table:5"), 1280, 1);
  game().Tap("table:2");
  for (int frame = 0; frame < 6; ++frame) game().Frame();
  ASSERT_LT(std::abs(x("table:1") - 1280), 200);
  Tap("table:1");
  EXPECT_FALSE(DizozezaMirror::InRoom());
  EXPECT_NEAR(x("table:1"), 1280, 1);

  const auto& tables = BoardDataConfigService::instance->BoardDatasList;
  const auto friends = std::ranges::find(tables, TableValues::SubGameMode::Friends, &BoardData::MySubGameMode);
  ASSERT_NE(friends, tables.end());
  const int friends_table = (*friends)->Id;
  const std::string friends_card = "table:" + std::to_string(friends_table);
  LaunchToMenu().Wait(1);
  ASSERT_GT(std::abs(x(friends_card) - 1280), 300);
  // As the backend's first answer gives it, which no server here does.
  DizozezaMirror::AppSettings().AppVersion = "7+1";
  Tap(friends_card);
  EXPECT_EQ(CurrentTable().Id, friends_table);
  EXPECT_EQ(DizozezaMirror::AppSettings().AppVersion, "7+F");
}

// The row's arrows step it a card at a time, the one that goes on where a line ends, and each dims where the row can go
// no further its way.
TEST_F(Course, TheArrowsStepTheRowACardAtATime) {
  const auto x = [](std::string_view control) { return Probe::Locate(control)->x; };
  const auto centred = [&] {
    for (const BoardData* table : BoardDataConfigService::instance->BoardDatasList) {
      if (std::abs(x("table:" + std::to_string(table->Id)) - 1280) < 1) return table->Id;
    }
    return -1;
  };
  for (const auto& [language, from_the_right] : {std::pair{"English", false}, {"Farsi", true}}) {
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    LaunchToMenu().Wait(1);
    EXPECT_EQ(x("tables:next") < 1280, from_the_right) << language;
    const auto& tables = BoardDataConfigService::instance->BoardDatasList;
    const auto at = [&](size_t panel) { return tables[panel]->Id; };
    ASSERT_EQ(centred(), at(2)) << language;
    Tap("tables:next");
    EXPECT_EQ(centred(), at(3)) << language;
    for (int tap = 0; tap < 3; ++tap) Tap("tables:back");
    EXPECT_EQ(centred(), at(0)) << language;
    EXPECT_FALSE(game().CanTap("tables:back")) << language;
    for (size_t tap = 1; tap < tables.size() && game().CanTap("tables:next"); ++tap) Tap("tables:next");
    EXPECT_EQ(centred(), tables.back()->Id) << language;
    EXPECT_FALSE(game().CanTap("tables:next")) << language;
    EXPECT_TRUE(game().CanTap("tables:back")) << language;
    EXPECT_FALSE(DizozezaMirror::InRoom()) << language;
  }
}

// A card's name shrinks before it reaches the buttons in its top corners, in the longest of the languages too.
TEST_F(Course, ACardsNameKeepsClearOfItsCorners) {
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Spanish, GameLanguage::Farsi}) {
    EditStoredSettings([&] { Prefs::SetString("Lang", std::string(NameOf(language))); });
    LaunchToMenu().Wait(1);
    int seen = 0;
    for (const BoardData* table : BoardDataConfigService::instance->BoardDatasList) {
      const auto star = Probe::Bounds("favorite:" + std::to_string(table->Id));
      const std::string& typed = table->Name.In(language);
      const std::string name = IsRightToLeft(language) ? ReverseText(Fix(typed, language)) : typed;
      for (const Probe::Box& box : Probe::TextBounds(name)) {
        ++seen;
        EXPECT_FALSE(star && box.Overlaps(*star)) << NameOf(language) << ": " << typed;
      }
    }
    EXPECT_GE(seen, 3) << NameOf(language);
  }
}

// Under a player's card the word of the pips and that of the chance keep apart in every language as in English.
TEST_F(Course, TheWordsUnderACardKeepApart) {
  struct Words {
    GameLanguage language;
    const char* pips;
    const char* chance;
  };
  SitDownAs(Seat::One);
  for (const Words& words :
       {Words{GameLanguage::English, "pips", "to win"}, Words{GameLanguage::Spanish, "pasos", "ganar"},
        Words{GameLanguage::Turkish, "adım", "şans"}, Words{GameLanguage::Russian, "пипсы", "шанс"}}) {
    LanguageService::Pick(words.language);
    game().Wait(1);
    const std::vector<Probe::Box> pips = Probe::TextBounds(words.pips);
    const std::vector<Probe::Box> chance = Probe::TextBounds(words.chance);
    ASSERT_EQ(pips.size(), 2u) << words.pips;
    ASSERT_EQ(chance.size(), 2u) << words.chance;
    for (const Probe::Box& figure : pips) {
      const auto beside = std::ranges::min_element(
          chance, {}, [&](const Probe::Box& other) { return std::abs(other.top_left.y - figure.top_left.y); });
      EXPECT_GE(beside->top_left.x - (figure.top_left.x + figure.size.x), 40) << NameOf(words.language);
    }
  }
}

// A change of language turns the row about the table in the middle.
TEST_F(Course, TheLobbyKeepsItsTableInTheMiddleWhenTheLanguageTurns) {
  LaunchToMenu();
  Tap("table:5");
  for (const GameLanguage language : {GameLanguage::Arabic, GameLanguage::English}) {
    LanguageService::Pick(language);
    game().Wait(1);
    EXPECT_NEAR(Probe::Locate("table:5")->x, 1280, 1) << NameOf(language);
    EXPECT_EQ(Probe::Locate("table:4")->x > 1280, language == GameLanguage::Arabic) << NameOf(language);
  }
}

TEST_F(Course, TitleDataChangesATableForGoodAndBadRecordsAreSkipped) {
  LaunchToMenu();
  // The first of the lobby until one is picked, and it follows its record.
  const int chosen = CurrentTable().Id;
  ASSERT_NE(chosen, 5);
  Core().isBackend(true);
  Core().backendEntity()->ReplacePlayfabTitleData(
      {{"BoardsData",
        "1,x,2,3,True-99,1,1,1,True-5,50,90,2,False-2,5,5,40,True-" + std::to_string(chosen) + ",7,8,1,False"}});
  game().Frame();
  EXPECT_EQ(Prefs::GetString("5_BoardData"), "5,50,90,2,False");
  EXPECT_EQ(CurrentTable().Id, chosen);
  EXPECT_EQ(CurrentTable().EntryFee, 7);
  EXPECT_FALSE(CurrentTable().Playable);
  EXPECT_FALSE(Prefs::HasKey("1_BoardData") || Prefs::HasKey("2_BoardData"));
  LaunchToMenu();
  EXPECT_TRUE(game().Shows("90") && game().Shows("4x"));
}

TEST(Tables, TheSuggestionIsTheDearestEverydayTableWithinReach) {
  const std::vector<TableValues> tables = ReadTables();
  std::vector<const TableValues*> all;
  for (const TableValues& table : tables) {
    all.push_back(&table);
    EXPECT_EQ(table.Prize, 2 * table.EntryFee);
  }
  EXPECT_EQ(SuggestTable(all, {.coins = 320, .tickets = 1})->Id, 2);
  EXPECT_EQ(SuggestTable(all, {.coins = 320})->Id, 1);
  EXPECT_EQ(SuggestTable(all, {.coins = 99})->Id, 4);
}

// Doubling raises the prize: a table that pays none has no cube to offer, and a spectator's shows the watched match's.
TEST(Tables, OnlyATableThatPaysAPrizeHasACube) {
  for (const TableValues& table : ReadTables()) {
    const bool watched = table.MySubGameMode == TableValues::SubGameMode::Spectate;
    EXPECT_EQ(table.HasCube(), watched || table.Prize > 0) << table.Name.en;
  }
}

TEST(Tables, AnEntryThatLacksAKeyIsNamedWithItsFile) {
  constexpr char kCatalogue[] = R"([
    {"id": 4, "mode": "Offline", "fee": 0, "prize": 0, "cubeLevels": 3, "turnsBeforeCube": 2, "tournamentPoints": 0,
     "looks": ["garden"], "name": {"en": "", "fa": "", "ar": "", "es": "", "tr": "", "ru": ""}},
    {"id": 5, "mode": "Offline", "fee": 100, "cubeLevels": 3}
  ])";
  try {
    ReadTables(kCatalogue);
    ADD_FAILURE() << "a table without a prize was read";
  } catch (const std::runtime_error& mistake) {
    EXPECT_STREQ(mistake.what(), "catalogues/tables.json, entry 2 (id 5): key 'prize' not found");
  }
}

}  // namespace course_test
}  // namespace dicehaven
