#pragma once

#include "base/log.h"
#include "ecs/ecs.h"

// The ways in which most systems of a match wake.
namespace dicehaven {

// A system that wakes for each entity that has got a component, and still holds it.
class FlagSystem : public GameReactiveSystem {
 protected:
  FlagSystem(Contexts& contexts, ecs::Component<GameEntity> flag)
      : GameReactiveSystem(contexts, Added(flag)), flag_(flag) {}

 private:
  bool Filter(const GameEntity& entity) const final { return entity.Holds(flag_.index); }

  ecs::Component<GameEntity> flag_;
};

// A system that wakes each time the room echoes one property.
class RoomPropertySystem : public GameReactiveSystem {
 protected:
  RoomPropertySystem(Contexts& contexts, const char* key)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnRoomPropertiesUpdate)), key_(key) {}

  // A peer may have written anything.
  virtual void OnValue(const std::string& value) = 0;

  void LogMalformed(const std::string& value) const { Log::Warning("Ignoring the room's \"{}\": \"{}\"", key_, value); }

 private:
  bool Filter(const GameEntity& update) const final {
    return update.hasOnQnRoomPropertiesUpdate() && Changes(update).Has(key_);
  }
  void Execute(GameEntity& update) final { OnValue(Changes(update).Get(key_)); }

  static const PropertyTable& Changes(const GameEntity& update) {
    return update.onQnRoomPropertiesUpdate().propertiesThatChanged;
  }

  const char* key_;
};

// A system that wakes each time the game's state is set to one value.
class GameStateSystem : public GameReactiveSystem {
 protected:
  GameStateSystem(Contexts& contexts, GameState state)
      : GameReactiveSystem(contexts, Added(GameMatcher::GameState)), state_(state) {}

 private:
  bool Filter(const GameEntity& entity) const final {
    return entity.hasGameState() && entity.gameState().State == state_;
  }

  GameState state_;
};

// A system that wakes when the countdown on an entity with that mark has run out.
class CountdownSystem : public GameReactiveSystem {
 protected:
  CountdownSystem(Contexts& contexts, ecs::Component<GameEntity> mark)
      : GameReactiveSystem(contexts, Added(GameMatcher::DecreasingTimer)), mark_(mark) {}

 private:
  bool Filter(const GameEntity& entity) const final {
    return entity.Holds(mark_.index) && entity.hasDecreasingTimer() && entity.decreasingTimer().Value < 0;
  }

  ecs::Component<GameEntity> mark_;
};

}  // namespace dicehaven
