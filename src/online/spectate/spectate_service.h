#pragma once

#include "online/spectate/spectate_element.h"

namespace dicehaven {

// What a spectator can do for the players of the watched match. A seat is 1 or 2.
class SpectateService final : public Service<SpectateService> {
 public:
  void OnSpectatorPanelSearchProfileClicked(int seat);
  void OnSpectatorPanelSendGiftClicked(int seat);

  // An empty row for the list of matches.
  SpectateElement& AddRow() const;

 private:
  void Create() override;

  const Prefab row_ = Field("row");
  const Node rows_ = Field("rows");
};

}  // namespace dicehaven
