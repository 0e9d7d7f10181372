#pragma once

#include "engine/view.h"

namespace dicehaven {

// The pop-ups that all kinds of collection item share, each of which says where a locked item comes from, and the
// battle pass's page, where the festivals' items are won.
class SharedViewService final : public Service<SharedViewService> {
 public:
  const Panel ContainsInBoxPopup = Field("containsInBoxPopup");
  const Panel ContainsInShopBundlesPopup = Field("containsInShopBundlesPopup");
  const Panel BattlePassPopUp = Field("battlePassPopUp");
};

}  // namespace dicehaven
