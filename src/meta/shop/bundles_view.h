#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// The bundle button beside the grid of the currency tab: hidden while no bundle is offered, else the offered bundle's
// pictures and name, and how far along the row it is.
class BundleButtonView final : public View,
                               public IAnyCurrentAvailableShopBundleListener,
                               public IAnyNoShopBundleAvailableListener {
 private:
  void Start() override { Core().Listen(*this); }
  void OnAnyCurrentAvailableShopBundle(CoreEntity&, int index) override;
  void OnAnyNoShopBundleAvailable(CoreEntity&) override { node().SetActive(false); }

  const Image background_ = Field("background");
  const Image dice1_ = Field("dice1");
  const Image dice2_ = Field("dice2");
  const Text title_ = Field("title");
  const Text progress_ = Field("progress");
};

// The bundle panel: the three bundles of the row, the lamps of the steps reached, and the offered bundle's contents.
// Only its button opens it.
class ShopBundlesView final : public Service<ShopBundlesView>,
                              public IAnyCurrentAvailableShopBundleListener,
                              public IAnyCurrentAvailableShopBundleRemovedListener,
                              public IAnyNoShopBundleAvailableListener {
 public:
  void OnBundlePanelsClicked(bool open);

 private:
  void Create() override;
  void Start() override;
  void OnAnyCurrentAvailableShopBundle(CoreEntity&, int index) override;
  void OnAnyCurrentAvailableShopBundleRemoved(CoreEntity&) override { node().As<Panel>().Hide(); }
  void OnAnyNoShopBundleAvailable(CoreEntity&) override { OnBundlePanelsClicked(false); }

  // Bundle1 to Bundle3, for the cards 700 to 702.
  const std::vector<Node> bundles_ = Field("bundles");
  // The lamps of the first, second and third step of the row.
  const std::vector<std::vector<Node>> lamps_ = {Field("bundle1Lamps"), Field("bundle2Lamps"), Field("bundle3Lamps")};
  const Animator animator_ = Field("bundlesAnimator");
};

}  // namespace dicehaven
