/*
 * Tells the player how a locked item is obtained: the switch picks a popup of the shared view
 * service, a four-second notice in white, or both. It holds no state, and the popups need
 * SharedViewService::instance to exist.
 */
#include "meta/collection/unlock_notices.h"

#include "app/shared_view_service.h"
#include "kit/windows/global_pop_up.h"
#include "meta/collection/collection_texts.h"

namespace dicehaven {

void ShowCollectionNotice(const LocalizedText& text) { ShowNotice(text, /*seconds=*/4, Rgba::White()); }

void TellHowToUnlock(UnlockMethod method) {
  switch (method) {
    case UnlockMethod::LootBox: return SharedViewService::instance->ContainsInBoxPopup.Show();
    case UnlockMethod::Bundles: return SharedViewService::instance->ContainsInShopBundlesPopup.Show();
    case UnlockMethod::Plus: return ShowCollectionNotice(collection_texts::kPlusOnly);
    // The window shows too, with its way to the battle pass.
    case UnlockMethod::BattlePass:
      SharedViewService::instance->ContainsInBoxPopup.Show();
      return ShowCollectionNotice(collection_texts::kFestivalOnly);
    case UnlockMethod::Weekend: return ShowCollectionNotice(collection_texts::kWeekendOnly);
    // These methods end without a word. They are listed rather than left to a default, so that a
    // compiler that checks enum switches can point out a method added later.
    case UnlockMethod::Achievement:
    case UnlockMethod::Occasional:
    case UnlockMethod::Rank: return;
  }
}

}  // namespace dicehaven
