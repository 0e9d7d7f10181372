#include <map>

#include "base/text.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "rules/place.h"

// Each counter serves the quest whose `Id` is its number: when its deed is done and that quest is among the day's, it
// asks for one step. Those that count a deed once a turn mark their quest, and the marks go when a turn begins.
namespace dicehaven {
namespace {

using SubMode = TableValues::SubGameMode;
using pass_quests::FindQuest;

constexpr const char* kDoubleMark = "double";

void AskForStep(CoreContext& core, int id) { core.CreateEntity().AddBpRequestIncreaseQuestProgress(id, 1); }

// Runs before the counters, so a new turn's dice find last turn's marks gone. Either player's turn clears them.
class RemovePreventQuestToProgressWithTurnSystem final : public GameReactiveSystem {
 public:
  explicit RemovePreventQuestToProgressWithTurnSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  bool Filter(const GameEntity& seat) const override { return seat.isTurn(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    for (CoreEntity* quest : pass_quests::CurrentQuests(core)) {
      if (quest->hasPreventQuestToProgress()) quest->RemovePreventQuestToProgress();
    }
  }
};

// Quest 0: the player hits a rival checker, which goes to the rival's bar. A checker counts once a turn, so a hit that
// an undo takes back and the player makes again is one. Only a checker that comes to the bar counts: one already
// there is set again when a checker below it leaves, and when the board is read anew after a reconnect.
class CheckQuest_0_System final : public GameReactiveSystem {
 public:
  explicit CheckQuest_0_System(Contexts& contexts) : GameReactiveSystem(contexts, Added(GameMatcher::PositionX)) {}

 private:
  static constexpr int kQuest = 0;

  bool Filter(const GameEntity& checker) const override { return checker.hasPositionX() && checker.hasId(); }
  void ExecuteBatch(Batch<GameEntity> checkers) override {
    for (GameEntity& checker : checkers) {
      const Place place = checker.positionX().Pos;
      const auto before = places_.find(checker.CreationIndex());
      const bool came = before != places_.end() && before->second != place;
      places_[checker.CreationIndex()] = place;
      if (came && place == RivalsBar()) Count(checker.id().id);
    }
  }

  // None while the player holds no seat.
  std::optional<Place> RivalsBar() const {
    const std::optional<Seat> own = OwnSeat();
    if (!own) return std::nullopt;
    return BarOf(Rival(*own));
  }

  void Count(int checker) {
    CoreEntity* quest = FindQuest(core, kQuest);
    if (!quest) return;
    const std::string id = std::to_string(checker);
    std::vector<std::string> counted;
    if (quest->hasPreventQuestToProgress()) counted = Split(quest->preventQuestToProgress().Reason, "-");
    if (std::ranges::find(counted, id) != counted.end()) return;
    counted.push_back(id);
    quest->ReplacePreventQuestToProgress(Join(counted, "-"));
    AskForStep(core, kQuest);
  }

  // Where each checker was last seen, by its entity.
  std::map<int, Place> places_;
};

// Quests 1 and 4: the player rolls a double, or double six. The fourth die has a face only on a double. The dice are
// sent again by an undo and a reconnect, so the quest is marked for the turn.
struct DoubleCounter {
  const char* system;
  int quest;
  bool (*counts)(int face);
};
constexpr DoubleCounter kDoubles = {"CheckQuest_1_System", 1, [](int face) { return face != 0; }};
constexpr DoubleCounter kDoubleSixes = {"CheckQuest_4_System", 4, [](int face) { return face == 6; }};

class DoubleCounterSystem final : public GameReactiveSystem {
 public:
  DoubleCounterSystem(Contexts& contexts, const DoubleCounter& counter)
      : GameReactiveSystem(contexts, Added(GameMatcher::Dice)), counter_(counter) {
    GoBy(counter.system);
  }

 private:
  static constexpr int kFourthDie = 4;

  bool Filter(const GameEntity& die) const override {
    return die.hasDice() && die.hasId() && die.id().id == kFourthDie && counter_.counts(die.dice().num);
  }
  void ExecuteBatch(Batch<GameEntity>) override {
    if (!game.isTurn() || !game.turnEntity()->isSelf()) return;
    CoreEntity* quest = FindQuest(core, counter_.quest);
    if (!quest || quest->hasPreventQuestToProgress()) return;
    quest->AddPreventQuestToProgress(kDoubleMark);
    AskForStep(core, counter_.quest);
  }

  const DoubleCounter& counter_;
};

// Quests 2, 6 and 7: the player wins on a kind of table. A ranked win counts for both 2 and 6.
struct WinCounter {
  const char* system;
  int quest;
  bool (*counts)(const TableValues& table);
};
constexpr WinCounter kOnlineWinCounter = {"CheckQuest_2_System", 2, [](const TableValues& t) { return t.IsOnline(); }};
constexpr WinCounter kRankedWins = {"CheckQuest_6_System", 6,
                                    [](const TableValues& t) { return t.IsOnline() && t.IsRanked(); }};
constexpr WinCounter kOfflineWinCounter = {"CheckQuest_7_System", 7,
                                           [](const TableValues& t) { return !t.IsOnline(); }};

class WinCounterSystem final : public GameReactiveSystem {
 public:
  WinCounterSystem(Contexts& contexts, const WinCounter& counter)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)), counter_(counter) {
    GoBy(counter.system);
  }

 private:
  bool Filter(const GameEntity& seat) const override { return seat.isWinner(); }
  void Execute(GameEntity& winner) override {
    // A spectator holds no seat, so watching wins nothing.
    if (!game.isSelf() || !winner.isSelf() || !core.hasCurrentBoard()) return;
    if (counter_.counts(CurrentTable()) && FindQuest(core, counter_.quest)) AskForStep(core, counter_.quest);
  }

  const WinCounter& counter_;
};

// Quests 3 and 5: a match begins on the festival table, or with a friend, whoever is seated.
struct StartCounter {
  const char* system;
  int quest;
  bool (*counts)(const TableValues& table);
};
constexpr StartCounter kFestivalMatches = {"CheckQuest_3_System", 3,
                                           [](const TableValues& t) { return t.IsFestivalTable; }};
constexpr StartCounter kFriendsMatches = {"CheckQuest_5_System", 5,
                                          [](const TableValues& t) { return t.MySubGameMode == SubMode::Friends; }};

class StartCounterSystem final : public GameReactiveSystem {
 public:
  StartCounterSystem(Contexts& contexts, const StartCounter& counter)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)), counter_(counter) {
    GoBy(counter.system);
  }

 private:
  bool Filter(const GameEntity& start) const override { return start.isStartGame(); }
  void Execute(GameEntity&) override {
    if (!core.hasCurrentBoard() || !counter_.counts(CurrentTable())) return;
    if (FindQuest(core, counter_.quest)) AskForStep(core, counter_.quest);
  }

  const StartCounter& counter_;
};

// Quest 8: a line the player sent to the public chat room. Several in one frame count once.
class CheckQuest_8_System final : public CoreReactiveSystem {
 public:
  explicit CheckQuest_8_System(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IncreaseQuestProgressFromExternalSources)) {}

 private:
  static constexpr int kQuest = 8;

  bool Filter(const CoreEntity& request) const override {
    return request.hasIncreaseQuestProgressFromExternalSources() &&
           request.increaseQuestProgressFromExternalSources().questId == kQuest;
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (FindQuest(core, kQuest)) AskForStep(core, kQuest);
  }
};

// Quest 9: the player offers to double. The table refuses an offer before the flag is set where it has no cube.
class CheckQuest_9_System final : public GameReactiveSystem {
 public:
  explicit CheckQuest_9_System(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::ProposingDoubleStack)) {}

 private:
  static constexpr int kQuest = 9;

  bool Filter(const GameEntity& seat) const override { return seat.isProposingDoubleStack() && seat.isSelf(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    if (FindQuest(core, kQuest)) AskForStep(core, kQuest);
  }
};

}  // namespace

void AddPassQuestCounters(Feature& feature, Contexts& contexts) {
  feature.Add<RemovePreventQuestToProgressWithTurnSystem>(contexts);
  feature.Add<CheckQuest_0_System>(contexts);
  feature.Add<DoubleCounterSystem>(contexts, kDoubles);
  feature.Add<WinCounterSystem>(contexts, kOnlineWinCounter);
  feature.Add<StartCounterSystem>(contexts, kFestivalMatches);
  feature.Add<DoubleCounterSystem>(contexts, kDoubleSixes);
  feature.Add<StartCounterSystem>(contexts, kFriendsMatches);
  feature.Add<WinCounterSystem>(contexts, kRankedWins);
  feature.Add<WinCounterSystem>(contexts, kOfflineWinCounter);
  feature.Add<CheckQuest_8_System>(contexts);
  feature.Add<CheckQuest_9_System>(contexts);
}

}  // namespace dicehaven
