#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// Shows the four counts, and opens the voucher pop-up on the item the player looks at.
class VouchersView final : public Service<VouchersView>,
                           public IAnyCommonVoucherListener,
                           public IAnyRareVoucherListener,
                           public IAnyEpicVoucherListener,
                           public IAnyLegendaryVoucherListener {
 public:
  // The item that the voucher button spends on; the window of a locked item sets it as it opens.
  void SetListener(IDorrikCollectibleListener* item) { listener_ = item; }
  void OnUseVoucherOnThisItemClicked();

 private:
  void Create() override;
  void Start() override;
  void OnAnyCommonVoucher(CoreEntity&, int) override { ShowCounts(); }
  void OnAnyRareVoucher(CoreEntity&, int) override { ShowCounts(); }
  void OnAnyEpicVoucher(CoreEntity&, int) override { ShowCounts(); }
  void OnAnyLegendaryVoucher(CoreEntity&, int) override { ShowCounts(); }
  void ShowCounts() const;

  IDorrikCollectibleListener* listener_ = nullptr;
};

}  // namespace dicehaven
