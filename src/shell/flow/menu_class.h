#pragma once

#include "engine/view.h"

namespace dicehaven {

// The main menu's way in and out. `OnMainMenu` is raised for as long as its item is in sight.
class MenuClass final : public Service<MenuClass> {
 public:
  void OnLoadingFinished() { menu_animator_.Play(starting_clip_name_); }
  // `OnExitAnimationAction` runs when the clip ends.
  void PlayExitingClip() { menu_animator_.Play(exiting_clip_name_); }

  std::function<void()> OnExitAnimationAction;

 private:
  void Create() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnExitAnimation();
  void OnEnterMenuNode();

  std::vector<Node> items_to_turn_off_on_start_ = Field("itemsToTurnOffOnStart");
  Animator menu_animator_ = Field("menuAnimator");
  std::string starting_clip_name_ = Field("startingClipName");
  std::string exiting_clip_name_ = Field("exitingClipName");
};

}  // namespace dicehaven
