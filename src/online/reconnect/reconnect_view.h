#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// Offers the way back into a match, and says so when one has ended because somebody is gone or dropped a double.
class ReconnectView final : public Service<ReconnectView>,
                            public IAnyReconnectStateListener,
                            public IAnyOnReconnectProcessListener,
                            public IAnyOnReconnectProcessRemovedListener,
                            public IAnyTimesUpListener,
                            public IAnyWinTypeListener {
 private:
  void Create() override;
  void OnAnyReconnectState(GameEntity&, ReconnectStateEnum state) override;
  void OnAnyOnReconnectProcess(GameEntity&) override { Core().isGlobalLoading(true); }
  void OnAnyOnReconnectProcessRemoved(GameEntity&) override { Core().isGlobalLoading(false); }
  void OnAnyTimesUp(GameEntity& player) override;
  void OnAnyWinType(GameEntity& winner, WinType) override;

  Panel offer_ = Field("reconnectPanel");
  Panel own_loss_ = Field("reconnectNotPossiblePanel");
  Panel rival_gone_ = Field("opponentDisconnectedPanel");
  Panel own_drop_ = Field("ownDropPanel");
  Panel rival_drop_ = Field("rivalDropPanel");
  ReconnectStateEnum last_state_ = ReconnectStateEnum::Possible;
};

}  // namespace dicehaven
