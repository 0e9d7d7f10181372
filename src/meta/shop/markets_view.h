#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

class CollectionItemView;
class ShopProduct;

// The shop window: its tabs, the filters of the collection tabs, the tips, the purse, where a tap on a currency tells
// how it is earned, and the panel that shows what a purchase brought.
class MarketsView final : public Service<MarketsView>,
                          public IAnyMyAvatarListener,
                          public IAnyMyDiceSetListener,
                          public IAnyCommonVoucherListener,
                          public IAnyRareVoucherListener,
                          public IAnyEpicVoucherListener,
                          public IAnyLegendaryVoucherListener,
                          public IAnyPurchaseSuccessfulListener {
 public:
  // Changes to the tab with this number, if the shop has one.
  void OnShopPanelsClicked(int panel_no);
  // The coins of a watched video fly from the window to the counter. The balance is paid elsewhere.
  void VideoReward(int value);

  int currentPanel = 0;

 private:
  enum class Filter { All, Owned, LootBox, Achievement, Plus };

  void Create() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSwipe(const Swipe& swipe) override;
  void OnAnyMyAvatar(CoreEntity&, int) override { CloseAfterChoice(); }
  void OnAnyMyDiceSet(CoreEntity&, int) override { CloseAfterChoice(); }
  void OnAnyCommonVoucher(CoreEntity&, int) override { ShowVouchers(); }
  void OnAnyRareVoucher(CoreEntity&, int) override { ShowVouchers(); }
  void OnAnyEpicVoucher(CoreEntity&, int) override { ShowVouchers(); }
  void OnAnyLegendaryVoucher(CoreEntity&, int) override { ShowVouchers(); }
  void OnAnyPurchaseSuccessful(CoreEntity&, int id) override;

  void CloseAfterChoice() const;
  Routine ChangePanel();
  void MarkTab(int panel_no);
  void ShowCurrentPanel() const;
  void ApplyFilter(Filter filter);
  static bool Passes(const CollectionItemView& item, Filter filter);
  Routine RotateTips();
  void ShowVouchers() const;
  void ShowPurchase(const ShopProduct& card) const;

  const std::vector<ScrollList> shop_panels_ = Field("shopPanels");
  const Node panels_ = Field("panels");
  const Node toggles_ = Field("toggles");
  const int tip_count_ = Field("tipCount");
  const Panel successful_panel_ = Field("successfulPanel");
  const Animator purchase_succeeded_animator_ = Field("purchaseSucceededAnimator");
  const Handle amount_text_ = Field("amountText");
  // Coins, a legendary box, a normal box and tickets.
  const std::vector<Node> success_pictures_ = Field("successPictures");

  Filter filter_ = Filter::All;
  RoutineHandle panel_change_;
  RoutineHandle tips_;
};

}  // namespace dicehaven
