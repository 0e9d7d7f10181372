#pragma once

#include "engine/view.h"

namespace dicehaven {

// Loads the main scene behind the loading screen, and lifts the screen once the player is logged in or has chosen to
// go on without.
class DorrikSceneManager final : public Service<DorrikSceneManager> {
 public:
  bool IsFinished() const { return !loading_screen_.IsActive(); }

 private:
  void Create() override;
  void Start() override;
  void Update() override;

  void ChooseBackground();
  Routine LoadGame();
  Routine LoadMainScene();
  Routine WaitForLogin();
  Routine SkipToMenu();
  void Finish();
  void OnContinueWithoutInternetClicked();

  Node loading_screen_ = Field("loadingScreen");
  Gauge bar_ = Field("bar");
  Node black_image_ = Field("blackImage");
  Image background_ = Field("background");
  Text progress_text_ = Field("progressText");
  Text notice_text_ = Field("noticeText");
  Node run_without_internet_button_ = Field("offlineButton");
  Handle language_ = Field("language");
  bool start_offline_ = false;
  int shown_percent_ = -1;
};

}  // namespace dicehaven
