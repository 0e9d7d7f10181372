// The battle pass's quests of the day: their record, their draw and reload, their steps, and the ten counters.

#include <gmock/gmock.h>

#include <set>

#include "app/top_of_frame.h"
#include "base/guard.h"
#include "base/per_run.h"
#include "engine/prefs.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "rules/place.h"

namespace dicehaven {
namespace pass_quests_test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using Quests = std::vector<std::pair<int, int>>;
using Mode = TableValues::GameMode;
using SubMode = TableValues::SubGameMode;

constexpr const char* kKey = pass_quests::kRecordKey;

TEST(PassQuestRecord, ReadsAndWritesItsOneForm) {
  const auto record = PassQuestRecord::Parse("37▲4-0▲7-2▲1-1");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->day, 37);
  EXPECT_THAT(record->quests,
              ElementsAre(PassQuestRecord::Quest{4, 0}, PassQuestRecord::Quest{7, 2}, PassQuestRecord::Quest{1, 1}));
  EXPECT_EQ(record->ToString(), "37▲4-0▲7-2▲1-1");

  for (const char* text :
       {"", "37", "x▲4-0", "0▲4-0", "366▲4-0", "37▲4", "37▲4-a", "37▲4--1", "37▲4-0▲", "37▲4-0-1", "37,4-0"}) {
    EXPECT_FALSE(PassQuestRecord::Parse(text)) << text;
  }
}

TEST(PassQuestCatalogue, HoldsEachCounterOnce) {
  std::set<int> ids;
  for (const BPQBluePrint& blueprint : PassQuestBluePrints()) {
    EXPECT_TRUE(ids.insert(blueprint.Id).second) << blueprint.Id;
    EXPECT_GE(blueprint.CapProgress, 1) << blueprint.Id;
    EXPECT_LE(blueprint._xp, 100) << blueprint.Id;
    EXPECT_FALSE(blueprint.Description.en.empty() || blueprint.Description.fa.empty()) << blueprint.Id;
  }
  EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (const int id : {1, 4, 7}) EXPECT_EQ(FindPassQuestBluePrint(id)->CapProgress, 3) << id;
}

QnDateTime& ClockTime() {
  static QnDateTime now;
  return now;
}

// The feature alone on the run's contexts, on a clock of the test's own: 6 February, day 37, to begin with.
class PassQuests : public testing::Test {
 protected:
  // What one frame asked of the battle pass and of its panel.
  struct Heard {
    std::vector<int> steps;
    std::vector<int> points;
    std::vector<std::pair<int, float>> reports;
  };

  PassQuests() {
    ClockTime() = {2025, 2, 6, 23, 50};
    QnDateTime::UseClock([] { return ClockTime(); });
    Prefs::DeleteAll();
    root->Add<DestroyFeature>(contexts);
    root->Add<New_Model2025_QuestsFeature>(contexts);
    root->Add<GameCleanupSystems>(contexts);
    root->Add<CoreCleanupSystems>(contexts);
    root->Initialize();
    self_seat.AddId(SeatId(Seat::One));
    self_seat.isPlayer1(true);
    rival_seat.AddId(SeatId(Seat::Two));
    rival_seat.isPlayer2(true);
    self_seat.isSelf(true);
  }
  ~PassQuests() override {
    EXPECT_THAT(Faults(), IsEmpty());
    root.reset();
    EndRun();
  }

  Heard Frame() {
    root->RunFrame();
    Heard heard;
    for (const CoreEntity& step : core.GetGroup(CoreMatcher::BpRequestIncreaseQuestProgress)) {
      heard.steps.push_back(step.bpRequestIncreaseQuestProgress().id);
    }
    for (const CoreEntity& gain : core.GetGroup(CoreMatcher::BpIncreaseProgress)) {
      heard.points.push_back(gain.bpIncreaseProgress().vlu);
    }
    for (const CoreEntity& report : core.GetGroup(CoreMatcher::BpQuestProgressIncreasedForView)) {
      heard.reports.emplace_back(report.bpQuestProgressIncreasedForView().id,
                                 report.hasShowViewWithDelay() ? report.showViewWithDelay().Delay : -1);
    }
    root->Cleanup();
    return heard;
  }

  // The battle pass comes, as it does once the game starts, with what the device has stored.
  void Start(std::optional<std::string> stored = std::nullopt) {
    if (stored) Prefs::SetString(kKey, *stored);
    for (CoreEntity* quest : pass_quests::CurrentQuests(core)) quest->Destroy();
    if (core.isBattlePass()) core.isBattlePass(false);
    core.isBattlePass(true);
    core.battlePassEntity()->AddBpCurrentProgress(30);
    Frame();
    Frame();
  }

  // Each quest's `Id` and count, in the set's order.
  Quests Set() {
    Quests set;
    for (const CoreEntity* quest : pass_quests::CurrentQuests(core)) {
      set.emplace_back(quest->questBluePrint().BluePrint->Id, quest->bpqCurrentProgress().id);
    }
    return set;
  }
  bool IsCompleted(int id) { return pass_quests::FindQuest(core, id)->isBpqCompleted(); }
  static std::string Stored() { return Prefs::GetString(kKey); }

  void Step(int id, int amount = 1) { core.CreateEntity().AddBpRequestIncreaseQuestProgress(id, amount); }

  void PlayOn(Mode mode, SubMode sub_mode, bool festival = false) {
    TableValues table;
    table.MyGameMode = mode;
    table.MySubGameMode = sub_mode;
    table.IsFestivalTable = festival;
    core.ReplaceCurrentBoard(table);
  }
  void GiveTurnTo(GameEntity& seat) {
    GameEntity& other = &seat == &self_seat ? rival_seat : self_seat;
    other.isTurn(false);
    seat.isTurn(true);
  }
  // The fourth die has a face only on a double.
  void RollDouble(int face) {
    for (GameEntity* die : dice) die->ReplaceDice(face);
  }
  void RollPlain() {
    dice[0]->ReplaceDice(3);
    dice[1]->ReplaceDice(5);
  }
  GameEntity& Checker(Seat owner, int id, Place place) {
    GameEntity& checker = game.CreateEntity();
    checker.isChecker(true);
    checker.AddId(id);
    checker.AddOwnerId(SeatId(owner));
    checker.AddPositionX(place);
    return checker;
  }

  Contexts& contexts = Contexts::sharedInstance();
  CoreContext& core = contexts.core;
  GameContext& game = contexts.game;
  std::unique_ptr<Feature> root = std::make_unique<Feature>();
  GameEntity& self_seat = game.CreateEntity();
  GameEntity& rival_seat = game.CreateEntity();
  std::array<GameEntity*, 4> dice = [this] {
    std::array<GameEntity*, 4> made{};
    for (int id = 1; id <= 4; ++id) {
      made[id - 1] = &game.CreateEntity();
      made[id - 1]->AddId(id);
    }
    return made;
  }();
};

TEST_F(PassQuests, ADayWithoutItsRecordDrawsThreeAndKeepsTheDayOfTheDraw) {
  Start("36▲4-0▲7-2▲1-1");
  const Quests drawn = Set();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(std::set<int>({drawn[0].first, drawn[1].first, drawn[2].first}).size(), 3u);
  for (const auto& [id, count] : drawn) EXPECT_EQ(count, 0) << id;
  const std::string written = Stored();
  EXPECT_TRUE(written.starts_with("37▲")) << written;

  // Played past midnight, the set stays the one of day 37.
  ClockTime() = {2025, 2, 7, 0, 10};
  Step(drawn[0].first);
  Frame();
  Frame();
  EXPECT_EQ(Stored().substr(0, Stored().find("▲")), "37");
  EXPECT_EQ(PassQuestRecord::Parse(Stored())->quests[0].count, 1);

  // So day 38 draws its own at the next start.
  Start();
  EXPECT_TRUE(Stored().starts_with("38▲")) << Stored();
  for (const auto& [id, count] : Set()) EXPECT_EQ(count, 0) << id;
}

TEST_F(PassQuests, TheDaysSetComesBackAndACompletionPaysOnce) {
  Start("37▲4-0▲7-2▲1-1");
  EXPECT_THAT(Set(), ElementsAre(Pair(4, 0), Pair(7, 2), Pair(1, 1)));
  EXPECT_EQ(Stored(), "37▲4-0▲7-2▲1-1");

  // The player's 6-6 counts for the doubles and the double sixes.
  GiveTurnTo(self_seat);
  RollDouble(6);
  EXPECT_THAT(Frame().steps, UnorderedElementsAre(1, 4));
  Frame();
  EXPECT_EQ(Stored(), "37▲4-1▲7-2▲1-2");

  // A win against the computer completes quest 7, which pays its points and shows after its delay.
  PlayOn(Mode::Offline, SubMode::Normal);
  self_seat.isWinner(true);
  const Heard win = Frame();
  EXPECT_THAT(win.points, ElementsAre(FindPassQuestBluePrint(7)->_xp));
  EXPECT_THAT(win.reports, ElementsAre(Pair(7, FindPassQuestBluePrint(7)->ShowProgressDelay)));
  EXPECT_EQ(core.battlePassEntity()->bpCurrentLevelProgressBeforeChangeOnlyForView().vlu, 30);
  EXPECT_TRUE(IsCompleted(7));
  self_seat.isWinner(false);
  Frame();
  EXPECT_EQ(Stored(), "37▲4-1▲7-3▲1-2");

  // Another win, and a start on the same day, pay nothing more.
  self_seat.isWinner(true);
  EXPECT_THAT(Frame().points, IsEmpty());
  Start();
  EXPECT_THAT(Set(), ElementsAre(Pair(4, 1), Pair(7, 3), Pair(1, 2)));
  EXPECT_TRUE(IsCompleted(7));
  EXPECT_FALSE(IsCompleted(1));
}

TEST_F(PassQuests, ARecordThatCannotBeUsedIsDrawnAnew) {
  for (const char* stored : {"x▲4-0▲7-2▲1-1", "37▲10-0▲7-2▲1-1", "37▲4-4▲7-2▲1-1", "37▲4-0▲4-1▲1-1", "37▲4-0▲7-2▲"}) {
    Start(stored);
    const Quests set = Set();
    EXPECT_EQ(set.size(), 3u) << stored;
    for (const auto& [id, count] : set) EXPECT_EQ(count, 0) << stored;
    EXPECT_TRUE(Stored().starts_with("37▲")) << stored << " became " << Stored();
  }
}

TEST_F(PassQuests, StepsAreTakenInTurnAndNoneGoesPastTheCap) {
  Start("37▲5-0▲4-0▲1-1");
  Step(1);
  Step(1);
  Step(4, 3);
  Step(9);  // not among today's
  const Heard heard = Frame();
  const BPQBluePrint& doubles = *FindPassQuestBluePrint(1);
  const BPQBluePrint& double_sixes = *FindPassQuestBluePrint(4);
  EXPECT_THAT(heard.points, ElementsAre(doubles._xp, double_sixes._xp));
  // A report of a count below the cap has no delay.
  EXPECT_THAT(heard.reports,
              ElementsAre(Pair(1, -1), Pair(1, doubles.ShowProgressDelay), Pair(4, double_sixes.ShowProgressDelay)));
  EXPECT_THAT(Set(), ElementsAre(Pair(5, 0), Pair(4, 3), Pair(1, 3)));
  EXPECT_TRUE(IsCompleted(1));

  // A quest of cap 1 pays once; a step that would pass a cap is dropped whole.
  Step(5);
  EXPECT_THAT(Frame().points, ElementsAre(FindPassQuestBluePrint(5)->_xp));
  Step(5);
  Step(1);
  EXPECT_THAT(Frame().points, IsEmpty());
  EXPECT_THAT(Set(), ElementsAre(Pair(5, 1), Pair(4, 3), Pair(1, 3)));
}

TEST_F(PassQuests, ANewSetReplacesTheOldAtOnce) {
  Start("37▲4-2▲7-2▲1-1");
  std::vector<CoreEntity*> old = pass_quests::CurrentQuests(core);
  pass_quests::GenerateThreeNewQuests(core);
  Frame();
  for (const auto& [id, count] : Set()) EXPECT_EQ(count, 0) << id;
  EXPECT_EQ(Set().size(), 3u);
  for (CoreEntity* quest : old) EXPECT_TRUE(quest->isCoreDestroyed());
  const auto written = PassQuestRecord::Parse(Stored());
  ASSERT_TRUE(written);
  EXPECT_EQ(written->quests.size(), 3u);
  for (const auto& quest : written->quests) EXPECT_EQ(quest.count, 0);
  Frame();
  EXPECT_THAT(core.GetGroup(CoreMatcher::BattlePassQuestNewVersion).Count(), 3);
}

TEST_F(PassQuests, HitsCountCheckersThatComeToTheRivalsBarOnceATurn) {
  // The player in seat 2, whose rival's bar is 0.
  self_seat.isSelf(false);
  rival_seat.isSelf(true);
  GameEntity& self = rival_seat;
  GameEntity& rival = self_seat;
  GameEntity& first = Checker(Seat::One, 3, 5);
  GameEntity& second = Checker(Seat::One, 11, 8);
  GameEntity& own = Checker(Seat::Two, 2, 20);
  Start("37▲0-0▲1-0▲2-0");
  GiveTurnTo(self);
  Frame();

  first.ReplacePositionX(0);
  EXPECT_THAT(Frame().steps, ElementsAre(0));
  own.ReplacePositionX(25);  // the player's own checker, on the player's own bar
  EXPECT_THAT(Frame().steps, IsEmpty());
  first.ReplacePositionX(0);  // set again where it is
  EXPECT_THAT(Frame().steps, IsEmpty());
  first.ReplacePositionX(5);  // an undo, and the same hit again
  Frame();
  first.ReplacePositionX(0);
  EXPECT_THAT(Frame().steps, IsEmpty());
  second.ReplacePositionX(0);
  EXPECT_THAT(Frame().steps, ElementsAre(0));

  // In later turns a checker that stays on the bar is set again, as a reconnect does, and counts nothing.
  GiveTurnTo(rival);
  Frame();
  GiveTurnTo(self);
  Frame();
  first.ReplacePositionX(0);
  second.ReplacePositionX(0);
  EXPECT_THAT(Frame().steps, IsEmpty());
  first.ReplacePositionX(1);
  Frame();
  first.ReplacePositionX(0);
  EXPECT_THAT(Frame().steps, ElementsAre(0));
  EXPECT_THAT(Set(), ElementsAre(Pair(0, 3), Pair(1, 0), Pair(2, 0)));
}

TEST_F(PassQuests, DoublesCountOnlyThePlayersOnceATurn) {
  Start("37▲1-0▲4-0▲7-0");
  GiveTurnTo(self_seat);
  RollDouble(3);
  EXPECT_THAT(Frame().steps, ElementsAre(1));
  RollDouble(3);  // sent again by an undo
  EXPECT_THAT(Frame().steps, IsEmpty());
  GiveTurnTo(rival_seat);
  RollDouble(6);
  EXPECT_THAT(Frame().steps, IsEmpty());
  GiveTurnTo(self_seat);
  RollPlain();
  EXPECT_THAT(Frame().steps, IsEmpty()) << "no double";
  RollDouble(6);
  EXPECT_THAT(Frame().steps, UnorderedElementsAre(1, 4));
}

TEST_F(PassQuests, WinsStartsAndOffersCountByTheirTable) {
  struct Case {
    const char* what;
    Mode mode;
    SubMode sub_mode;
    bool festival;
    std::vector<int> on_win, on_start;
  };
  const Case cases[] = {
      {"online", Mode::Online, SubMode::Normal, false, {2}, {}},
      {"ranked", Mode::Online, SubMode::Ranked, false, {2, 6}, {}},
      {"with a friend", Mode::Online, SubMode::Friends, false, {2}, {5}},
      {"offline", Mode::Offline, SubMode::Normal, false, {7}, {}},
      {"festival", Mode::Online, SubMode::Normal, true, {2}, {3}},
  };
  // The first set has the quests of wins, the second those of starts.
  for (const bool counts_wins : {true, false}) {
    Start(counts_wins ? "37▲2-0▲6-0▲7-0" : "37▲3-0▲5-0▲9-0");
    for (const Case& c : cases) {
      PlayOn(c.mode, c.sub_mode, c.festival);
      game.CreateEntity().isStartGame(true);
      EXPECT_THAT(Frame().steps, testing::UnorderedElementsAreArray(counts_wins ? std::vector<int>{} : c.on_start))
          << c.what;
      self_seat.isWinner(true);
      EXPECT_THAT(Frame().steps, testing::UnorderedElementsAreArray(counts_wins ? c.on_win : std::vector<int>{}))
          << c.what;
      self_seat.isWinner(false);
      rival_seat.isWinner(true);
      EXPECT_THAT(Frame().steps, IsEmpty()) << c.what << ": the rival's win";
      rival_seat.isWinner(false);
    }
  }

  // A spectator holds no seat: a win counts nothing.
  Start("37▲2-0▲6-0▲9-0");
  PlayOn(Mode::Online, SubMode::Ranked);
  self_seat.isSelf(false);
  self_seat.isWinner(true);
  EXPECT_THAT(Frame().steps, IsEmpty());
  self_seat.isWinner(false);

  // Only the player's offers to double count.
  rival_seat.isSelf(true);
  self_seat.isProposingDoubleStack(true);
  EXPECT_THAT(Frame().steps, IsEmpty());
  rival_seat.isProposingDoubleStack(true);
  EXPECT_THAT(Frame().steps, ElementsAre(9));
}

TEST_F(PassQuests, WithoutABattlePassNothingIsDrawnOrCounted) {
  Prefs::SetString(kKey, "37▲1-0▲4-0▲7-0");
  GiveTurnTo(self_seat);
  RollDouble(6);
  EXPECT_THAT(Frame().steps, IsEmpty());
  EXPECT_THAT(Set(), IsEmpty());
  EXPECT_EQ(Stored(), "37▲1-0▲4-0▲7-0");
}

}  // namespace pass_quests_test
}  // namespace dicehaven
