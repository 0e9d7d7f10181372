#pragma once

#include "engine/view.h"

namespace dicehaven {

// The pop-ups that all kinds of collection item share, each of which says where a locked item comes from.
class SharedViewService final : public Service<SharedViewService> {
 public:
  const Panel ContainsInBoxPopup = Field("containsInBoxPopup");
  const Panel ContainsInShopBundlesPopup = Field("containsInShopBundlesPopup");
};

}  // namespace dicehaven
