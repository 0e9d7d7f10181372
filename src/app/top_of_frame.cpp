/*
 * Runs queued one-shot actions, keeps the frame count, raises the loading flag and destroys
 * entities marked for it. Two features share out the work: one holds the systems for the queue,
 * the count and the flag, the other the two destroyers, one per context. The systems work through
 * components on the contexts and not with each other directly.
 */
#include "app/top_of_frame.h"

namespace dicehaven {
namespace {

class ExecuteActionAtTopOfNextFrameSystem final : public CoreReactiveSystem {
 public:
  explicit ExecuteActionAtTopOfNextFrameSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DoActionAtTopOfNextFrame)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasDoActionAtTopOfNextFrame(); }
  void Execute(CoreEntity& request) override {
    // The action is copied out first, because its component goes with the entity. The request is
    // destroyed before the action runs, so an action that throws leaves no request behind.
    const auto action = request.doActionAtTopOfNextFrame().ToDoAction;
    request.Destroy();
    action();
  }
};

class FrameCountSystem final : public ExecuteSystem {
 public:
  using ExecuteSystem::ExecuteSystem;

 private:
  // Raised before it is written, so the first run publishes 1, not 0.
  void Execute() override { core.ReplaceFrameCount(++frame_); }

  int frame_ = 0;
};

class CreateLoadingFrameInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override { core.isLoadingFrame(true); }
};

class DestroyCoreEntityWithDestroySystem final : public CoreReactiveSystem {
 public:
  explicit DestroyCoreEntityWithDestroySystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CoreDestroyed)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.isCoreDestroyed(); }
  // Setting the mark only asks for the destruction; the entity exists until this system runs.
  void Execute(CoreEntity& entity) override { entity.Destroy(); }
};

class DestroyGameEntityWithDestroySystem final : public GameReactiveSystem {
 public:
  explicit DestroyGameEntityWithDestroySystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::GameDestroyed)) {}

 private:
  bool Filter(const GameEntity& entity) const override { return entity.isGameDestroyed(); }
  void Execute(GameEntity& entity) override { entity.Destroy(); }
};

}  // namespace

TopOfFrameFeature::TopOfFrameFeature(Contexts& contexts) {
  Add<ExecuteActionAtTopOfNextFrameSystem>(contexts);
  Add<FrameCountSystem>(contexts);
  Add<CreateLoadingFrameInitializeSystem>(contexts);
}

DestroyFeature::DestroyFeature(Contexts& contexts) {
  Add<DestroyCoreEntityWithDestroySystem>(contexts);
  Add<DestroyGameEntityWithDestroySystem>(contexts);
}

}  // namespace dicehaven
