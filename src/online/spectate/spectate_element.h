/*
 * Declares a list row that is driven by the events of one match entity. Follow subscribes the row,
 * and from then on the private listener overrides fill, time, highlight and blank it without
 * further calls from the owner.
 */
#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// One running match in the list of the spectate page. Whoever lists a match gives its entity a row with `Follow`.
class SpectateElement final : public View,
                              public ISpectateElementListener,
                              public ICoreDestroyedListener,
                              public IIncreasingTimerCoreListener,
                              public ISelectedGameForSpectateListener,
                              public ISelectedGameForSpectateRemovedListener {
 public:
  // Call it on a fresh row from SpectateService::AddRow; until then no match event reaches the
  // row.
  void Follow(CoreEntity& match) { match.Listen(*this); }

 private:
  void Create() override;
  void OnSpectateElement(CoreEntity& match, const std::string& room_name, const std::string& first_player,
                         const std::string& second_player, float time_passed, int table_id) override;
  void OnCoreDestroyed(CoreEntity&) override;
  void OnIncreasingTimerCore(CoreEntity&, float seconds) override;
  // The highlight follows the flag on the entity, not the click, so choosing another row clears
  // this one too.
  void OnSelectedGameForSpectate(CoreEntity&) override { node().Set("selected", true); }
  void OnSelectedGameForSpectateRemoved(CoreEntity&) override { node().Set("selected", false); }
  void OnClicked();

  const Image P1AvatarImage = Field("firstAvatar");
  const Image P2AvatarImage = Field("secondAvatar");
  const Image TableImage = Field("tablePicture");
  const Text first_name_ = Field("firstName");
  const Text second_name_ = Field("secondName");
  const Text table_name_ = Field("tableName");
  const Text timer_ = Field("timer");
  const Node loading_ = Field("loading");
  // Empty until OnSpectateElement sets it, which is how OnClicked tells a loading row from a
  // filled one.
  CoreEntityRef match_;
};

}  // namespace dicehaven
