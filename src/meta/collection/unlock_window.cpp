/*
 * Fills the window for a locked item and tells the player how to get it. The listeners for the
 * five kinds turn a component's arrival into a kind and an id for Open, which finds the item,
 * draws it and lets TellHowToUnlock add a popup or notice. Closing runs the other way:
 * ClickOnCancel calls the kinds' close_window, and the removal of an open-window component hides
 * the panel through Close. The view does not remember which item or kind it shows.
 */
#include "app/shared_view_service.h"
#include "meta/collection/collection_service.h"
#include "meta/collection/collection_texts.h"
#include "meta/collection/item_kinds.h"
#include "meta/collection/unlock_notices.h"
#include "meta/economy/vouchers/vouchers_views.h"

namespace dicehaven {
namespace {

// Answers a tap on a locked item. Each kind asks through a component of its own, which stays until the window closes.
class UnlockCollectionItemView final : public View,
                                       public IAnyOpenAvatarPurchaseWindowListener,
                                       public IAnyOpenCheckerSetPurchaseWindowListener,
                                       public IAnyOpenDiceSetPurchaseWindowListener,
                                       public IAnyOpenTitlePurchaseWindowListener,
                                       public IAnyOpenEmojiPurchaseWindowListener,
                                       public IAnyOpenAvatarPurchaseWindowRemovedListener,
                                       public IAnyOpenCheckerSetPurchaseWindowRemovedListener,
                                       public IAnyOpenDiceSetPurchaseWindowRemovedListener,
                                       public IAnyOpenTitlePurchaseWindowRemovedListener,
                                       public IAnyOpenEmojiPurchaseWindowRemovedListener {
  using enum CollectionItemType;

  void Create() override {
    Expose("ClickOnCancel", &UnlockCollectionItemView::ClickOnCancel);
    Expose("OnBattlePassButtonClicked", &UnlockCollectionItemView::OnBattlePassButtonClicked);
    Core().Listen(*this);
  }

  void OnAnyOpenAvatarPurchaseWindow(CoreEntity&, int id) override { Open(Avatar, id); }
  void OnAnyOpenCheckerSetPurchaseWindow(CoreEntity&, int id) override { Open(CheckerSet, id); }
  void OnAnyOpenDiceSetPurchaseWindow(CoreEntity&, int id) override { Open(DiceSet, id); }
  void OnAnyOpenTitlePurchaseWindow(CoreEntity&, int id) override { Open(Title, id); }
  void OnAnyOpenEmojiPurchaseWindow(CoreEntity&, int id) override { Open(Sticker, id); }
  void OnAnyOpenAvatarPurchaseWindowRemoved(CoreEntity&) override { Close(); }
  void OnAnyOpenCheckerSetPurchaseWindowRemoved(CoreEntity&) override { Close(); }
  void OnAnyOpenDiceSetPurchaseWindowRemoved(CoreEntity&) override { Close(); }
  void OnAnyOpenTitlePurchaseWindowRemoved(CoreEntity&) override { Close(); }
  void OnAnyOpenEmojiPurchaseWindowRemoved(CoreEntity&) override { Close(); }

  void Open(CollectionItemType kind, int id) {
    CollectionItemView* item = DorrikCollectionService::instance->Find(kind, id);
    // Set before the null check, so that an id that finds nothing also replaces the listener of
    // the item shown before. In that case the rest of the window is left as it was.
    VouchersView::instance->SetListener(item);
    if (!item) return;
    item->ShowOn(face_);
    item->ShowPiecesOn(piece_bar_);
    // Set on every opening, true or false, because the same node serves one item after another and
    // would otherwise keep the last item's state.
    node().Set("festival", item->UnlockMthd == UnlockMethod::BattlePass);
    TellHowToUnlock(item->UnlockMthd);
  }

  void Close() const { node().As<Panel>().Hide(); }

  void ClickOnCancel() {
    // The kind that opened the window is not stored, so the close_window of every listed kind is
    // run.
    for (const ItemKind& kind : ItemKinds()) kind.close_window(Core());
  }

  // The festivals' items are won on the battle pass's page, which is there while a festival runs.
  void OnBattlePassButtonClicked() {
    // The presence check has to come first, since the mode is read from the component. A festival
    // whose mode is None counts as no festival, and the window then stays open behind the notice.
    if (!Core().hasCurrentFestival() || Core().currentFestival().Mode == FestivalMode::None)
      return ShowCollectionNotice(collection_texts::kNoFestival);
    ClickOnCancel();
    SharedViewService::instance->BattlePassPopUp.Show();
  }

  Node face_ = Field("face");
  Node piece_bar_ = Field("pieceBar");
};
REGISTER_VIEW(UnlockCollectionItemView);

}  // namespace
}  // namespace dicehaven
