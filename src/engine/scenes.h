#pragma once

#include <memory>
#include <string_view>

#include "engine/handle.h"

namespace dicehaven {

// A scene on its way in.
class SceneLoad {
 public:
  struct State {
    float progress = 0;
    bool done = false;
  };
  explicit SceneLoad(std::shared_ptr<const State> state) : state_(std::move(state)) {}

  float Progress() const { return state_->progress; }
  // Its views have been created by then.
  bool IsDone() const { return state_->done; }

 private:
  std::shared_ptr<const State> state_;
};

namespace Scenes {

// Adds the scene of this QML type beneath those already there, over the next frames.
SceneLoad LoadAsync(std::string_view type);
// Makes the scene in the next frames, out of sight and without its views, so that a later `LoadAsync` of it has
// little left to do.
void Prepare(std::string_view type);
// The parent of all scenes.
Node Canvas();

}  // namespace Scenes
}  // namespace dicehaven
