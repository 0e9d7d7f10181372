/*
 * Pins down how entities, listeners, reactive systems, groups and cleanup behave over whole
 * frames. The fixture's root feature holds the tested systems first, then the event systems, then
 * the cleanups. A test changes entities, calls Frame, which runs the root once and hands over what
 * the Ear wrote down, and compares the words. Faults left at the end fail a test, so one that
 * expects a fault takes it out of the list itself. The contexts are shared by the tests, so the
 * fixture's destructor ends the run after each.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/guard.h"
#include "base/per_run.h"
#include "ecs/ecs.h"

namespace dicehaven {
namespace model_test {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Writes down what it hears, and then does whatever the test says.
struct Ear : IAnyDecreasingTimerListener,
             IAnyDecreasingTimerRemovedListener,
             IRollingRemovedListener,
             IGoldenListener,
             IUnlockedListener,
             IUnlockingMethodListener,
             IAnyShowAdListener {
  void OnAnyDecreasingTimer(GameEntity&, float value) override { Hear(fmt::format("timer {}", value)); }
  void OnAnyDecreasingTimerRemoved(GameEntity&) override { Hear("timer removed"); }
  void OnRollingRemoved(GameEntity&) override { Hear("rolling removed"); }
  void OnGolden(CoreEntity&) override { Hear("golden"); }
  void OnUnlocked(CoreEntity&) override { Hear("unlocked"); }
  void OnUnlockingMethod(CoreEntity&, UnlockMethod, int) override { Hear("method"); }
  void OnAnyShowAd(CoreEntity& request, AdTypes, const Callback& reward) override {
    // The order matters: the request that carried `reward` is destroyed and another made before
    // `reward` is called, so the call works only if the arguments outlive their entity.
    request.Destroy();
    Core().CreateEntity().AddShowAd(AdTypes::Rewarded, [] {});
    reward();
  }

  void Hear(std::string what) {
    heard.push_back(std::move(what));
    if (then) then();
  }

  std::vector<std::string> heard;
  Callback then;
};

struct Probe final : GameReactiveSystem {
  Probe(Contexts& contexts, std::function<void(GameEntity&)> step, auto... triggers)
      : GameReactiveSystem(contexts, triggers...), step(std::move(step)) {}
  void Execute(GameEntity& entity) override { step(entity); }

  std::function<void(GameEntity&)> step;
};

class EntityModel : public testing::Test {
 protected:
  EntityModel() {
    // The order of adding is the order of running, so what a system in `logic` changes is heard by
    // the listeners in the same frame.
    logic = &root->Add<Feature>();
    root->Add<GameEventSystems>(contexts);
    root->Add<CoreEventSystems>(contexts);
    root->Add<GameCleanupSystems>(contexts);
    root->Add<CoreCleanupSystems>(contexts);
  }
  ~EntityModel() override {
    EXPECT_THAT(Faults(), IsEmpty());
    root.reset();
    EndRun();
  }

  // What the ear hears in one frame.
  std::vector<std::string> Frame() {
    root->RunFrame();
    root->Cleanup();
    return std::exchange(ear.heard, {});
  }

  GameEntity& WithId(int id) {
    GameEntity& entity = game.CreateEntity();
    entity.AddId(id);
    return entity;
  }

  // Two systems that hear of a rolling die, and between them one that rolls each new entity's.
  void AddAWakerBetween(Feature& earlier, Feature& waker, Feature& later) {
    const auto hear = [this](const char* word) { return [this, word](GameEntity&) { ear.Hear(word); }; };
    earlier.Add<Probe>(contexts, hear("earlier"), Added(GameMatcher::Rolling));
    waker.Add<Probe>(
        contexts,
        [this](GameEntity& entity) {
          ear.Hear("waker");
          entity.isRolling(true);
        },
        Added(GameMatcher::Id));
    later.Add<Probe>(contexts, hear("later"), Added(GameMatcher::Rolling));
  }
  // The new id wakes only the waker. The roll it sets reaches `later` in the same frame, as that
  // one's turn is still to come, and `earlier` in the next. The last entity has no id, so the
  // waker sleeps and the other two hear the roll in one frame.
  void ExpectTheWakerToWakeTheLaterAtOnceAndTheEarlierNextFrame() {
    WithId(1);
    EXPECT_THAT(Frame(), ElementsAre("waker", "later"));
    EXPECT_THAT(Frame(), ElementsAre("earlier"));
    EXPECT_THAT(Frame(), IsEmpty());
    game.CreateEntity().isRolling(true);
    EXPECT_THAT(Frame(), ElementsAre("earlier", "later"));
  }

  static std::vector<int> IdsOf(GameGroup group) {
    std::vector<int> ids;
    for (const GameEntity& entity : group) ids.push_back(entity.id().id);
    return ids;
  }

  Contexts& contexts = Contexts::sharedInstance();
  CoreContext& core = contexts.core;
  GameContext& game = contexts.game;
  std::unique_ptr<Feature> root = std::make_unique<Feature>();
  Feature* logic;
  Ear ear;
};

TEST_F(EntityModel, TheLookupKeepsItsOrder) {
  EXPECT_EQ(GameComponentsLookup::TotalComponents, 315);
  EXPECT_EQ(GameComponentsLookup::Bet, 68);
  EXPECT_EQ(GameComponentsLookup::OnlineLose, 188);
}

TEST_F(EntityModel, ListenersHearOnlyHowAFrameEnded) {
  game.Listen(ear);
  GameEntity& entity = game.CreateEntity();
  entity.AddDecreasingTimer(1);
  entity.ReplaceDecreasingTimer(2);
  EXPECT_THAT(Frame(), ElementsAre("timer 2"));

  // Replacing a value by an equal one still counts as a change.
  entity.ReplaceDecreasingTimer(entity.decreasingTimer().Value);
  EXPECT_THAT(Frame(), ElementsAre("timer 2"));

  // Removed and added again in one frame, the timer is heard only with its last value, without a
  // removal.
  entity.RemoveDecreasingTimer();
  entity.AddDecreasingTimer(3);
  EXPECT_THAT(Frame(), ElementsAre("timer 3"));

  // The other way round: the new entity's 4 is gone before the frame runs, so only the removal is
  // heard.
  game.CreateEntity().AddDecreasingTimer(4);
  game.GetGroup(GameMatcher::DecreasingTimer)
      .Find([&](const GameEntity& other) { return &other != &entity; })
      ->RemoveDecreasingTimer();
  EXPECT_THAT(Frame(), ElementsAre("timer removed"));
}

TEST_F(EntityModel, AFlagNotifiesOnlyWhenItChanges) {
  GameEntity& die = game.CreateEntity();
  die.AddRollingRemovedListener(&ear);
  // The flag is already down, so this changes nothing. Up and down again within a frame does
  // count, though the flag ends where it began.
  die.isRolling(false);
  EXPECT_THAT(Frame(), IsEmpty());
  die.isRolling(true);
  die.isRolling(false);
  EXPECT_THAT(Frame(), ElementsAre("rolling removed"));
}

TEST_F(EntityModel, EventsComeByPriority) {
  CoreEntity& item = core.Listen(ear);
  // Set in the reverse of the order in which they are heard, so the order of the changes cannot
  // pass for the priority.
  item.isGolden(true);
  item.isUnlocked(true);
  item.AddUnlockingMethod({}, 0);
  EXPECT_THAT(Frame(), ElementsAre("method", "unlocked", "golden"));
}

TEST_F(EntityModel, AListenerIsHeldOnceHoweverOftenItListens) {
  game.Listen(ear).Listen(ear);
  game.CreateEntity().AddDecreasingTimer(1);
  EXPECT_THAT(Frame(), ElementsAre("timer 1"));
}

TEST_F(EntityModel, AListenerThatIsGoneIsNotCalled) {
  auto leaving = std::make_unique<Ear>();
  game.Listen(ear).Listen(*leaving);
  // The first listener destroys the second while the event is still being handed out; a call to it
  // afterwards would touch freed memory.
  ear.then = [&] { leaving.reset(); };
  game.CreateEntity().AddDecreasingTimer(1);
  EXPECT_THAT(Frame(), ElementsAre("timer 1"));
}

TEST_F(EntityModel, AnEntityChangedByAnEarlierListenerIsSkippedAndTheRestAreHeard) {
  game.Listen(ear);
  for (const int id : {1, 2, 3}) WithId(id).AddDecreasingTimer(static_cast<float>(id));
  // Entity 2 loses its timer before its turn, so "timer 2" is missing and its removal is heard
  // after the other values. `then` runs at each of the three words, so Destroy also meets an
  // entity that is already dead.
  ear.then = [second = GameEntityRef(game.GetGroup(GameMatcher::Id).ToList()[1])] { second->Destroy(); };
  EXPECT_THAT(Frame(), ElementsAre("timer 1", "timer 3", "timer removed"));
  // The closure holds an entity reference, and `ear` outlives the destructor's body; without this
  // the reference would still be there when EndRun runs.
  ear.then = nullptr;
}

TEST_F(EntityModel, ArgumentsOutliveTheirEntity) {
  core.Listen(ear);
  // The string is too long for the usual small-string buffer, so it lives on the heap and dies
  // with its closure.
  core.CreateEntity().AddShowAd(AdTypes::Rewarded,
                                [this, prize = std::string("the first request's own reward")] { ear.Hear(prize); });
  EXPECT_THAT(Frame(), ElementsAre("the first request's own reward"));
}

TEST_F(EntityModel, ADeadEntityStaysSafeAndIsNeverReused) {
  const GameEntityRef dead = WithId(1);
  dead->isRolling(true);
  dead->Destroy();
  Frame();
  // `dead` still refers to the first entity, so a reused one would have the same address here.
  EXPECT_NE(&WithId(2), dead.get());
  EXPECT_FALSE(dead || dead->hasId() || dead->isRolling());
  EXPECT_THROW(dead->ReplaceId(3), ecs::Error);
  EXPECT_THAT([&] { WithId(4).bet(); }, ThrowsMessage<ecs::Error>(AllOf(HasSubstr("Bet"), HasSubstr("entity 2"))));
}

TEST_F(EntityModel, GroupsKeepTheirOrderThroughChangesInALoop) {
  for (int id = 1; id <= 9; ++id) WithId(id);
  const GameGroup resting = game.GetGroup(GameMatcher::AllOf(GameMatcher::Id).NoneOf(GameMatcher::Rolling));
  // Odd ids are destroyed, 2 and 6 begin to roll and leave the group, and 4 and 8 are replaced
  // without losing their place. 10 joins during the loop and is not visited, or it would roll as
  // well and be missing below.
  for (GameEntity& entity : resting) {
    const int id = entity.id().id;
    if (id == 1) WithId(10);
    id % 4 == 0 ? entity.ReplaceId(id) : id % 2 == 0 ? entity.isRolling(true) : entity.Destroy();
  }
  EXPECT_THAT(IdsOf(resting), ElementsAre(4, 8, 10));
  // The first rolling entity is 2; it rejoins at the end and not at its old place.
  game.GetGroup(GameMatcher::Rolling).First()->isRolling(false);
  EXPECT_THAT(IdsOf(resting), ElementsAre(4, 8, 10, 2));
}

TEST_F(EntityModel, OnlyTheContextGuardsUniqueness) {
  game.ReplaceBet(5);
  game.ReplaceBet(7);
  // The second ReplaceBet changed the entity that the first had made, hence a count of one.
  // RemoveBet destroys that entity whole, with its BetPrice, and the reference turns false.
  const GameEntityRef holder = game.betEntity();
  holder->AddBetPrice(100);
  EXPECT_EQ(game.EntityCount(), 1);
  EXPECT_THAT([&] { game.SetBet(1); }, ThrowsMessage<ecs::Error>(HasSubstr("Could not set Bet!\nGame already has")));
  game.RemoveBet();
  EXPECT_FALSE(holder);

  // Entities may take the unique flag twice; only the question to the context fails.
  for (int i = 0; i < 2; ++i) game.CreateEntity().isTurn(true);
  EXPECT_THROW(game.isTurn(), ecs::Error);
}

TEST_F(EntityModel, ASystemWakesOncePerEntityAndForItsOwnChangesNextFrame) {
  const auto count_up = [&](GameEntity& entity) {
    ear.Hear(std::to_string(entity.id().id));
    // The replaced id wakes the system again, but only in the next frame, and the chain ends at 2.
    if (entity.id().id < 2) entity.ReplaceId(entity.id().id + 1);
  };
  logic->Add<Probe>(contexts, count_up, Added(GameMatcher::Id), AddedOrRemoved(GameMatcher::Rolling));
  GameEntity& entity = WithId(1);
  entity.isRolling(true);
  EXPECT_THAT(Frame(), ElementsAre("1"));
  EXPECT_THAT(Frame(), ElementsAre("2"));
  EXPECT_THAT(Frame(), IsEmpty());
  entity.isRolling(false);
  EXPECT_THAT(Frame(), ElementsAre("2"));
}

TEST_F(EntityModel, ASystemWokenByAnotherRunsInThatFrameWhenItComesLaterAndInTheNextWhenEarlier) {
  AddAWakerBetween(*logic, *logic, *logic);
  ExpectTheWakerToWakeTheLaterAtOnceAndTheEarlierNextFrame();
}

// A feature is passed over while its systems sleep, so a system deep in one must wake it, and its feature, up to the
// root, in the order above; one that runs in every frame keeps them all awake.
TEST_F(EntityModel, SystemsInFeaturesWithinFeaturesWakeAndRunAsTheyWouldSideBySide) {
  struct Ticker final : ExecuteSystem {
    Ticker(Contexts& contexts, Ear& ear) : ExecuteSystem(contexts), ear(ear) {}
    void Execute() override { ear.Hear("tick"); }
    Ear& ear;
  };
  Feature& early = logic->Add<Feature>();
  Feature& late = logic->Add<Feature>();
  Feature& ticking = logic->Add<Feature>().Add<Feature>();
  Frame();
  // Added to features that have run and sleep.
  Feature& earlier = early.Add<Feature>();
  Feature& waking = late.Add<Feature>();
  AddAWakerBetween(earlier, waking, late.Add<Feature>());
  ExpectTheWakerToWakeTheLaterAtOnceAndTheEarlierNextFrame();

  ticking.Add<Ticker>(contexts, ear);
  for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(Frame(), ElementsAre("tick"));
  WithId(2);
  // `ticking` was added last, so its tick follows the others.
  EXPECT_THAT(Frame(), ElementsAre("waker", "later", "tick"));
}

TEST_F(EntityModel, AFailureIsReportedByNameAndTheFrameGoesOn) {
  logic->Add<Probe>(
      contexts, [&](GameEntity& entity) { ear.Hear(std::to_string(entity.id().id)); }, Added(GameMatcher::Rolling));
  // This entity has no id, so the step throws for it; the second entity still gets its turn.
  game.CreateEntity().isRolling(true);
  WithId(2).isRolling(true);
  EXPECT_THAT(Frame(), ElementsAre("2"));
  EXPECT_THAT(std::exchange(Faults(), {}), ElementsAre(HasSubstr("Probe: cannot read Id")));
}

TEST_F(EntityModel, MembersOfAFamilyAreReportedByTheNamesOfTheirRows) {
  struct Member final : GameReactiveSystem {
    Member(Contexts& contexts, const char* name) : GameReactiveSystem(contexts, Added(GameMatcher::Rolling)) {
      // Both systems are of one type, so the type's name could not tell their failures apart.
      GoBy(name);
    }
    void Execute(GameEntity& entity) override { static_cast<void>(entity.id()); }
  };
  logic->Add<Member>(contexts, "FirstMemberSystem");
  logic->Add<Member>(contexts, "SecondMemberSystem");
  game.CreateEntity().isRolling(true);
  Frame();
  EXPECT_THAT(std::exchange(Faults(), {}), ElementsAre(HasSubstr("FirstMemberSystem: cannot read Id"),
                                                       HasSubstr("SecondMemberSystem: cannot read Id")));
}

TEST_F(EntityModel, CleanupDestroysRequestsAndLowersMarks) {
  // The cleanup sleeps through a frame with nothing to clean, and wakes for what comes.
  Frame();
  const GameEntityRef request = game.CreateEntity(), checker = WithId(1);
  // StartGame takes its whole entity with it, while Clicked is only taken off the checker.
  request->isStartGame(true);
  checker->isClicked(true);
  Frame();
  EXPECT_FALSE(request);
  EXPECT_TRUE(checker->hasId() && !checker->isClicked());
}

TEST_F(EntityModel, EachRowOfTheCleanupIsNamedAsItsSystem) {
  GameCleanupSystems cleanup(contexts);
  std::vector<std::string> names;
  for (const ecs::CleanupRule& rule : cleanup.Rules()) {
    names.emplace_back(rule.name);
    EXPECT_EQ(names.back(), fmt::format("{}{}GameSystem", rule.destroys_entity ? "Destroy" : "Remove",
                                        GameComponentsLookup::componentNames[rule.component]));
  }
  // Also fails when there are no rules, in which case the loop above would have checked nothing.
  EXPECT_THAT(names, testing::IsSupersetOf({"DestroyStartGameGameSystem", "RemoveClickedGameSystem"}));
}

}  // namespace model_test
}  // namespace dicehaven
