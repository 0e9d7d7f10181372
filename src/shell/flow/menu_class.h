#pragma once

#include "engine/view.h"

namespace dicehaven {

// The main menu's way in and out. `OnMainMenu` is raised for as long as its item is in sight. The Pand panel, the
// menu's word of advice, is out of sight whenever the menu comes back; its button, once tapped, is gone for the run.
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
  // The scene slides the panel in to `PandIn` as well.
  void OnPandClicked() { PandButton.SetActive(false); }

  std::vector<Node> items_to_turn_off_on_start_ = Field("itemsToTurnOffOnStart");
  Animator menu_animator_ = Field("menuAnimator");
  std::string starting_clip_name_ = Field("startingClipName");
  std::string exiting_clip_name_ = Field("exitingClipName");
  const Node PandMain = Field("pandMain");
  const Node PandOut = Field("pandOut");
  const Node PandButton = Field("pandButton");
};

}  // namespace dicehaven
