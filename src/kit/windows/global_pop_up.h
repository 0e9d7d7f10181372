#pragma once

#include "base/localized_text.h"
#include "base/rgba.h"
#include "ecs/ecs.h"

// The windows over every screen. Each is asked for with a component on a new entity: ShowGlobalPopUp,
// ShowGlobalHeader or ShowGlobalSyncWindow. A newer message or header takes the place of the one that shows or waits;
// the header and news of its own accord wait their turn over the screen behind what else shows there, and an answer to
// a tap takes it at once (kit/windows/over_screen.h).
namespace dicehaven {

// The answer to the player's tap: it takes the screen at once, and what shows there of its own accord gives way to it.
// White informs, red refuses, green confirms and yellow warns.
void ShowPopUp(const LocalizedText& message, float seconds = 3, Rgba color = Rgba::White());
// News that comes of its own accord, which waits its turn behind what shows.
void ShowNotice(const LocalizedText& message, float seconds = 3, Rgba color = Rgba::White());

class GlobalPopUpsFeature final : public Feature {
 public:
  explicit GlobalPopUpsFeature(Contexts& contexts);
};

}  // namespace dicehaven
