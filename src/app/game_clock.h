#pragma once

#include "base/date_time.h"
#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// The clock behind `QnDateTime::Now`: the server's time plus 3 h 30 min, which the player cannot set, or the device's
// own until a server has told it. It ticks by replacing PlayfabTime once a second.
class PlayfabTimeService final : public Service<PlayfabTimeService> {
 public:
  PlayfabTimeService() { QnDateTime::UseClock(&GetCurrentTime); }

  static QnDateTime GetCurrentTime();

 private:
  void Start() override;
};

}  // namespace dicehaven
