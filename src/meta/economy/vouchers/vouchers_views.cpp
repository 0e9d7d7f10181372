/*
 * Shows how many vouchers the player holds, and runs the pop-up that turns vouchers into pieces of
 * one item. The two views never call each other: the voucher button stores its item on the core
 * context, the pop-up listens for that component, fills itself and opens, and removing the
 * component closes it. A spending goes to the markets service with a callback, and the pieces are
 * added only when that callback runs. The pop-up keeps just a pointer to the item and reads caps
 * and progress from the item's entity whenever it needs them.
 */
#include "meta/economy/vouchers/vouchers_views.h"

#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/audio/clips.h"
#include "kit/windows/global_pop_up.h"
#include "meta/collection/collectible.h"
#include "meta/collection/collection_service.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "meta/economy/vouchers/vouchers_texts.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {

void VouchersView::Create() { Expose("OnUseVoucherOnThisItemClicked", &VouchersView::OnUseVoucherOnThisItemClicked); }

void VouchersView::Start() {
  Core().Listen(*this);
  ShowCounts();
}

// The counts are there from the first frame on.
void VouchersView::ShowCounts() const {
  // The common count stands for all four: until it exists nothing is shown, and its arrival calls
  // this method again.
  if (!Core().hasCommonVoucher()) return;
  const VoucherCounts held = HeldVouchers(Core());
  node().Set("counts", std::vector<SceneValue>(held.counts.begin(), held.counts.end()));
}

void VouchersView::OnUseVoucherOnThisItemClicked() {
  // Without an item set the press does nothing. Replacing, rather than adding, lets a press come
  // while another item is still the candidate.
  if (listener_) Core().ReplaceItemCandidatedToUseVoucher(listener_);
}

namespace {

int HeldPiecesOf(const CoreEntity& item) {
  return item.hasCollectionItemProgress() ? item.collectionItemProgress().amount : 0;
}
// An item without a cap needs 0 pieces, so Missing() gives 0 and the pop-up treats it as won.
int PieceCapOf(const CoreEntity& item) { return item.hasItemProgressCap() ? item.itemProgressCap().amount : 0; }

// The pop-up that spends vouchers on the pieces of an item, one at a time or all that are missing. It stays open
// after a spending, and shows the item won.
class VoucherConsumptionView final : public View,
                                     public IAnyItemCandidatedToUseVoucherListener,
                                     public IAnyItemCandidatedToUseVoucherRemovedListener {
  static constexpr float kFillSeconds = 0.5f;
  static constexpr float kWordsSeconds = 0.3f;

  void Create() override {
    Expose("OnUseOneVoucherOnThisClicked", &VoucherConsumptionView::OnUseOneVoucherOnThisClicked);
    Expose("OnUseEnoughVoucherToUnlockOnThisClicked", &VoucherConsumptionView::OnUseEnoughVoucherToUnlockOnThisClicked);
    Expose("OnExitCandidatePanelClicked", &VoucherConsumptionView::OnExitCandidatePanelClicked);
    Core().Listen(*this);
  }

  void OnAnyItemCandidatedToUseVoucher(CoreEntity&, IDorrikCollectibleListener* item) override {
    // Set first, because Missing() and ShowPieces() below reach the entity through it.
    item_ = item;
    item->ShowOn(face_);
    node().Set("quality", static_cast<int>(item->GetCurrentQuality()));
    // ShowWon() may have been halfway through shrinking the words for the item before.
    unlocked_words_.SetScale(1);
    node().Set("won", Missing() == 0);
    ShowPieces();
    node().As<Panel>().Show();
  }
  void OnAnyItemCandidatedToUseVoucherRemoved(CoreEntity&) override { node().As<Panel>().Hide(); }

  void OnExitCandidatePanelClicked() {
    // Closing goes by way of the entity: once it is destroyed, the listener for the removed
    // candidate hides the panel. The check lets a second press pass without effect.
    if (Core().hasItemCandidatedToUseVoucher()) Core().itemCandidatedToUseVoucherEntity()->Destroy();
  }

  // How many pieces are missing is read at each press, never kept: a press after the item is won spends nothing.
  int Missing() const {
    const CoreEntity* item = Item();
    // With a cap of 20 and 17 pieces held, 3 are missing; with 25 held the answer is 0, not -5.
    return !item || item->isUnlocked() ? 0 : std::max(0, PieceCapOf(*item) - HeldPiecesOf(*item));
  }

  void OnUseOneVoucherOnThisClicked() {
    if (Missing() == 0) return ShowPopUp(vouchers_texts::kAlreadyUnlocked, 4, Rgba::White());
    Spend(1, [this] { AddPieces(1); });
  }

  // The last piece alone goes the direct way, which also closes the windows on the item won.
  void OnUseEnoughVoucherToUnlockOnThisClicked() {
    const int missing = Missing();
    if (missing == 0) return ShowPopUp(vouchers_texts::kAlreadyUnlocked, 4, Rgba::White());
    if (missing == 1) return DorrikCollectionService::instance->UseVoucherOnThisItem();
    // The price is the count at the press, but the pieces are counted again in the callback. If
    // the item has been filled in between, AddPieces() gets 0 and returns.
    Spend(missing, [this] { AddPieces(Missing()); });
  }

  // Callers come here only with something missing, which means that Item() found an entity and
  // item_ is not null.
  void Spend(int price, std::function<void()> approved) const {
    MarketsService::instance->PurchaseItemFromPlayfabWithVoucher(std::move(approved), price,
                                                                 item_->GetCurrentQuality());
  }

  void AddPieces(int pieces) {
    CoreEntity* item = Item();
    if (!item || pieces <= 0) return;
    // Capped, so 9 of 10 pieces and 3 more make 10.
    item->ReplaceCollectionItemProgress(std::min(PieceCapOf(*item), HeldPiecesOf(*item) + pieces));
    AudioService::instance->PlaySound(Clips::Special_Offer);
    ShowPieces();
    if (Missing() == 0) StartRoutine(ShowWon());
  }

  void ShowPieces() const {
    const CoreEntity* item = Item();
    const int cap = item ? PieceCapOf(*item) : 0, pieces = item ? std::min(HeldPiecesOf(*item), cap) : 0;
    node().Set("pieces", pieces);
    // At least 1, so an item without a cap does not read as needing 0 pieces.
    node().Set("piecesNeeded", std::max(1, cap));
    // 3 pieces of 12 fill a quarter of the bar. A cap of 0 leaves it empty instead of dividing by
    // zero.
    piece_bar_.TweenTo("fill", cap > 0 ? static_cast<float>(pieces) / static_cast<float>(cap) : 0, kFillSeconds)
        .SetEase(Ease::InOutBack);
  }

  Routine ShowWon() {
    co_await unlocked_words_.ScaleTo(0, kWordsSeconds);
    // Switched while the words are scaled to nothing, so the change of text is not seen.
    node().Set("won", true);
    sparks_.Play();
    co_await unlocked_words_.ScaleTo(1, kWordsSeconds).SetEase(Ease::OutElastic);
  }

  CoreEntity* Item() const { return item_ ? item_->GetLinkedEntity() : nullptr; }

  const Node face_ = Field("face");
  const Node piece_bar_ = Field("pieceBar");
  const Node unlocked_words_ = Field("pieceWords");
  const Particles sparks_ = Field("sparks");
  IDorrikCollectibleListener* item_ = nullptr;
};
REGISTER_VIEW(VoucherConsumptionView);

}  // namespace

REGISTER_VIEW(VouchersView);

}  // namespace dicehaven
