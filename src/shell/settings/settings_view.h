#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// The settings page, with its one-time hints about Plus. The hub's handlers flip the settings; this only shows them.
class SettingsView final : public Service<SettingsView>,
                           public IAnySettingColorListener,
                           public IAnySettingMusicListener,
                           public IAnySettingMusicRemovedListener {
 public:
  // On every screen, not only on this page.
  void ShowSwitches() const;

 private:
  void Create() override;
  void Start() override;

  void OnAnySettingColor(CoreEntity& entity, CheckerColor color) override;
  void OnAnySettingMusic(CoreEntity& entity) override;
  void OnAnySettingMusicRemoved(CoreEntity& entity) override;

  void SetWhatIsPlayerDoing(bool on_settings);
  void OnNewPlusSettingsAutoMoveClicked();

  Text version_text_ = Field("versionText");
  Node black_checker_ = Field("blackChecker");
  Node white_checker_ = Field("whiteChecker");
  Node plus_explanation_ = Field("plusExplanation");
  Node auto_move_badge_ = Field("autoMoveBadge");
  std::vector<const class SettingSwitch*> switches_;
};

}  // namespace dicehaven
