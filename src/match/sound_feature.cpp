/*
 * Turns changes of match entities into sounds. Each row of kCues becomes one reactive system: the
 * row's component wakes it, the row's predicate filters the entities, and one clip from the row's
 * list is played at the row's volume. Coins have a system of their own on the core context, with a
 * single fixed clip.
 */
#include "match/sound_feature.h"

#include "kit/audio/audio_service.h"
#include "rules/place.h"

namespace dicehaven {
namespace {

// A sound of the match. It plays once in a frame, however many entities call for it.
struct Cue {
  // One class plays them all, and each goes by its own name.
  const char* system;
  ecs::Component<GameEntity> trigger;
  // The trigger only tells that the component was set. This looks at the value too: the same
  // PositionX gives one sound on the bar, another in the tray, and none elsewhere.
  bool (*applies)(const GameEntity&);
  // One of these is played.
  Clips::List clips;
  float volume = 1;
};

const Cue kCues[] = {
    {"PlaySoundWithStartSystem",
     GameMatcher::StartGame,
     [](const GameEntity& start) { return start.isStartGame(); },
     {Clips::StartGame}},
    {"PlaySoundWithTurnSystem",
     GameMatcher::Turn,
     [](const GameEntity& player) { return player.isTurn() && player.isSelf(); },
     {Clips::MyTurn},
     0.3f},
    {"PlaySoundWithDiceRolledSystem", GameMatcher::Rolling,
     [](const GameEntity& die) { return die.isRolling() && die.id().id == 1; }, Clips::DiceRoll},
    {"PlaySoundWithKillerMoveSystem",
     GameMatcher::PositionX,
     [](const GameEntity& checker) { return IsBar(checker.positionX().Pos); },
     {Clips::CheckerKilled}},
    {"PlaySoundWithBearOffMoveSystem",
     GameMatcher::PositionX,
     [](const GameEntity& checker) { return IsTray(checker.positionX().Pos); },
     {Clips::CheckerBeared}},
};

class PlaySoundWithCueSystem final : public GameReactiveSystem {
 public:
  PlaySoundWithCueSystem(Contexts& contexts, const Cue& cue)
      : GameReactiveSystem(contexts, Added(cue.trigger)), cue_(cue) {
    GoBy(cue.system);
  }

 private:
  bool Filter(const GameEntity& entity) const override { return cue_.applies(entity); }
  void ExecuteBatch(Batch<GameEntity>) override {
    AudioService::instance->PlayRandomSoundFromList(cue_.clips, cue_.volume);
  }

  // Refers into kCues, which lives as long as the program; a temporary Cue would leave this
  // dangling.
  const Cue& cue_;
};

class PlayMusicWithCreditSystem final : public CoreReactiveSystem {
 public:
  explicit PlayMusicWithCreditSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CreditIncreasionAnimation)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { AudioService::instance->PlaySound(Clips::CreditsAppear); }
};

}  // namespace

SoundFeature::SoundFeature(Contexts& contexts) : Feature("SoundFeature") {
  for (const Cue& cue : kCues) Add<PlaySoundWithCueSystem>(contexts, cue);
  Add<PlayMusicWithCreditSystem>(contexts);
}

}  // namespace dicehaven
