#pragma once

#include "base/localized_text.h"
#include "base/rgba.h"
#include "ecs/ecs.h"

// The windows over every screen. Each is asked for with a component on a new entity: ShowGlobalPopUp,
// ShowGlobalHeader or ShowGlobalSyncWindow. A newer request replaces the one that is showing; nothing is queued.
namespace dicehaven {

// White informs, red refuses, green confirms and yellow warns.
void ShowPopUp(const LocalizedText& message, float seconds = 3, Rgba color = Rgba::White());

class GlobalPopUpsFeature final : public Feature {
 public:
  explicit GlobalPopUpsFeature(Contexts& contexts);
};

}  // namespace dicehaven
