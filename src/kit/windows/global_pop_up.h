#pragma once

#include "base/localized_text.h"
#include "base/rgba.h"
#include "ecs/ecs.h"

// The windows over every screen. Each is asked for with a component on a new entity: ShowGlobalPopUp,
// ShowGlobalHeader or ShowGlobalSyncWindow. A newer message or header takes the place of the one that shows or waits;
// both wait their turn over the screen behind what else shows there (kit/windows/over_screen.h).
namespace dicehaven {

// White informs, red refuses, green confirms and yellow warns.
void ShowPopUp(const LocalizedText& message, float seconds = 3, Rgba color = Rgba::White());

class GlobalPopUpsFeature final : public Feature {
 public:
  explicit GlobalPopUpsFeature(Contexts& contexts);
};

}  // namespace dicehaven
